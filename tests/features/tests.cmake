kalimor_add_test(refused_writes_test ${CMAKE_CURRENT_LIST_DIR}/refused_writes_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/features/library/readers/book_fixture.h)
kalimor_add_test(areas_test ${CMAKE_CURRENT_LIST_DIR}/areas_test.cpp)
