import QtQuick
import Kalimor

// A category's header: icon, name, count and the chevron that turns down
// while its block is open; a click opens or closes the block.
Rectangle {
    id: categoryHeader

    // The tree's tints, given by the tree.
    property color primary
    property color hoverTint
    property color noTint
    property string slug
    property string title
    property string icon
    property bool iconFilled: true
    property string countLabel
    property bool expanded
    readonly property color tint: Theme.categoryColorOr(categoryHeader.slug, categoryHeader.primary)

    signal toggled()

    implicitHeight: 36
    radius: 8
    color: press.pressed ? Theme.roles.highlight
                         : categoryHeader.expanded ? Qt.alpha(categoryHeader.tint, 0.07)
                                                   : hover.hovered ? categoryHeader.hoverTint : categoryHeader.noTint
    Accessible.role: Accessible.Button
    Accessible.name: categoryHeader.title

    Behavior on color {
        ColorAnimation { duration: 160; easing.type: Easing.OutCubic }
    }

    Icon {
        id: categoryIcon

        x: 10
        anchors.verticalCenter: parent.verticalCenter
        name: categoryHeader.icon
        filled: categoryHeader.iconFilled
        size: 17
        color: categoryHeader.expanded ? categoryHeader.tint : Theme.colors.textMuted
    }

    PlainText {
        anchors.left: categoryIcon.right
        anchors.leftMargin: 10
        anchors.right: count.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: categoryHeader.title
        font: Theme.withWeight(Theme.text.bodyMedium.font, categoryHeader.expanded ? Font.Bold : Font.DemiBold)
        color: Theme.colors.text
        opacity: categoryHeader.expanded ? 1 : 0.9
        elide: Text.ElideRight
    }

    PlainText {
        id: count

        anchors.right: chevron.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: categoryHeader.countLabel
        font: Theme.text.labelSmall.font
        color: Theme.colors.textMuted
    }

    Icon {
        id: chevron

        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        size: 16
        color: Theme.colors.textMuted
        rotation: categoryHeader.expanded ? 90 : 0

        Behavior on rotation {
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: press
        onTapped: categoryHeader.toggled()
    }
}
