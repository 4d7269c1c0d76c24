kalimor_add_test(theme_test
    ${CMAKE_CURRENT_LIST_DIR}/theme_data_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fonts_test.cpp)
