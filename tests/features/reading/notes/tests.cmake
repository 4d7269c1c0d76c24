kalimor_add_test(doc_key_resolver_test ${CMAKE_CURRENT_LIST_DIR}/doc_key_resolver_test.cpp)
kalimor_add_test(notes_tab_test ${CMAKE_CURRENT_LIST_DIR}/notes_tab_test.cpp)
target_compile_definitions(notes_tab_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
