# Word study: the i'rab parser that turns a word's grammatical annotation into
# display labels (shared by the word card, the word strip and the context
# panel), the screens' read cache, the word card and strip, and the word
# study, root search and root study screens.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/irab.h ${CMAKE_CURRENT_LIST_DIR}/irab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/word_reads.h ${CMAKE_CURRENT_LIST_DIR}/word_reads.cpp)
