kalimor_add_test(runner_test ${CMAKE_CURRENT_LIST_DIR}/host_window_test.cpp)
