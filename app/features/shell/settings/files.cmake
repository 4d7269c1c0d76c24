# The shortcut help and the settings dialog.
target_sources(KalimorShell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/settings_rules.h ${CMAKE_CURRENT_LIST_DIR}/settings_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_dialog.h ${CMAKE_CURRENT_LIST_DIR}/settings_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shortcuts_help.h ${CMAKE_CURRENT_LIST_DIR}/shortcuts_help.cpp)
qt_target_qml_sources(KalimorShell QML_FILES
    settings/ShortcutsHelpDialog.qml
    settings/SettingsDialog.qml)
