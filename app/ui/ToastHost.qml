import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// The window's toast: a floating card at the bottom centre of this item,
// which the shell lays over its whole content. Screens show a toast through
// `toast.show(text, widthPx, durationMs)`; the state may also be handed in.
// The card is a surface of the page's own theme, not a tooltip: a soft shadow
// and the outline lift it off a page of nearly its colour. An error toast
// goes away on a click; any other lets clicks through to the page below.
Item {
    id: host

    property ToastHostState toast: ToastHostState {}

    B.Control {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        width: host.toast.width
        topPadding: 11
        bottomPadding: 11
        leftPadding: 16
        rightPadding: 16
        opacity: 0
        visible: card.opacity > 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: host.toast.text

        contentItem: Row {
            spacing: 10

            Icon {
                id: toastIcon

                anchors.verticalCenter: parent.verticalCenter
                visible: host.toast.icon.length > 0
                name: host.toast.icon
                size: 15
                color: host.toast.error ? Theme.roles.error : Theme.kalimorGold
            }

            PlainText {
                width: card.availableWidth - (toastIcon.visible ? toastIcon.width + 10 : 0)
                text: host.toast.text
                font: Theme.text.bodySmall.font
                color: Theme.text.bodySmall.color
                horizontalAlignment: toastIcon.visible ? Text.AlignLeft : Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        MouseArea {
            objectName: "toastDismissArea"
            anchors.fill: parent
            enabled: host.toast.visible && host.toast.error
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: host.toast.hide()
        }

        background: Item {
            SoftShadow {
                anchors.fill: parent
                rings: 1
                leftMargin: -1
                rightMargin: -1
                topMargin: 2
                bottomMargin: -3
                radius: 12
                color: Theme.popupShadow
            }

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: Theme.roles.surface
                border.color: Theme.roles.outlineVariant
            }
        }

        states: State {
            name: "shown"
            when: host.toast.visible

            PropertyChanges {
                target: card
                opacity: 1
            }
        }

        transitions: Transition {
            NumberAnimation {
                property: "opacity"
                duration: 160
                easing.type: Easing.OutCubic
            }
        }
    }
}
