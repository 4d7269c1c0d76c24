# The record list models' base.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/record_list_model.h ${CMAKE_CURRENT_LIST_DIR}/record_list_model.cpp)
