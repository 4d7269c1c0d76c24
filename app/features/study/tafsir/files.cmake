# The tafsir tab: its state and verse sync, the entries' loading, list and
# bodies, and its views.
target_sources(KalimorStudy PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tafsir_body.h ${CMAKE_CURRENT_LIST_DIR}/tafsir_body.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tafsir_entries.h ${CMAKE_CURRENT_LIST_DIR}/tafsir_entries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tafsir_tab.h ${CMAKE_CURRENT_LIST_DIR}/tafsir_tab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tafsir_page_rows.h ${CMAKE_CURRENT_LIST_DIR}/tafsir_page_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tafsir_bar_fit.h ${CMAKE_CURRENT_LIST_DIR}/tafsir_bar_fit.cpp)
qt_target_qml_sources(KalimorStudy QML_FILES
    tafsir/TafsirTabScreen.qml
    tafsir/TafsirIdentityBar.qml
    tafsir/TafsirBarIcon.qml
    tafsir/TafsirBarMtBadge.qml
    tafsir/TafsirBarTextButton.qml
    tafsir/TafsirBarSurahButton.qml
    tafsir/TafsirBarFollowPill.qml
    tafsir/TafsirBarFilterField.qml
    tafsir/TafsirBarSourceItem.qml
    tafsir/TafsirBarCompareItem.qml
    tafsir/TafsirBarToolItem.qml
    tafsir/TafsirBarToolSubMenu.qml
    tafsir/TafsirBarToolSeparator.qml
    tafsir/TafsirPageHeader.qml
    tafsir/TafsirEntryBlock.qml
    tafsir/TafsirEntryMenu.qml)
