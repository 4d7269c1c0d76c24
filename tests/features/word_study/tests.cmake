kalimor_add_test(irab_test ${CMAKE_CURRENT_LIST_DIR}/irab_test.cpp)
