target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/strings.h ${CMAKE_CURRENT_LIST_DIR}/strings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml_strings.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_translations.h ${CMAKE_CURRENT_LIST_DIR}/qt_translations.cpp)
