kalimor_add_test(account_client_test
    ${CMAKE_CURRENT_LIST_DIR}/loopback_http_server.h
    ${CMAKE_CURRENT_LIST_DIR}/await_outcome.h
    ${CMAKE_CURRENT_LIST_DIR}/api_client_test.cpp)
kalimor_add_test(account_repository_test
    ${CMAKE_CURRENT_LIST_DIR}/loopback_http_server.h
    ${CMAKE_CURRENT_LIST_DIR}/await_outcome.h
    ${CMAKE_CURRENT_LIST_DIR}/auth_repository_test.cpp)
kalimor_add_test(account_state_test
    ${CMAKE_CURRENT_LIST_DIR}/loopback_http_server.h
    ${CMAKE_CURRENT_LIST_DIR}/await_outcome.h
    ${CMAKE_CURRENT_LIST_DIR}/account_test.cpp)
# Local sign-in again on a session bus that does not exist: a desktop without
# a keyring must still reach the workspace.
add_test(NAME account_local_without_keyring COMMAND account_state_test --gtest_filter=LocalSignIn.*)
set_tests_properties(account_local_without_keyring PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;TZ=UTC;LANG=C.UTF-8;LC_ALL=C.UTF-8;DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kalimor-no-bus"
    TIMEOUT 300)
