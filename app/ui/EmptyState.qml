import QtQuick
import Kalimor

// What a list or a panel shows while it has nothing: an icon, a title and an
// optional hint, centred in muted colours. Its caller gives it its size.
Item {
    id: empty

    property string icon
    property string title
    property string hint

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    Column {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 8

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: empty.icon.length > 0
            name: empty.icon
            size: 40
            color: Theme.colors.textFaint
        }

        PlainText {
            width: parent.width
            text: empty.title
            font: Theme.text.titleMedium.font
            color: Theme.colors.textMuted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        PlainText {
            width: parent.width
            visible: empty.hint.length > 0
            text: empty.hint
            font: Theme.text.bodySmall.font
            color: Theme.colors.textFaint
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
