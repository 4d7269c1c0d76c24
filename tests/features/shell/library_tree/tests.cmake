kalimor_add_test(library_tree_test ${CMAKE_CURRENT_LIST_DIR}/library_tree_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tree_fixture.h)
kalimor_add_test(library_tree_view_test ${CMAKE_CURRENT_LIST_DIR}/library_tree_view_test.cpp)
target_compile_definitions(library_tree_view_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
