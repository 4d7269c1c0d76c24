kalimor_add_test(views_smoke_test ${CMAKE_CURRENT_LIST_DIR}/smoke_test.cpp)
