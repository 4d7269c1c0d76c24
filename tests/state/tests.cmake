kalimor_add_test(quran_state_test
    ${CMAKE_CURRENT_LIST_DIR}/quran_providers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quran_state_qml_test.cpp)
kalimor_add_test(workspace_state_test
    ${CMAKE_CURRENT_LIST_DIR}/tabs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/split_columns_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/persistence_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/persistence_damage_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tab_list_model_test.cpp)
kalimor_add_test(user_data_test ${CMAKE_CURRENT_LIST_DIR}/user_data_test.cpp)
kalimor_add_test(audio_controller_test ${CMAKE_CURRENT_LIST_DIR}/audio_controller_test.cpp)
