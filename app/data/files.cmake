# The data layer: SQLite handles, schema scripts, records and Repo.
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/db.h ${CMAKE_CURRENT_LIST_DIR}/db.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arabic_normalize.h ${CMAKE_CURRENT_LIST_DIR}/arabic_normalize.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arabic_tokenizer.h ${CMAKE_CURRENT_LIST_DIR}/arabic_tokenizer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schema.h ${CMAKE_CURRENT_LIST_DIR}/schema.cpp
    ${CMAKE_CURRENT_LIST_DIR}/models.h ${CMAKE_CURRENT_LIST_DIR}/models.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content_stamp.h ${CMAKE_CURRENT_LIST_DIR}/content_stamp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kalimor_db.h ${CMAKE_CURRENT_LIST_DIR}/kalimor_db.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_db_recovery.h ${CMAKE_CURRENT_LIST_DIR}/user_db_recovery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/word_tables.h ${CMAKE_CURRENT_LIST_DIR}/word_tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/irab.h ${CMAKE_CURRENT_LIST_DIR}/irab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo.h ${CMAKE_CURRENT_LIST_DIR}/repo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/repo_quran.cpp ${CMAKE_CURRENT_LIST_DIR}/repo_library.cpp
    ${CMAKE_CURRENT_LIST_DIR}/data_providers.h ${CMAKE_CURRENT_LIST_DIR}/data_providers.cpp)

# Repo code of other areas (searches, dictionary, user data, export) lives in
# its own files beside these, listed by their owners in search_files.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/search_files.cmake OPTIONAL)

# The schema scripts, compiled in under :/schema/<name>.sql.
qt_add_resources(KalimorBase kalimor_schema
    PREFIX /schema
    BASE ${CMAKE_CURRENT_LIST_DIR}/schema
    FILES
        ${CMAKE_CURRENT_LIST_DIR}/schema/quran.sql
        ${CMAKE_CURRENT_LIST_DIR}/schema/library.sql
        ${CMAKE_CURRENT_LIST_DIR}/schema/tafsir.sql
        ${CMAKE_CURRENT_LIST_DIR}/schema/dict.sql
        ${CMAKE_CURRENT_LIST_DIR}/schema/user.sql)
