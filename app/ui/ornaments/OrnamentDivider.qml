import QtQuick
import Kalimor

// A horizontal rule: a line fading in, three diamonds, a line fading out.
// The caller sets the width; the lines share what the diamonds leave.
Item {
    id: divider

    property color color: Theme.colors.gold

    implicitWidth: 150
    implicitHeight: tints.largeDiamond

    DividerTints {
        id: tints
        width: divider.width
        color: divider.color
    }

    // A square turned by 45° in the layout space of the unturned square.
    component Diamond: Rectangle {
        required property real side
        anchors.verticalCenter: parent.verticalCenter
        width: side
        height: side
        rotation: 45
        antialiasing: true
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: tints.lineWidth
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: tints.faded }
                GradientStop { position: 1; color: divider.color }
            }
        }
        Item { width: tints.outerGap; height: 1 }
        Diamond { side: tints.smallDiamond; color: tints.outerDiamond }
        Item { width: tints.innerGap; height: 1 }
        Diamond { side: tints.largeDiamond; color: tints.middleDiamond }
        Item { width: tints.innerGap; height: 1 }
        Diamond { side: tints.smallDiamond; color: tints.outerDiamond }
        Item { width: tints.outerGap; height: 1 }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: tints.lineWidth
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: divider.color }
                GradientStop { position: 1; color: tints.faded }
            }
        }
    }
}
