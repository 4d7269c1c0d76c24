# The search benchmark: times every search kind of Repo and the word lookup
# (the first one, which builds the word index, and a later one). Runs on the
# content databases of a folder, or on the test fixtures built on the spot.
add_executable(search_bench
    ${CMAKE_CURRENT_LIST_DIR}/search_bench.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/fixture_builder.h
    ${CMAKE_SOURCE_DIR}/tests/fixtures/fixture_builder.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/search_fixture_rows.h
    ${CMAKE_SOURCE_DIR}/tests/fixtures/search_fixture_rows.cpp)
target_link_libraries(search_bench PRIVATE App benchmark::benchmark)

# A short run on the fixture databases, so that CI prints the figures.
if(KALIMOR_BUILD_TESTS)
    add_test(NAME search_bench
        COMMAND search_bench --kalimor_fixtures --benchmark_min_time=0.01
                --benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
    set_tests_properties(search_bench PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8;LC_ALL=C.UTF-8"
        TIMEOUT 300)
endif()
