kalimor_add_test(record_list_test ${CMAKE_CURRENT_LIST_DIR}/record_list_model_test.cpp)
