kalimor_add_test(reader_base_test ${CMAKE_CURRENT_LIST_DIR}/reader_base_test.cpp)
