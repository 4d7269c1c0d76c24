# The library home: greeting, Quran card, verse of the day, bookmarks, the
# works read last and the category shelves with their covers; what each card
# shows is built apart from the screen.
target_sources(KalimorLibrary PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/library_cards.h ${CMAKE_CURRENT_LIST_DIR}/library_cards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/library_screen.h ${CMAKE_CURRENT_LIST_DIR}/library_screen.cpp)
qt_target_qml_sources(KalimorLibrary QML_FILES
    home/LibraryScreen.qml
    home/parts/HomeHeader.qml
    home/parts/HomeTonalButton.qml
    home/parts/HomeTextButton.qml
    home/parts/HomeShelfCaption.qml
    home/parts/HomeQuranCard.qml
    home/parts/HomeDailyVerse.qml
    home/parts/HomeBookmarkShelf.qml
    home/parts/HomeBookmarkCard.qml
    home/parts/HomeContinueShelf.qml
    home/parts/HomeContinueCard.qml
    home/parts/HomeCategoryShelf.qml
    home/parts/HomeBookCover.qml)
