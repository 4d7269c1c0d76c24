# The command palette benchmark: the hit list computed at every keystroke
# while words are typed letter by letter, on the content databases, and the
# same typing in the assembled program, from the key to the painted list. It
# starts the program through the journey tests' driver, so it is built with
# the tests.
if(TARGET KalimorJourney)
    add_executable(palette_bench ${CMAKE_CURRENT_LIST_DIR}/palette_bench.cpp)
    target_link_libraries(palette_bench PRIVATE KalimorBenchShellStage)
endif()
