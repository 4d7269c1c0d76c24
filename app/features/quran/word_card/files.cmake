# The word card that opens on a tapped word of the running text, and the word
# strip under the verse of the selected word.
target_sources(KalimorQuran PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/word_card.h ${CMAKE_CURRENT_LIST_DIR}/word_card.cpp
    ${CMAKE_CURRENT_LIST_DIR}/word_signature.h ${CMAKE_CURRENT_LIST_DIR}/word_signature.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inline_word_strip.h ${CMAKE_CURRENT_LIST_DIR}/inline_word_strip.cpp)
qt_target_qml_sources(KalimorQuran QML_FILES
    word_card/WordSignatureCard.qml
    word_card/InlineWordStrip.qml)
