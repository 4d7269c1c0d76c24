# The context panel beside the workspace: its frame of four pages, the verse
# resources (header, translations, tafsir, the surah's overview) and the
# section of the selected word.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/context_panel.h ${CMAKE_CURRENT_LIST_DIR}/context_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/surah_intro.h ${CMAKE_CURRENT_LIST_DIR}/surah_intro.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ayah_header.h ${CMAKE_CURRENT_LIST_DIR}/ayah_header.cpp
    ${CMAKE_CURRENT_LIST_DIR}/verse_translations.h ${CMAKE_CURRENT_LIST_DIR}/verse_translations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/verse_tafsir.h ${CMAKE_CURRENT_LIST_DIR}/verse_tafsir.cpp
    ${CMAKE_CURRENT_LIST_DIR}/word_section.h ${CMAKE_CURRENT_LIST_DIR}/word_section.cpp)
qt_target_qml_sources(App QML_FILES
    features/shell/context_panel/ContextPanel.qml
    features/shell/context_panel/ContextPanelIntro.qml
    features/shell/context_panel/ContextPanelAyahHeader.qml
    features/shell/context_panel/ContextPanelTranslations.qml
    features/shell/context_panel/ContextPanelTafsir.qml
    features/shell/context_panel/ContextPanelWord.qml
    features/shell/context_panel/ContextPanelSectionTitle.qml
    features/shell/context_panel/ContextPanelCollapsible.qml
    features/shell/context_panel/ContextPanelInfoTile.qml
    features/shell/context_panel/ContextPanelMiniAction.qml
    features/shell/context_panel/ContextPanelEmpty.qml)
