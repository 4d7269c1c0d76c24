kalimor_add_test(shell_rules_test ${CMAKE_CURRENT_LIST_DIR}/shell_rules_test.cpp)
kalimor_add_test(shell_view_test ${CMAKE_CURRENT_LIST_DIR}/shell_view_test.cpp)
target_compile_definitions(shell_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
