kalimor_add_test(mushaf_view_test ${CMAKE_CURRENT_LIST_DIR}/mushaf_view_test.cpp)
kalimor_add_test(flow_text_test ${CMAKE_CURRENT_LIST_DIR}/flow_text_layout_test.cpp)
kalimor_add_test(reader_ornaments_test ${CMAKE_CURRENT_LIST_DIR}/reader_ornaments_test.cpp)
