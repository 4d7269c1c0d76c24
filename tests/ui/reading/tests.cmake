kalimor_add_test(reading_aids_test
    ${CMAKE_CURRENT_LIST_DIR}/zoom_state_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/font_size_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reader_search_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reading_views_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/themed_render.h ${CMAKE_CURRENT_LIST_DIR}/themed_render.cpp)
target_compile_definitions(reading_aids_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
