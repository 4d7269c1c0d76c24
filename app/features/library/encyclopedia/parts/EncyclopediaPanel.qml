import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// A card of the side column: its header, a rule, then its content.
Item {
    id: panel

    // Taken by the fixed slug, whatever the book's own category.
    property color accent: Theme.categoryColor("encyclopedia")

    property string icon
    property string title
    // Without content the panel is its header alone.
    property bool hasContent: true
    default property alias content: panelBody.data

    implicitHeight: panelCard.height

    EncyclopediaCardShadow {
        anchors.fill: panelCard
        radius: 14
    }

    Rectangle {
        id: panelCard

        width: parent.width
        height: panel.hasContent ? panelHeader.height + 1 + panelBody.implicitHeight + 10 : panelHeader.height
        radius: 14
        color: Theme.roles.surface
        border.width: 1
        border.color: Theme.roles.divider

        RowLayout {
            id: panelHeader

            x: 16
            width: parent.width - 32
            height: 44
            spacing: 8

            Icon {
                name: panel.icon
                filled: false
                size: 15
                color: panel.accent
            }
            PlainText {
                objectName: "panelTitle"
                Layout.fillWidth: true
                text: panel.title
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.roles.onSurface
                elide: Text.ElideRight
            }
        }

        Rectangle {
            visible: panel.hasContent
            y: panelHeader.height
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }

        Column {
            id: panelBody

            visible: panel.hasContent
            x: 16
            y: panelHeader.height + 1
            width: parent.width - 32
        }
    }
}
