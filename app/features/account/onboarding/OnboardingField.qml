pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalimor

// A labelled text field with its icon inside, for the sign-in form.
ColumnLayout {
    id: field
    property alias label: caption.text
    property alias icon: glyph.name
    property alias input: edit
    property alias hint: edit.placeholderText
    property bool hidden: false
    signal submitted()
    Layout.fillWidth: true
    spacing: 6
    Text {
        id: caption
        textFormat: Text.PlainText
        font: Theme.withWeight(Theme.text.labelSmall.font, Font.Bold)
        color: Theme.colors.textMuted
    }
    TextField {
        id: edit
        Layout.fillWidth: true
        font: Theme.text.bodyLarge.font
        color: Theme.colors.text
        placeholderTextColor: Theme.withAlpha(Theme.colors.textMuted, 0.7)
        echoMode: field.hidden ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        selectByMouse: true
        leftPadding: 44
        rightPadding: 12
        topPadding: 13
        bottomPadding: 13
        onAccepted: field.submitted()
        // Reached by the keyboard (the step's start, Tab), the field's text
        // is selected, so that typing replaces the pre-filled value.
        onActiveFocusChanged: if (activeFocus && focusReason !== Qt.MouseFocusReason) edit.selectAll()
        background: Rectangle {
            radius: 8
            color: Theme.withAlpha(Theme.colors.surfaceHigh, 0.5)
            border.width: edit.activeFocus ? 1.4 : 1
            border.color: edit.activeFocus ? Theme.kalimorGold : Theme.colors.line
            Icon {
                id: glyph
                filled: false
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                size: 17
                color: Theme.colors.textMuted
            }
        }
    }
}
