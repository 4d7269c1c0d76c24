target_sources(App PRIVATE ${CMAKE_CURRENT_LIST_DIR}/json_text.h ${CMAKE_CURRENT_LIST_DIR}/json_text.cpp)
