# The root study benchmark: opening the study of the most frequent root and
# one filter keystroke on it, on the content databases of the assets folder.
# It builds the program's root the way the tests do, so it compiles their
# composition root.
add_executable(roots_bench
    ${CMAKE_CURRENT_LIST_DIR}/roots_bench.cpp)
target_link_libraries(roots_bench PRIVATE KalimorBenchSupport)
