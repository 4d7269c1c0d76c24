# Arabic folding, the search tokenizer, document keys, and Repo's searches,
# word lookup and user data.
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/arabic_normalize.h ${CMAKE_CURRENT_LIST_DIR}/arabic_normalize.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arabic_tokenizer.h ${CMAKE_CURRENT_LIST_DIR}/arabic_tokenizer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search_match.h ${CMAKE_CURRENT_LIST_DIR}/search_match.cpp
    ${CMAKE_CURRENT_LIST_DIR}/doc_keys.h ${CMAKE_CURRENT_LIST_DIR}/doc_keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_search.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_dict.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_user.cpp)
