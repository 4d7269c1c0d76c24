# The command palette benchmark: the hit list computed at every keystroke
# while two words are typed letter by letter, on the content databases.
add_executable(palette_bench ${CMAKE_CURRENT_LIST_DIR}/palette_bench.cpp)
target_link_libraries(palette_bench PRIVATE App)
