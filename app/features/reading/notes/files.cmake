# The notes centre, the quick-note dialog and the resolver of document keys.
target_sources(KalimorReading PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/doc_key_resolver.h ${CMAKE_CURRENT_LIST_DIR}/doc_key_resolver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notes_tab.h ${CMAKE_CURRENT_LIST_DIR}/notes_tab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quick_note.h ${CMAKE_CURRENT_LIST_DIR}/quick_note.cpp
    ${CMAKE_CURRENT_LIST_DIR}/line_spacing.h ${CMAKE_CURRENT_LIST_DIR}/line_spacing.cpp)
qt_target_qml_sources(KalimorReading QML_FILES
    notes/NotesTabScreen.qml
    notes/QuickNoteDialog.qml)
