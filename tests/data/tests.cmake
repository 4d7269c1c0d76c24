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
