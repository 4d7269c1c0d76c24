kalimor_add_test(root_search_test ${CMAKE_CURRENT_LIST_DIR}/root_search_test.cpp ${CMAKE_CURRENT_LIST_DIR}/roots_fixture.h)
kalimor_add_test(root_study_test ${CMAKE_CURRENT_LIST_DIR}/root_study_test.cpp ${CMAKE_CURRENT_LIST_DIR}/roots_fixture.h)
kalimor_add_test(roots_view_test ${CMAKE_CURRENT_LIST_DIR}/roots_view_test.cpp)
target_compile_definitions(roots_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
