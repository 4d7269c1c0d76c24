import QtQuick
import Kalimor

// Read-only text the reader can select with the mouse and copy: a secondary
// click opens a menu with "Kopieren" (while something is selected) and
// "Alles auswählen". Plain text unless the caller sets another format, in
// which case the caller escapes what it puts in.
TextEdit {
    id: field

    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Theme.roles.onSurface
    selectionColor: Theme.roles.primaryContainer
    selectedTextColor: Theme.roles.onSurface
    font: Theme.text.bodyMedium.font
    activeFocusOnPress: true

    // The menu is made when asked for: a page may hold many such texts.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => {
            const menu = menuComponent.createObject(field)
            menu.popup(field, eventPoint.position.x, eventPoint.position.y)
        }
    }

    Component {
        id: menuComponent
        AppMenu {
            id: menu
            onClosed: menu.destroy()
            AppMenuItem {
                text: Strings.copy
                enabled: field.selectedText.length > 0
                onTriggered: field.copy()
            }
            AppMenuItem {
                text: Strings.selectAll
                onTriggered: field.selectAll()
            }
        }
    }
}
