target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/app_colors.h ${CMAKE_CURRENT_LIST_DIR}/app_colors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kalimor_colors.h ${CMAKE_CURRENT_LIST_DIR}/kalimor_colors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/category_colors.h ${CMAKE_CURRENT_LIST_DIR}/category_colors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/category_names.h ${CMAKE_CURRENT_LIST_DIR}/category_names.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme_data.h ${CMAKE_CURRENT_LIST_DIR}/theme_data.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme.h ${CMAKE_CURRENT_LIST_DIR}/theme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fonts.h ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp)
