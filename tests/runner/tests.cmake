kalimor_add_test(runner_test ${CMAKE_CURRENT_LIST_DIR}/host_window_test.cpp)
kalimor_add_test(shutdown_test ${CMAKE_CURRENT_LIST_DIR}/shutdown_test.cpp)
# Starts the host as processes (this program again) on the shipped content.
kalimor_add_test(host_process_test ${CMAKE_CURRENT_LIST_DIR}/host_process_test.cpp)
target_compile_definitions(host_process_test PRIVATE KALIMOR_SHIPPED_DB_DIR="${CMAKE_BINARY_DIR}/assets/db")
