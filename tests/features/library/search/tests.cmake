kalimor_add_test(search_rules_test ${CMAKE_CURRENT_LIST_DIR}/search_rules_test.cpp ${CMAKE_CURRENT_LIST_DIR}/search_fixture.h)
kalimor_add_test(search_screen_test ${CMAKE_CURRENT_LIST_DIR}/search_screen_test.cpp ${CMAKE_CURRENT_LIST_DIR}/search_fixture.h)
kalimor_add_test(search_view_test ${CMAKE_CURRENT_LIST_DIR}/search_view_test.cpp ${CMAKE_CURRENT_LIST_DIR}/search_fixture.h)
target_compile_definitions(search_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
