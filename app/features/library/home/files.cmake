# The library home: greeting, Quran card, verse of the day, bookmarks, the
# works read last and the category shelves with their covers.
target_sources(KalimorLibrary PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/library_screen.h ${CMAKE_CURRENT_LIST_DIR}/library_screen.cpp)
qt_target_qml_sources(KalimorLibrary QML_FILES
    home/LibraryScreen.qml)
