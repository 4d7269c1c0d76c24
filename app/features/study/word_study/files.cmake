# Word study: the i'rab parser's QML entry point, the screens' read cache,
# the word card and strip, and the word study, root search and root study
# screens.
target_sources(KalimorStudy PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/irab_qml.h ${CMAKE_CURRENT_LIST_DIR}/irab_qml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/word_reads.h ${CMAKE_CURRENT_LIST_DIR}/word_reads.cpp
    ${CMAKE_CURRENT_LIST_DIR}/article_blocks.h ${CMAKE_CURRENT_LIST_DIR}/article_blocks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/article_blocks_state.h ${CMAKE_CURRENT_LIST_DIR}/article_blocks_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/word_study_screen.h ${CMAKE_CURRENT_LIST_DIR}/word_study_screen.cpp)
qt_target_qml_sources(KalimorStudy QML_FILES
    word_study/WordStudyScreen.qml
    word_study/ArticleBlocks.qml)
