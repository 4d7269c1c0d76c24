# The workspace shell: the tab content resolver, the layout rules, and the
# views that assemble every screen into the one window.
target_sources(KalimorShell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tab_content.h ${CMAKE_CURRENT_LIST_DIR}/tab_content.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_geometry.h ${CMAKE_CURRENT_LIST_DIR}/shell_geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_commands.h ${CMAKE_CURRENT_LIST_DIR}/shell_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/split_geometry.h ${CMAKE_CURRENT_LIST_DIR}/split_geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tab_strip_reveal.h ${CMAKE_CURRENT_LIST_DIR}/tab_strip_reveal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/debug_screenshots.h ${CMAKE_CURRENT_LIST_DIR}/debug_screenshots.cpp)
qt_target_qml_sources(KalimorShell QML_FILES
    workspace/AppShell.qml
    workspace/DebugScreenshotDriver.qml
    workspace/DragHandle.qml
    workspace/KeyBadge.qml
    workspace/PaneOverlay.qml
    workspace/PenCursor.qml
    workspace/QuranBreadcrumb.qml
    workspace/SplitRow.qml
    workspace/TabArea.qml
    workspace/TabContent.qml
    workspace/TabPill.qml
    workspace/TopBar.qml)
