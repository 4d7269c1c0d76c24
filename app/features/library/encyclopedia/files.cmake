# The encyclopedia view: an article's facts and parts, the rules of its
# panels, and the view with its hero, fact strip and side column.
target_sources(KalimorLibrary PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_article.h ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_article.cpp
    ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_panels.h ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_panels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_view.h ${CMAKE_CURRENT_LIST_DIR}/encyclopedia_view.cpp)
qt_target_qml_sources(KalimorLibrary QML_FILES
    encyclopedia/EncyclopediaView.qml)
