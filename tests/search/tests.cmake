kalimor_add_test(arabic_search_test
    ${CMAKE_CURRENT_LIST_DIR}/arabic_normalize_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arabic_tokenizer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/doc_keys_test.cpp)

# Repo's searches, word lookup and user data; their sources sit beside the
# other Repo tests in tests/data.
kalimor_add_test(repo_search_test
    ${CMAKE_CURRENT_LIST_DIR}/../data/repo_search_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../data/repo_dict_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../data/repo_user_test.cpp)

# Today's spelling against the shipped Uthmani text (skipped without content).
kalimor_add_test(search_quality_test ${CMAKE_CURRENT_LIST_DIR}/search_quality_test.cpp)
