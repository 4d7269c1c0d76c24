# The tafsir tab: its state and its views.

# C++ (the state; replaced at merge by the real TafsirTabScreenState)
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tafsir_tab.h ${CMAKE_CURRENT_LIST_DIR}/tafsir_tab.cpp)

# Views: the page's list rows and the QML files
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tafsir_page_rows.h ${CMAKE_CURRENT_LIST_DIR}/tafsir_page_rows.cpp)
qt_target_qml_sources(App QML_FILES
    features/tafsir/TafsirTabScreen.qml
    features/tafsir/TafsirIdentityBar.qml
    features/tafsir/TafsirPageHeader.qml
    features/tafsir/TafsirEntryBlock.qml
    features/tafsir/TafsirEntryMenu.qml)
