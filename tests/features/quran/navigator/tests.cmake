kalimor_add_test(quran_nav_test ${CMAKE_CURRENT_LIST_DIR}/quran_nav_test.cpp)
kalimor_add_test(quran_nav_view_test ${CMAKE_CURRENT_LIST_DIR}/quran_nav_view_test.cpp)
target_compile_definitions(quran_nav_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
