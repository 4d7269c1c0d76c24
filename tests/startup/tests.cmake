kalimor_add_test(update_service_test
    ${CMAKE_SOURCE_DIR}/tests/state/account/loopback_http_server.h
    ${CMAKE_CURRENT_LIST_DIR}/appcast_update_service_test.cpp)
kalimor_add_test(startup_test ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp)
