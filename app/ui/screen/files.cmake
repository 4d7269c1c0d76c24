# The base of the screens' controllers and the context they are handed.
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/screen_context.h ${CMAKE_CURRENT_LIST_DIR}/screen_context.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_controller.h ${CMAKE_CURRENT_LIST_DIR}/screen_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_write.h ${CMAKE_CURRENT_LIST_DIR}/user_write.cpp)
