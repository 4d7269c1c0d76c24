# The content builder's parsers on small fixtures, and the check of the real
# databases (skipped when the build has none; scripts/run-tests.sh builds them
# before running the tests).
kalimor_add_test(content_parsers_test
    ${CMAKE_CURRENT_LIST_DIR}/content_parsers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content_build_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content_set_test.cpp)
target_link_libraries(content_parsers_test PRIVATE KalimorContentLib)
# The set test runs the builder itself, as the build script does.
add_dependencies(content_parsers_test kalimor-content)
target_compile_definitions(content_parsers_test PRIVATE KALIMOR_CONTENT_TOOL="$<TARGET_FILE:kalimor-content>")

kalimor_add_test(content_check_test ${CMAKE_CURRENT_LIST_DIR}/content_check_test.cpp)
# The builder's own text clean-up, to hold the databases against the sources.
target_link_libraries(content_check_test PRIVATE KalimorContentLib)
target_compile_definitions(content_check_test PRIVATE
    KALIMOR_CONTENT_DB_DIR="${KALIMOR_ASSETS_DIR}/db"
    KALIMOR_CONTENT_SOURCES_DIR="${KALIMOR_SOURCES_DIR}")
