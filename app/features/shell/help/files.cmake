# The handbook: its content (a JSON resource read into records), the rules
# that turn a body into views, and the screen with its view.
target_sources(KalimorShell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/help_content.h ${CMAKE_CURRENT_LIST_DIR}/help_content.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_paragraphs.h ${CMAKE_CURRENT_LIST_DIR}/help_paragraphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_screen.h ${CMAKE_CURRENT_LIST_DIR}/help_screen.cpp)
qt_add_resources(KalimorShell kalimor_help_content
    PREFIX /kalimor/help
    BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${CMAKE_CURRENT_LIST_DIR}/help_content.json)
qt_target_qml_sources(KalimorShell QML_FILES
    help/HelpScreen.qml)
