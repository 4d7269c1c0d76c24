# The library's readers: the base they share (item list, reading position,
# jump filter, search walk), then each reader with its views.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/reader_base.h ${CMAKE_CURRENT_LIST_DIR}/reader_base.cpp)
