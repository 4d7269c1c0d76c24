# The library readers' benchmark: opening the Sira to its first painted frame
# and one in-book search keystroke, on the content databases of the assets
# folder. It builds the program's root the way the tests do, so it compiles
# their composition root.
add_executable(readers_bench
    ${CMAKE_CURRENT_LIST_DIR}/readers_bench.cpp)
target_link_libraries(readers_bench PRIVATE KalimorBenchSupport)
