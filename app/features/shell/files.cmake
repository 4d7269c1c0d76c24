# The workspace shell: the tab content resolver, the layout rules, and the
# views that assemble every screen into the one window.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tab_content.h ${CMAKE_CURRENT_LIST_DIR}/tab_content.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_geometry.h ${CMAKE_CURRENT_LIST_DIR}/shell_geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_commands.h ${CMAKE_CURRENT_LIST_DIR}/shell_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/split_geometry.h ${CMAKE_CURRENT_LIST_DIR}/split_geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tab_strip_reveal.h ${CMAKE_CURRENT_LIST_DIR}/tab_strip_reveal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/debug_screenshots.h ${CMAKE_CURRENT_LIST_DIR}/debug_screenshots.cpp)
qt_target_qml_sources(App QML_FILES
    features/shell/AppShell.qml
    features/shell/BarIcon.qml
    features/shell/DebugScreenshotDriver.qml
    features/shell/DragHandle.qml
    features/shell/KeyBadge.qml
    features/shell/PaneOverlay.qml
    features/shell/PenCursor.qml
    features/shell/QuranBreadcrumb.qml
    features/shell/SplitRow.qml
    features/shell/TabArea.qml
    features/shell/TabContent.qml
    features/shell/TabPill.qml
    features/shell/TopBar.qml)
