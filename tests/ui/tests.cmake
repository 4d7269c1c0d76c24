kalimor_add_test(ui_test
    ${CMAKE_CURRENT_LIST_DIR}/icons_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toast_host_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_tint_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/focus_scroller_test.cpp)

# Its own program: it switches the Controls style, which a process does once,
# before its first QML engine.
kalimor_add_test(ui_render_test ${CMAKE_CURRENT_LIST_DIR}/controls_render_test.cpp)
target_compile_definitions(ui_render_test PRIVATE KALIMOR_UI_RENDER_DIR="${CMAKE_BINARY_DIR}/ui-renders")
