import QtQuick
import Kalimor

// The line between two pieces of the family overview.
Item {
    objectName: "familyConnector"
    implicitHeight: 18

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        width: 1.5
        height: 14
        color: Theme.roles.divider
    }
}
