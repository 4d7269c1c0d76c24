target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/strings.h ${CMAKE_CURRENT_LIST_DIR}/strings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml_strings.h)
# The QML type registration includes headers by their bare name; searched
# after the system folders, so no header here can shadow a system one.
target_compile_options(App PRIVATE "SHELL:-idirafter ${CMAKE_CURRENT_LIST_DIR}")
