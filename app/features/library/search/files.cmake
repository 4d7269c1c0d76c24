# The full-text search tab: its match expressions, searches, result rows,
# the openers of its hits and the screen.
target_sources(KalimorLibrary PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/search_query.h ${CMAKE_CURRENT_LIST_DIR}/search_query.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search_results.h ${CMAKE_CURRENT_LIST_DIR}/search_results.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search_open.h ${CMAKE_CURRENT_LIST_DIR}/search_open.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search_screen.h ${CMAKE_CURRENT_LIST_DIR}/search_screen.cpp)
qt_target_qml_sources(KalimorLibrary QML_FILES
    search/SearchScreen.qml)
