kalimor_add_test(help_content_test ${CMAKE_CURRENT_LIST_DIR}/help_content_test.cpp)
kalimor_add_test(help_screen_test ${CMAKE_CURRENT_LIST_DIR}/help_screen_test.cpp)
kalimor_add_test(help_view_test ${CMAKE_CURRENT_LIST_DIR}/help_view_test.cpp)
target_compile_definitions(help_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
