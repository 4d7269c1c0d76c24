kalimor_add_test(context_panel_test ${CMAKE_CURRENT_LIST_DIR}/context_panel_test.cpp)
kalimor_add_test(verse_resources_test ${CMAKE_CURRENT_LIST_DIR}/verse_resources_test.cpp)
kalimor_add_test(word_section_test ${CMAKE_CURRENT_LIST_DIR}/word_section_test.cpp)
