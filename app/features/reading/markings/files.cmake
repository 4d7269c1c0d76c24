# The markable text every reader shows: stored markings drawn by snippet, the
# pen tools applied on release, the right-click menu, palette and note editor.
target_sources(KalimorReading PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/mark_spans.h ${CMAKE_CURRENT_LIST_DIR}/mark_spans.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fallback_glyphs.h ${CMAKE_CURRENT_LIST_DIR}/fallback_glyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/marked_document.h ${CMAKE_CURRENT_LIST_DIR}/marked_document.cpp
    ${CMAKE_CURRENT_LIST_DIR}/annotated_text.h ${CMAKE_CURRENT_LIST_DIR}/annotated_text.cpp)
qt_target_qml_sources(KalimorReading QML_FILES
    markings/AnnotatedText.qml)
