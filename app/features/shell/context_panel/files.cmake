# The context panel beside the workspace: its frame of four pages, the verse
# resources (header, translations, tafsir, the surah's overview) and the
# section of the selected word.
target_sources(KalimorShell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/context_panel.h ${CMAKE_CURRENT_LIST_DIR}/context_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/surah_intro.h ${CMAKE_CURRENT_LIST_DIR}/surah_intro.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ayah_header.h ${CMAKE_CURRENT_LIST_DIR}/ayah_header.cpp
    ${CMAKE_CURRENT_LIST_DIR}/verse_translations.h ${CMAKE_CURRENT_LIST_DIR}/verse_translations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/verse_tafsir.h ${CMAKE_CURRENT_LIST_DIR}/verse_tafsir.cpp
    ${CMAKE_CURRENT_LIST_DIR}/word_section.h ${CMAKE_CURRENT_LIST_DIR}/word_section.cpp)
qt_target_qml_sources(KalimorShell QML_FILES
    context_panel/ContextPanel.qml
    context_panel/ContextPanelIntro.qml
    context_panel/ContextPanelAyahHeader.qml
    context_panel/ContextPanelTranslations.qml
    context_panel/ContextPanelTafsir.qml
    context_panel/ContextPanelWord.qml
    context_panel/ContextPanelSectionTitle.qml
    context_panel/ContextPanelCollapsible.qml
    context_panel/ContextPanelInfoTile.qml
    context_panel/ContextPanelMiniAction.qml
    context_panel/ContextPanelEmpty.qml)
