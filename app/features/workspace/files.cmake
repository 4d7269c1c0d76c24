target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/workspace_providers.h ${CMAKE_CURRENT_LIST_DIR}/workspace_providers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/persistence.h ${CMAKE_CURRENT_LIST_DIR}/persistence.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tab_list_model.h ${CMAKE_CURRENT_LIST_DIR}/tab_list_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/workspace_qml.h ${CMAKE_CURRENT_LIST_DIR}/workspace_qml.cpp)
# The QML type registration includes headers by their bare name.
target_include_directories(App PRIVATE ${CMAKE_CURRENT_LIST_DIR})
