kalimor_add_test(runner_test ${CMAKE_CURRENT_LIST_DIR}/host_window_test.cpp)
kalimor_add_test(shutdown_test ${CMAKE_CURRENT_LIST_DIR}/shutdown_test.cpp)
# Starts the host as processes: this program again, the built program and the
# render tool, on the shipped content.
kalimor_add_test(host_process_test ${CMAKE_CURRENT_LIST_DIR}/host_process_test.cpp)
add_dependencies(host_process_test kalimor kalimor-render)
target_compile_definitions(host_process_test PRIVATE
    KALIMOR_HOST_BINARY="$<TARGET_FILE:kalimor>" KALIMOR_RENDER_BINARY="$<TARGET_FILE:kalimor-render>"
    KALIMOR_SHIPPED_DB_DIR="${CMAKE_BINARY_DIR}/assets/db")
