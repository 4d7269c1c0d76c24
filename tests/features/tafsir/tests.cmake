kalimor_add_test(tafsir_view_test ${CMAKE_CURRENT_LIST_DIR}/tafsir_view_test.cpp)
target_compile_definitions(tafsir_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
kalimor_add_test(tafsir_page_rows_test ${CMAKE_CURRENT_LIST_DIR}/tafsir_page_rows_test.cpp)
