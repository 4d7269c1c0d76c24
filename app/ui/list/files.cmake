# The index-scroll controller of list views.
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/index_scroll_controller.h ${CMAKE_CURRENT_LIST_DIR}/index_scroll_controller.cpp)
