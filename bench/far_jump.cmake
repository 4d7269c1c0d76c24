# The far jump benchmark: from Return in the palette, a click in the
# breadcrumb's surah menu and Return in the navigator's page field to the
# painted verse, in the assembled program. It starts the program through the
# journey tests' driver, so it is built with the tests.
if(TARGET KalimorJourney)
    add_executable(far_jump_bench ${CMAKE_CURRENT_LIST_DIR}/far_jump_bench.cpp)
    target_link_libraries(far_jump_bench PRIVATE KalimorBenchShellStage)
endif()
