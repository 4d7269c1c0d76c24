kalimor_add_test(mark_spans_test ${CMAKE_CURRENT_LIST_DIR}/mark_spans_test.cpp)
kalimor_add_test(marked_document_test ${CMAKE_CURRENT_LIST_DIR}/marked_document_test.cpp)
kalimor_add_test(annotated_text_test ${CMAKE_CURRENT_LIST_DIR}/annotated_text_test.cpp)
target_compile_definitions(annotated_text_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
