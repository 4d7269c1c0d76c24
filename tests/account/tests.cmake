kalimor_add_test(account_client_test
    ${CMAKE_CURRENT_LIST_DIR}/loopback_http_server.h
    ${CMAKE_CURRENT_LIST_DIR}/await_outcome.h
    ${CMAKE_CURRENT_LIST_DIR}/api_client_test.cpp)
