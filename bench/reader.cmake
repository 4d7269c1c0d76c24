# The Quran reader benchmark: opening a reader, far jumps, the frame times of
# a steady scroll beside a plain list, and the memory of a pass through the
# whole Quran, on the content databases of the assets folder. It builds the
# program's root the way the tests do, so it compiles their composition root.
add_executable(reader_bench
    ${CMAKE_CURRENT_LIST_DIR}/reader_bench.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/content_views.h
    ${CMAKE_SOURCE_DIR}/tests/support/content_views.cpp)
target_link_libraries(reader_bench PRIVATE KalimorBenchSupport)
