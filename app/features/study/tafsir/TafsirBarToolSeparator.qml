pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// A thin line between groups of the tools menu.
B.MenuSeparator {
    topPadding: 0
    bottomPadding: 0
    leftPadding: 6
    rightPadding: 6
    contentItem: Item {
        implicitHeight: 8

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }
    }
}
