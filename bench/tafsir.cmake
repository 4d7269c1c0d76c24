# The tafsir tab's load: the entries of a whole surah (two queries and the
# bodies) for an English and an Arabic commentary, on the content databases.
add_executable(tafsir_bench ${CMAKE_CURRENT_LIST_DIR}/tafsir_bench.cpp)
target_link_libraries(tafsir_bench PRIVATE App benchmark::benchmark)
