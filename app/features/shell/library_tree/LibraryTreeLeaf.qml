import QtQuick
import Kalimor

// A commentary, a book or one of the fixed entries: title over subtitle,
// an icon before them and a badge after them when given.
LibraryTreeLeafShell {
    id: leaf

    property string title
    property string subtitle
    property string badge
    property string icon

    implicitHeight: 44
    Accessible.name: leaf.title

    Icon {
        id: leafIcon

        visible: leaf.icon.length > 0
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 17 : 0
        name: leaf.icon
        filled: false
        size: 17
        color: leaf.hovered || leaf.active ? leaf.primary : Theme.colors.textMuted
    }

    Column {
        anchors.left: leafIcon.right
        anchors.leftMargin: leafIcon.visible ? 10 : 0
        anchors.right: badgeChip.visible ? badgeChip.left : parent.right
        anchors.rightMargin: badgeChip.visible ? 6 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        PlainText {
            width: parent.width
            text: leaf.title
            font: Theme.withWeight(Theme.text.bodyMedium.font, leaf.active ? Font.DemiBold : Font.Medium)
            color: Theme.colors.text
            opacity: leaf.active ? 1 : 0.9
            elide: Text.ElideRight
        }
        PlainText {
            width: parent.width
            visible: leaf.subtitle.length > 0
            text: leaf.subtitle
            font: Theme.text.labelSmall.font
            color: Theme.colors.textMuted
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: badgeChip

        visible: leaf.badge.length > 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: badgeText.implicitWidth + 10
        height: 18
        radius: 5
        color: Qt.alpha(leaf.primary, 0.12)

        PlainText {
            id: badgeText

            anchors.centerIn: parent
            text: leaf.badge
            font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.Bold, 0.5)
            color: leaf.primary
        }
    }
}
