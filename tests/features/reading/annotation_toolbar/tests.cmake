kalimor_add_test(annotation_toolbar_test
    ${CMAKE_CURRENT_LIST_DIR}/annotation_tools_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/annotation_toolbar_view_test.cpp
    # The themed render helper of the reading aids' tests.
    ${CMAKE_SOURCE_DIR}/tests/ui/reading/themed_render.h ${CMAKE_SOURCE_DIR}/tests/ui/reading/themed_render.cpp)
target_compile_definitions(annotation_toolbar_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
