kalimor_add_test(tafsir_body_test ${CMAKE_CURRENT_LIST_DIR}/tafsir_body_test.cpp)
kalimor_add_test(tafsir_tab_test ${CMAKE_CURRENT_LIST_DIR}/tafsir_tab_test.cpp)
