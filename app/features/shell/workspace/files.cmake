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
    features/shell/workspace/AppShell.qml
    features/shell/workspace/BarIcon.qml
    features/shell/workspace/DebugScreenshotDriver.qml
    features/shell/workspace/DragHandle.qml
    features/shell/workspace/KeyBadge.qml
    features/shell/workspace/PaneOverlay.qml
    features/shell/workspace/PenCursor.qml
    features/shell/workspace/QuranBreadcrumb.qml
    features/shell/workspace/SplitRow.qml
    features/shell/workspace/TabArea.qml
    features/shell/workspace/TabContent.qml
    features/shell/workspace/TabPill.qml
    features/shell/workspace/TopBar.qml)
