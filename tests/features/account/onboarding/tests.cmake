kalimor_add_test(onboarding_test ${CMAKE_CURRENT_LIST_DIR}/onboarding_test.cpp)
target_compile_definitions(onboarding_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
