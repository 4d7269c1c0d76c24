kalimor_add_test(data_test
    ${CMAKE_CURRENT_LIST_DIR}/db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/models_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kalimor_db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_quran_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_library_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/irab_test.cpp)

# The writer a test kills in the middle of its work, and the tests of a
# damaged user database and of notes that survive a killed process.
add_executable(user_db_writer ${CMAKE_CURRENT_LIST_DIR}/user_db_writer.cpp)
target_link_libraries(user_db_writer PRIVATE App)
kalimor_add_test(user_db_recovery_test ${CMAKE_CURRENT_LIST_DIR}/user_db_recovery_test.cpp)
add_dependencies(user_db_recovery_test user_db_writer)
target_compile_definitions(user_db_recovery_test PRIVATE KALIMOR_USER_DB_WRITER="$<TARGET_FILE:user_db_writer>")

kalimor_add_test(arabic_search_test
    ${CMAKE_CURRENT_LIST_DIR}/arabic_normalize_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arabic_tokenizer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/doc_keys_test.cpp)

# Repo's searches, word lookup and user data; their sources sit beside the
# other Repo tests in tests/data.
kalimor_add_test(repo_search_test
    ${CMAKE_CURRENT_LIST_DIR}/repo_search_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_dict_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_user_test.cpp)

# Today's spelling against the shipped Uthmani text (skipped without content).
kalimor_add_test(search_quality_test ${CMAKE_CURRENT_LIST_DIR}/search_quality_test.cpp)
