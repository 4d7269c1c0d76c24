# The library's readers: the base they share (item list, reading position,
# jump filter, search walk), then each reader with its views.
target_sources(KalimorLibrary PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reader_base.h ${CMAKE_CURRENT_LIST_DIR}/reader_base.cpp)

# The readers' header: what gives way to the title in a narrow column, and
# the overflow menu that holds it. Then the reading column both readers
# share: the list and one item's piece of the sheet.
target_sources(KalimorLibrary PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reader_header_fit.h ${CMAKE_CURRENT_LIST_DIR}/reader_header_fit.cpp)
qt_target_qml_sources(KalimorLibrary QML_FILES
    readers/ReaderHeader.qml
    readers/ReaderHeaderOverflow.qml
    readers/ReaderSheetList.qml
    readers/ReaderSheet.qml)

# The book reader, its section views' rules, and its view with its parts:
# the header's badge, the table of contents and the views of its items.
target_sources(KalimorLibrary PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/book_sections.h ${CMAKE_CURRENT_LIST_DIR}/book_sections.cpp
    ${CMAKE_CURRENT_LIST_DIR}/book_reader.h ${CMAKE_CURRENT_LIST_DIR}/book_reader.cpp)
qt_target_qml_sources(KalimorLibrary QML_FILES
    readers/BookReaderScreen.qml
    readers/BookBadge.qml
    readers/BookContents.qml
    readers/BookChapterHeader.qml
    readers/BookFlashFrame.qml
    readers/BookSectionView.qml
    readers/BookBilingualUnit.qml
    readers/BookProfileCard.qml
    readers/BookProfileRow.qml)

# The hadith reader: its list of divisions and hadiths, the search rule over
# it, its view with its parts (the table of divisions, a division's header,
# a hadith), and the commentary panel of the forty-hadith collection.
target_sources(KalimorLibrary PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/hadith_divisions.h ${CMAKE_CURRENT_LIST_DIR}/hadith_divisions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hadith_items.h ${CMAKE_CURRENT_LIST_DIR}/hadith_items.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hadith_panes.h ${CMAKE_CURRENT_LIST_DIR}/hadith_panes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hadith_reader.h ${CMAKE_CURRENT_LIST_DIR}/hadith_reader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sharh_panel.h ${CMAKE_CURRENT_LIST_DIR}/sharh_panel.cpp)
qt_target_qml_sources(KalimorLibrary QML_FILES
    readers/HadithReaderScreen.qml
    readers/HadithDivisionTable.qml
    readers/HadithDivisionHeader.qml
    readers/HadithBlock.qml
    readers/SharhPanel.qml)
