# The command palette: the hit list for a query, and the modal panel that
# shows it and runs the chosen hit.
target_sources(KalimorShell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/palette_results.h ${CMAKE_CURRENT_LIST_DIR}/palette_results.cpp
    ${CMAKE_CURRENT_LIST_DIR}/command_palette.h ${CMAKE_CURRENT_LIST_DIR}/command_palette.cpp)
qt_target_qml_sources(KalimorShell QML_FILES
    palette/CommandPalette.qml)
