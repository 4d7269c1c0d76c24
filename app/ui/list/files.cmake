# The record list models' base and the index-scroll controller of list views.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/record_list_model.h ${CMAKE_CURRENT_LIST_DIR}/record_list_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/index_scroll_controller.h ${CMAKE_CURRENT_LIST_DIR}/index_scroll_controller.cpp)
