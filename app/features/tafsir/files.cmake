# The tafsir tab: its state, loading and verse sync, and the entries' bodies.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tafsir_body.h ${CMAKE_CURRENT_LIST_DIR}/tafsir_body.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tafsir_tab.h ${CMAKE_CURRENT_LIST_DIR}/tafsir_tab.cpp)
