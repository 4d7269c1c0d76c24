kalimor_add_test(library_screen_test ${CMAKE_CURRENT_LIST_DIR}/library_screen_test.cpp)
kalimor_add_test(library_screen_view_test ${CMAKE_CURRENT_LIST_DIR}/library_screen_view_test.cpp)
target_compile_definitions(library_screen_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
