import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalimor

// The frame of a modal dialog on the window's overlay: the page behind is
// dimmed, and a centred rounded card holds the title, a close button and the
// content (the children). Escape closes it.
B.Popup {
    id: frame

    property string title
    // An icon before the title, none when empty.
    property string icon
    property color iconColor: Theme.icon.color
    default property alias content: body.data

    // On the window's overlay, so the card sits in the middle of the window
    // wherever the frame is declared.
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    topPadding: 14
    bottomPadding: 20
    leftPadding: 20
    rightPadding: 14

    T.Overlay.modal: Rectangle {
        // A scrim, the same on every palette: it darkens whatever is behind.
        color: Theme.modalScrim
    }

    // What the dialog's opener sees of it: asks to open and close, hears it
    // closed.
    DialogLink {
        id: link
        onOpenRequested: frame.open()
        onCloseRequested: frame.close()
    }
    onClosed: link.closed()

    background: Rectangle {
        radius: 14
        color: Theme.roles.surface
        border.color: Theme.roles.outlineVariant
    }

    contentItem: ColumnLayout {
        spacing: 10
        Accessible.role: Accessible.Dialog
        Accessible.name: frame.title

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Icon {
                visible: frame.icon.length > 0
                name: frame.icon
                size: 20
                color: frame.iconColor
            }

            PlainText {
                Layout.fillWidth: true
                text: frame.title
                font: Theme.text.titleLarge.font
                color: Theme.text.titleLarge.color
                elide: Text.ElideRight
            }

            IconButton {
                name: "close"
                tooltip: Strings.close
                onClicked: frame.close()
            }
        }

        ColumnLayout {
            id: body

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: 6
            spacing: 8
        }
    }
}
