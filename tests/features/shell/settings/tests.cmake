kalimor_add_test(settings_rules_test ${CMAKE_CURRENT_LIST_DIR}/settings_rules_test.cpp)
kalimor_add_test(settings_view_test ${CMAKE_CURRENT_LIST_DIR}/settings_view_test.cpp)
target_compile_definitions(settings_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
