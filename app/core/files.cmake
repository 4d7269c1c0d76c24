# The bottom layer: state cells, the error policy at the edges, asset paths,
# the QML singleton presets, JSON as text, text bounded for echoing, the
# Arabic-script test, the readers' search fold, the markings' kinds and
# colours and the record lists' base
# (the order-keeping row diff of every list model).
# Includes nothing of ours above it.
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/export.h ${CMAKE_CURRENT_LIST_DIR}/cell.h
    ${CMAKE_CURRENT_LIST_DIR}/edge.h ${CMAKE_CURRENT_LIST_DIR}/edge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/asset_paths.h ${CMAKE_CURRENT_LIST_DIR}/asset_paths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml_preset.h
    ${CMAKE_CURRENT_LIST_DIR}/json_text.h ${CMAKE_CURRENT_LIST_DIR}/json_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_bound.h ${CMAKE_CURRENT_LIST_DIR}/text_bound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/arabic_script.h ${CMAKE_CURRENT_LIST_DIR}/arabic_script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reading_fold.h ${CMAKE_CURRENT_LIST_DIR}/reading_fold.cpp
    ${CMAKE_CURRENT_LIST_DIR}/marking.h ${CMAKE_CURRENT_LIST_DIR}/marking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/record_list_model.h ${CMAKE_CURRENT_LIST_DIR}/record_list_model.cpp)
