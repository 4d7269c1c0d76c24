kalimor_add_test(palette_results_test ${CMAKE_CURRENT_LIST_DIR}/palette_results_test.cpp)
kalimor_add_test(command_palette_test ${CMAKE_CURRENT_LIST_DIR}/command_palette_test.cpp)
target_compile_definitions(command_palette_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
