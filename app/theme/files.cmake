target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/app_colors.h ${CMAKE_CURRENT_LIST_DIR}/app_colors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kalimor_colors.h ${CMAKE_CURRENT_LIST_DIR}/kalimor_colors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/category_colors.h ${CMAKE_CURRENT_LIST_DIR}/category_colors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_data.h ${CMAKE_CURRENT_LIST_DIR}/theme_data.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme.h ${CMAKE_CURRENT_LIST_DIR}/theme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fonts.h ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp)
# The QML type registration includes headers by their bare name; searched
# after the system folders, so no header here can shadow a system one.
target_compile_options(App PRIVATE "SHELL:-idirafter ${CMAKE_CURRENT_LIST_DIR}")
