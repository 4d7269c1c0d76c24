# Notes export and database backup.
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/export.h ${CMAKE_CURRENT_LIST_DIR}/export.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_problem.h ${CMAKE_CURRENT_LIST_DIR}/save_problem.cpp)
