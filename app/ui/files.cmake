# The shared controls every screen builds on, their C++ parts, and the
# Controls style (style/, a QML module of its own).
target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/icons.h ${CMAKE_CURRENT_LIST_DIR}/icons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_tint.h ${CMAKE_CURRENT_LIST_DIR}/control_tint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/translation_choice.h ${CMAKE_CURRENT_LIST_DIR}/translation_choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toast_host.h ${CMAKE_CURRENT_LIST_DIR}/toast_host.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keyboard_home.h ${CMAKE_CURRENT_LIST_DIR}/keyboard_home.cpp
    ${CMAKE_CURRENT_LIST_DIR}/focus_scroller.h ${CMAKE_CURRENT_LIST_DIR}/focus_scroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/style.h ${CMAKE_CURRENT_LIST_DIR}/style.cpp
    ${CMAKE_CURRENT_LIST_DIR}/painted_item.h ${CMAKE_CURRENT_LIST_DIR}/painted_item.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_opener.h ${CMAKE_CURRENT_LIST_DIR}/dialog_opener.cpp)
qt_target_qml_sources(KalimorBase QML_FILES
    ui/PlainText.qml
    ui/Icon.qml
    ui/IconButton.qml
    ui/AppToolTip.qml
    ui/ToastHost.qml
    ui/DialogFrame.qml
    ui/EmptyState.qml
    ui/AppMenu.qml
    ui/AppMenuItem.qml
    ui/SelectableText.qml
    ui/FocusFrame.qml
    ui/DialogButton.qml
    ui/TextButton.qml
    ui/MenuEntry.qml
    ui/SoftShadow.qml
    ui/OccurrenceRow.qml
    ui/BarIcon.qml
    ui/PopupSlot.qml)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/style ${CMAKE_BINARY_DIR}/app/ui/style)
target_link_libraries(KalimorBase PRIVATE KalimorStyle)
