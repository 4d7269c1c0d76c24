import QtQuick
import Kalimor

// A twelve-pointed rosette with its child (a letter) centred on top.
Item {
    id: badge

    property real size: 27
    property color color: Theme.colors.accent
    // Filled in the colour, or outlined with the inside left transparent.
    property bool filled: true
    default property alias content: centre.data

    implicitWidth: size
    implicitHeight: size

    RosettePainter {
        anchors.fill: parent
        color: badge.color
        filled: badge.filled
    }

    // Sized to its children, so whatever they are sits in the middle.
    Item {
        id: centre
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
