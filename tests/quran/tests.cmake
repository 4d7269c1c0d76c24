kalimor_add_test(quran_state_test
    ${CMAKE_CURRENT_LIST_DIR}/quran_providers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quran_state_qml_test.cpp)
