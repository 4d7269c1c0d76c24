kalimor_add_test(l10n_test ${CMAKE_CURRENT_LIST_DIR}/strings_test.cpp)
