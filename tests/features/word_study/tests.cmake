kalimor_add_test(irab_test ${CMAKE_CURRENT_LIST_DIR}/irab_test.cpp)
kalimor_add_test(word_reads_test ${CMAKE_CURRENT_LIST_DIR}/word_reads_test.cpp)
