kalimor_add_test(workspace_state_test
    ${CMAKE_CURRENT_LIST_DIR}/tabs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/split_columns_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/persistence_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tab_list_model_test.cpp)
