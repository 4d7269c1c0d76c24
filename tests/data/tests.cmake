kalimor_add_test(data_test
    ${CMAKE_CURRENT_LIST_DIR}/db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/models_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kalimor_db_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_quran_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_library_test.cpp)
