kalimor_add_test(encyclopedia_rules_test ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_rules_test.cpp)
kalimor_add_test(encyclopedia_view_test ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_view_test.cpp ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_fixture.h)
target_compile_definitions(encyclopedia_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
