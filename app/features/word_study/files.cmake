# Word study: the i'rab parser that turns a word's grammatical annotation into
# display labels (shared by the word card, the word strip and the context
# panel).
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/irab.h ${CMAKE_CURRENT_LIST_DIR}/irab.cpp)
