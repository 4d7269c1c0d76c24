# The reading aids: zoom, press effect, font-size control, in-document search.
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/zoom_state.h ${CMAKE_CURRENT_LIST_DIR}/zoom_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/font_size_controller.h ${CMAKE_CURRENT_LIST_DIR}/font_size_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reader_search_state.h ${CMAKE_CURRENT_LIST_DIR}/reader_search_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/match_cursor.h ${CMAKE_CURRENT_LIST_DIR}/match_cursor.cpp)
qt_target_qml_sources(KalimorBase QML_FILES
    ui/reading/ZoomableReader.qml
    ui/reading/PressableScale.qml
    ui/reading/FontSizeControl.qml
    ui/reading/ReaderSearchField.qml)
