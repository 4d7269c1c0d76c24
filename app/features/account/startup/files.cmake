target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/start_up.h ${CMAKE_CURRENT_LIST_DIR}/start_up.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bootstrap.h ${CMAKE_CURRENT_LIST_DIR}/bootstrap.cpp)
qt_target_qml_sources(App QML_FILES
    features/account/startup/BootstrapPage.qml
    features/account/startup/DatabaseErrorPage.qml
    features/account/startup/ShellOpeningPage.qml
    features/account/startup/UserDbDamagedPage.qml)
