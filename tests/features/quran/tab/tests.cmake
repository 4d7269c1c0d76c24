kalimor_add_test(quran_header_test ${CMAKE_CURRENT_LIST_DIR}/quran_header_test.cpp)
kalimor_add_test(bottom_translation_panel_test ${CMAKE_CURRENT_LIST_DIR}/bottom_translation_panel_test.cpp)
kalimor_add_test(quran_tab_view_test ${CMAKE_CURRENT_LIST_DIR}/quran_tab_view_test.cpp)
target_compile_definitions(quran_tab_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
