# The persistence benchmark: what the saved-workspace listeners cost the UI
# thread per run of cell changes, and what one write of the record costs.
add_executable(persistence_bench ${CMAKE_CURRENT_LIST_DIR}/persistence_bench.cpp)
target_link_libraries(persistence_bench PRIVATE App benchmark::benchmark)

# A short run, so that CI prints the figures.
if(KALIMOR_BUILD_TESTS)
    add_test(NAME persistence_bench
        COMMAND persistence_bench --benchmark_min_time=0.01
                --benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
    set_tests_properties(persistence_bench PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8;LC_ALL=C.UTF-8"
        TIMEOUT 300)
endif()
