# The start-up benchmark: process start to the first painted frame of the
# restored workspace (its Quran tab shown, with 1, 3 and 5 saved tabs, the
# context panel open), beside the floor of a minimal Qt Quick window of the
# same size, with the peak memories and the content copy of a first start on
# its own. It spawns the host program `kalimor` and `startup_floor` from its
# own folder.
add_executable(startup_floor ${CMAKE_CURRENT_LIST_DIR}/startup_floor.cpp ${CMAKE_SOURCE_DIR}/runner/first_frame_report.h)
target_link_libraries(startup_floor PRIVATE Qt6::Gui Qt6::Qml Qt6::Quick)
target_include_directories(startup_floor PRIVATE ${CMAKE_SOURCE_DIR})

add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE App)
add_dependencies(startup_bench kalimor startup_floor)
