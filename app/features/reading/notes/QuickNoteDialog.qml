import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalimor
import Kalimor.Reading

// The quick-note dialog: one free text for one verse. "Speichern" stores it
// (through QuickNoteDialogState) and closes; "Schließen", Escape or a click
// beside the card close without storing.
DialogFrame {
    id: dialog

    property alias surah: noteState.surah
    property alias ayah: noteState.ayah
    readonly property QuickNoteDialogState note: noteState
    readonly property color gold: Theme.kalimorGold

    title: noteState.title
    icon: "edit_note"
    iconColor: dialog.gold
    width: Math.min(420, (parent ? parent.width : 420) - 48)
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    onOpened: field.forceActiveFocus()
    onClosed: noteState.finish()

    QuickNoteDialogState {
        id: noteState
        context: ScreenContext
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 4
        // Three lines at first, growing to five, then scrolling.
        Layout.preferredHeight: Math.min(Math.max(field.implicitHeight, dialog.lines(3)), dialog.lines(5)) + 20
        radius: 10
        color: "transparent"
        border.color: Theme.withAlpha(dialog.gold, 0.3)

        B.ScrollView {
            anchors.fill: parent
            anchors.margins: 10

            B.TextArea {
                id: field
                objectName: "noteField"
                focus: true
                padding: 0
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                placeholderText: Strings.noteHint
                placeholderTextColor: Theme.colors.textFaint
                font: Theme.text.bodyLarge.font
                color: Theme.roles.onSurface
                selectionColor: Theme.roles.primaryContainer
                selectedTextColor: Theme.roles.onSurface
                background: null
            }
        }
    }

    // A save the database refused: the cause, and the text stays for another try.
    PlainText {
        objectName: "saveError"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: noteState.error !== ""
        text: noteState.error
        wrapMode: Text.Wrap
        font: Theme.text.bodyMedium.font
        color: Theme.roles.error
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 6
        spacing: 8

        Item { Layout.fillWidth: true }

        NoteButton {
            text: Strings.close
            onClicked: dialog.close()
        }

        NoteButton {
            objectName: "saveButton"
            text: Strings.save
            tonal: true
            onClicked: {
                // Closes unless the database refused the note: then its text stays.
                if (noteState.save(field.text) || noteState.error === "")
                    dialog.close()
            }
        }
    }

    function lines(n: int): real {
        return n * fontMetrics.lineSpacing
    }

    FontMetrics {
        id: fontMetrics
        font: field.font
    }

    // The dialog's buttons: gold, the tonal one tinted with it.
    component NoteButton: DialogButton {
        accent: dialog.gold
        tonalAlpha: 0.18
        tonalHoverAlpha: 0.26
        pointingCursor: true
    }
}
