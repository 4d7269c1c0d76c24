import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// A page of the context panel with nothing of its own yet: an icon on a
// rounded tile, a title, a body and, when it has a label, one button.
Item {
    id: empty

    property string icon
    property string title
    property string body
    property string actionLabel

    signal actionTriggered()

    implicitWidth: 300
    implicitHeight: column.implicitHeight

    Column {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        spacing: 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 52
            height: 52
            radius: 14
            color: Theme.colors.accentContainer

            Icon {
                anchors.centerIn: parent
                name: empty.icon
                size: 26
                color: Theme.colors.accent
            }
        }

        Item { width: 1; height: 14 }

        PlainText {
            width: parent.width
            text: empty.title
            font: Theme.withWeight(Theme.text.titleSmall.font, Font.Bold)
            color: Theme.roles.onSurface
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 6 }

        PlainText {
            width: parent.width
            text: empty.body
            font: Theme.text.bodySmall.font
            color: Theme.colors.textMuted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.3
        }

        Item { width: 1; height: 18; visible: empty.actionLabel.length > 0 }

        B.Button {
            objectName: "panelEmptyAction"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: empty.actionLabel.length > 0
            text: empty.actionLabel
            font: Theme.text.labelLarge.font
            leftPadding: 18
            rightPadding: 18
            topPadding: 8
            bottomPadding: 8
            onClicked: empty.actionTriggered()

            contentItem: PlainText {
                text: parent.text
                font: parent.font
                color: Theme.roles.onPrimaryContainer
                horizontalAlignment: Text.AlignHCenter
            }
            background: Rectangle {
                radius: 18
                color: parent.hovered ? Qt.darker(Theme.roles.primaryContainer, 1.06) : Theme.roles.primaryContainer
            }
        }
    }
}
