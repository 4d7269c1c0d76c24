kalimor_add_test(ornaments_test ${CMAKE_CURRENT_LIST_DIR}/ornaments_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../reading/themed_render.h ${CMAKE_CURRENT_LIST_DIR}/../reading/themed_render.cpp)
target_compile_definitions(ornaments_test PRIVATE KALIMOR_RENDER_DIR="${CMAKE_BINARY_DIR}/renders")
