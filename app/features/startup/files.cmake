target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/start_up.h ${CMAKE_CURRENT_LIST_DIR}/start_up.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bootstrap.h ${CMAKE_CURRENT_LIST_DIR}/bootstrap.cpp)
qt_target_qml_sources(App QML_FILES
    features/startup/BootstrapPage.qml
    features/startup/DatabaseErrorPage.qml
    features/startup/ShellOpeningPage.qml
    features/startup/UserDbDamagedPage.qml)
