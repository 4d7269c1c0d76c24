# Recitation: the one controller that plays verses and words.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/audio_controller.h ${CMAKE_CURRENT_LIST_DIR}/audio_controller.cpp)
