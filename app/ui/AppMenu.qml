import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as B
import Kalimor

// A menu in the theme's colours. Its entries are AppMenuItems (also what an
// Action among its children turns into).
B.Menu {
    id: menu

    // The card's fill and border; menus over a page may ask for the page's own.
    property color surfaceColor: Theme.roles.surfaceContainerHigh
    property color borderColor: Theme.roles.outlineVariant

    topPadding: 6
    bottomPadding: 6
    leftPadding: 6
    rightPadding: 6
    font: Theme.text.bodyMedium.font

    delegate: AppMenuItem {}

    // The entries in a list that scrolls once the window is too short for
    // them, with the style's scroll indicator.
    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: contentHeight > height
        clip: true
        currentIndex: menu.currentIndex

        ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: Item {
        implicitWidth: 220
        implicitHeight: 40

        // A soft shadow below, so the menu floats over a page of nearly its colour.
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
            color: menu.surfaceColor
            border.color: menu.borderColor
        }
    }
}
