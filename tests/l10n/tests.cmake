kalimor_add_test(l10n_test ${CMAKE_CURRENT_LIST_DIR}/strings_test.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_translations_test.cpp)
