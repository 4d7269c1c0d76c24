kalimor_add_test(core_test
    ${CMAKE_CURRENT_LIST_DIR}/cell_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edge_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_bound_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arabic_script_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reading_fold_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/marking_test.cpp)

kalimor_add_test(record_list_test ${CMAKE_CURRENT_LIST_DIR}/record_list_model_test.cpp)
