kalimor_add_test(runner_test ${CMAKE_CURRENT_LIST_DIR}/host_window_test.cpp)
kalimor_add_test(shutdown_test ${CMAKE_CURRENT_LIST_DIR}/shutdown_test.cpp)
