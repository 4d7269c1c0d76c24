# The whole program driven with input events, on the shipped content: one
# program per journey file, so that CTest runs them side by side.
add_library(KalimorJourney STATIC ${CMAKE_CURRENT_LIST_DIR}/journey.h ${CMAKE_CURRENT_LIST_DIR}/journey.cpp)
target_link_libraries(KalimorJourney PUBLIC KalimorTestSupport)
foreach(journey first_run shell_keys palette_jump marking reading_places tab_strip)
    kalimor_add_test(${journey}_journey_test ${CMAKE_CURRENT_LIST_DIR}/${journey}_journey_test.cpp)
    target_link_libraries(${journey}_journey_test PRIVATE KalimorJourney)
endforeach()
