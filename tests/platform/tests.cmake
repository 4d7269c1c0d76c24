kalimor_add_test(media_audio_player_test ${CMAKE_CURRENT_LIST_DIR}/media_audio_player_test.cpp)
kalimor_add_test(reduced_motion_test ${CMAKE_CURRENT_LIST_DIR}/reduced_motion_test.cpp)
kalimor_add_test(settings_preference_store_test ${CMAKE_CURRENT_LIST_DIR}/settings_preference_store_test.cpp)

kalimor_add_test(update_service_test
    ${CMAKE_SOURCE_DIR}/tests/state/account/loopback_http_server.h
    ${CMAKE_CURRENT_LIST_DIR}/appcast_update_service_test.cpp)
