target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/quran_providers.h ${CMAKE_CURRENT_LIST_DIR}/quran_providers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_files.h ${CMAKE_CURRENT_LIST_DIR}/audio_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/verse_list_model.h ${CMAKE_CURRENT_LIST_DIR}/verse_list_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quran_state_qml.h ${CMAKE_CURRENT_LIST_DIR}/quran_state_qml.cpp)
# The QML type registration includes headers by their bare name.
target_include_directories(App PRIVATE ${CMAKE_CURRENT_LIST_DIR})
