# The library readers' benchmark: opening the Sira to its first painted frame
# and one in-book search keystroke, on the content databases of the assets
# folder. It builds the program's root the way the tests do, so it compiles
# their composition root.
add_executable(readers_bench
    ${CMAKE_CURRENT_LIST_DIR}/readers_bench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_bench.h ${CMAKE_CURRENT_LIST_DIR}/screen_bench.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/test_app.h
    ${CMAKE_SOURCE_DIR}/tests/support/fake_services.h
    ${CMAKE_SOURCE_DIR}/tests/support/memory_preferences.h
    ${CMAKE_SOURCE_DIR}/tests/support/test_app.cpp)
target_link_libraries(readers_bench PRIVATE App Qt6::Test)
