kalimor_add_test(word_card_test ${CMAKE_CURRENT_LIST_DIR}/word_card_test.cpp)
kalimor_add_test(word_card_state_test ${CMAKE_CURRENT_LIST_DIR}/word_card_state_test.cpp)
kalimor_add_test(word_card_view_test ${CMAKE_CURRENT_LIST_DIR}/word_card_view_test.cpp)
target_compile_definitions(word_card_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
