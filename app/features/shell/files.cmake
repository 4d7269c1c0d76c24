qt_target_qml_sources(App QML_FILES
    features/shell/AppShell.qml
    features/shell/DebugScreenshotDriver.qml)
