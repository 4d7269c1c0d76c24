# The Quran reader: its items, its list logic and its view.
target_sources(KalimorQuran PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/mushaf_items.h ${CMAKE_CURRENT_LIST_DIR}/mushaf_items.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mushaf_view.h ${CMAKE_CURRENT_LIST_DIR}/mushaf_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flow_text_layout.h ${CMAKE_CURRENT_LIST_DIR}/flow_text_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reader_ornaments.h ${CMAKE_CURRENT_LIST_DIR}/reader_ornaments.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mushaf_content.h ${CMAKE_CURRENT_LIST_DIR}/mushaf_content.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flow_text_item.h ${CMAKE_CURRENT_LIST_DIR}/flow_text_item.cpp
    ${CMAKE_CURRENT_LIST_DIR}/interlinear_row.h ${CMAKE_CURRENT_LIST_DIR}/interlinear_row.cpp
    ${CMAKE_CURRENT_LIST_DIR}/verse_share.h ${CMAKE_CURRENT_LIST_DIR}/verse_share.cpp
    ${CMAKE_CURRENT_LIST_DIR}/verse_menus.h ${CMAKE_CURRENT_LIST_DIR}/verse_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/translation_paragraph.h ${CMAKE_CURRENT_LIST_DIR}/translation_paragraph.cpp)
qt_target_qml_sources(KalimorQuran QML_FILES
    reader/MushafView.qml
    reader/AyahBlock.qml
    reader/SurahHeaderItem.qml
    reader/TranslationParagraph.qml
    reader/InlineWordStripSlot.qml
    reader/VerseMenu.qml)
