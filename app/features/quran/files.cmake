target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/quran_providers.h ${CMAKE_CURRENT_LIST_DIR}/quran_providers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_files.h ${CMAKE_CURRENT_LIST_DIR}/audio_files.cpp)
