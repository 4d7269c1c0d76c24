# The root search (the root-analysis tab) and the root study of one root.
target_sources(KalimorStudy PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/root_letters.h ${CMAKE_CURRENT_LIST_DIR}/root_letters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/root_search.h ${CMAKE_CURRENT_LIST_DIR}/root_search.cpp
    ${CMAKE_CURRENT_LIST_DIR}/root_study.h ${CMAKE_CURRENT_LIST_DIR}/root_study.cpp)
qt_target_qml_sources(KalimorStudy QML_FILES
    roots/RootSearchScreen.qml
    roots/RootStudyScreen.qml)
