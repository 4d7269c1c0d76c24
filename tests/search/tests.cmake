kalimor_add_test(arabic_search_test
    ${CMAKE_CURRENT_LIST_DIR}/arabic_normalize_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arabic_tokenizer_test.cpp)
