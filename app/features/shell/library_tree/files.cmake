# The library tree: the workspace's left pane.
target_sources(KalimorShell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tree_rows.h ${CMAKE_CURRENT_LIST_DIR}/tree_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/library_tree.h ${CMAKE_CURRENT_LIST_DIR}/library_tree.cpp)
qt_target_qml_sources(KalimorShell QML_FILES
    library_tree/LibraryTree.qml
    library_tree/LibraryTreeSectionHeader.qml
    library_tree/LibraryTreeCategoryHeader.qml
    library_tree/LibraryTreeQuranBlock.qml
    library_tree/LibraryTreeLeafShell.qml
    library_tree/LibraryTreeLeaf.qml
    library_tree/LibraryTreeSurahLeaf.qml)
