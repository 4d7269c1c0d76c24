# The data layer: SQLite handles, schema scripts, records and Repo.
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/db.h ${CMAKE_CURRENT_LIST_DIR}/db.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schema.h ${CMAKE_CURRENT_LIST_DIR}/schema.cpp)

# The schema scripts, compiled in under :/schema/<name>.sql.
qt_add_resources(App kalimor_schema
    PREFIX /schema
    BASE ${CMAKE_CURRENT_LIST_DIR}/schema
    FILES
        ${CMAKE_CURRENT_LIST_DIR}/schema/quran.sql
        ${CMAKE_CURRENT_LIST_DIR}/schema/library.sql
        ${CMAKE_CURRENT_LIST_DIR}/schema/tafsir.sql
        ${CMAKE_CURRENT_LIST_DIR}/schema/dict.sql
        ${CMAKE_CURRENT_LIST_DIR}/schema/user.sql)

# Arabic folding and the full-text tokenizer built on it (search helper's files).
target_sources(App PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/arabic_normalize.h ${CMAKE_CURRENT_LIST_DIR}/arabic_normalize.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arabic_tokenizer.h ${CMAKE_CURRENT_LIST_DIR}/arabic_tokenizer.cpp)
