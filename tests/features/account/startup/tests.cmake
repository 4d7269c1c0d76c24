kalimor_add_test(startup_test ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp)
