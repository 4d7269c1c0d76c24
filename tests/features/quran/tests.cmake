kalimor_add_test(mushaf_view_test ${CMAKE_CURRENT_LIST_DIR}/mushaf_view_test.cpp)
