target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/workspace_providers.h ${CMAKE_CURRENT_LIST_DIR}/workspace_providers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/persistence.h ${CMAKE_CURRENT_LIST_DIR}/persistence.cpp)
