# The Quran tab: its header bar, the reader between, the bottom translation panel.
target_sources(KalimorQuran PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/header_menus.h ${CMAKE_CURRENT_LIST_DIR}/header_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quran_header.h ${CMAKE_CURRENT_LIST_DIR}/quran_header.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bottom_translation_panel.h ${CMAKE_CURRENT_LIST_DIR}/bottom_translation_panel.cpp)
qt_target_qml_sources(KalimorQuran QML_FILES
    tab/QuranTab.qml
    tab/QuranHeader.qml
    tab/BottomTranslationPanel.qml)
