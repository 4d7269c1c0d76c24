target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/outcome.h
    ${CMAKE_CURRENT_LIST_DIR}/api_client.h ${CMAKE_CURRENT_LIST_DIR}/api_client.cpp
    ${CMAKE_CURRENT_LIST_DIR}/secret_store.h ${CMAKE_CURRENT_LIST_DIR}/secret_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/auth_repository.h ${CMAKE_CURRENT_LIST_DIR}/auth_repository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/local_logins.h ${CMAKE_CURRENT_LIST_DIR}/local_logins.cpp
    ${CMAKE_CURRENT_LIST_DIR}/account.h ${CMAKE_CURRENT_LIST_DIR}/account.cpp
    ${CMAKE_CURRENT_LIST_DIR}/account_provider.h ${CMAKE_CURRENT_LIST_DIR}/account_provider.cpp)
# The QML type registration includes the headers of QML types by file name.
target_include_directories(App PRIVATE ${CMAKE_CURRENT_LIST_DIR})
