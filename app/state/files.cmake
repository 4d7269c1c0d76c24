# The state layer: the container of the shared cells, the Quran and workspace
# cells, the tab model, persistence, the recitation file rules and controller, the account,
# and (in qml/) the wrappers through which QML sees them.
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/providers.h
    ${CMAKE_CURRENT_LIST_DIR}/quran_providers.h ${CMAKE_CURRENT_LIST_DIR}/quran_providers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_files.h ${CMAKE_CURRENT_LIST_DIR}/audio_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_controller.h ${CMAKE_CURRENT_LIST_DIR}/audio_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/workspace_providers.h ${CMAKE_CURRENT_LIST_DIR}/workspace_providers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/persistence.h ${CMAKE_CURRENT_LIST_DIR}/persistence.cpp
    ${CMAKE_CURRENT_LIST_DIR}/account/outcome.h
    ${CMAKE_CURRENT_LIST_DIR}/account/api_client.h ${CMAKE_CURRENT_LIST_DIR}/account/api_client.cpp
    ${CMAKE_CURRENT_LIST_DIR}/account/secret_store.h ${CMAKE_CURRENT_LIST_DIR}/account/secret_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/account/auth_repository.h ${CMAKE_CURRENT_LIST_DIR}/account/auth_repository.cpp
    ${CMAKE_CURRENT_LIST_DIR}/account/account.h ${CMAKE_CURRENT_LIST_DIR}/account/account.cpp
    ${CMAKE_CURRENT_LIST_DIR}/account/account_provider.h ${CMAKE_CURRENT_LIST_DIR}/account/account_provider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml/verse_list_model.h ${CMAKE_CURRENT_LIST_DIR}/qml/verse_list_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml/quran_state_qml.h ${CMAKE_CURRENT_LIST_DIR}/qml/quran_state_qml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml/tab_list_model.h ${CMAKE_CURRENT_LIST_DIR}/qml/tab_list_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml/qml_input.h ${CMAKE_CURRENT_LIST_DIR}/qml/qml_input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml/tabs_qml.h ${CMAKE_CURRENT_LIST_DIR}/qml/tabs_qml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml/split_columns_qml.h ${CMAKE_CURRENT_LIST_DIR}/qml/split_columns_qml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml/panes_qml.h ${CMAKE_CURRENT_LIST_DIR}/qml/panes_qml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml/selection_qml.h ${CMAKE_CURRENT_LIST_DIR}/qml/selection_qml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qml/changes_qml.h
    ${CMAKE_CURRENT_LIST_DIR}/user_data.h ${CMAKE_CURRENT_LIST_DIR}/user_data.cpp)
