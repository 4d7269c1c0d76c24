target_sources(KalimorAccount PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/start_up.h ${CMAKE_CURRENT_LIST_DIR}/start_up.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bootstrap.h ${CMAKE_CURRENT_LIST_DIR}/bootstrap.cpp)
qt_target_qml_sources(KalimorAccount QML_FILES
    startup/BootstrapPage.qml
    startup/DatabaseErrorPage.qml
    startup/ShellOpeningPage.qml
    startup/UserDbDamagedPage.qml
    startup/SplashScreen.qml)
