import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// A square button that shows one icon: a tint under the pointer, the
// tooltip on hover, which is also its accessible name.
B.AbstractButton {
    id: button

    property string name
    property string tooltip
    // false draws the outlined style.
    property bool filled: true
    property real size: 32
    property real iconSize: Theme.icon.size
    property color iconColor: Theme.icon.color

    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: button.tooltip

    contentItem: Icon {
        name: button.name
        filled: button.filled
        size: button.iconSize
        color: ControlTint.foreground(Theme.roles, button.iconColor, button.enabled, button.checked)
    }

    background: Rectangle {
        implicitWidth: button.size
        implicitHeight: button.size
        radius: 8
        color: ControlTint.background(Theme.roles, button.enabled, button.hovered, button.down, button.checked)

        Behavior on color {
            ColorAnimation {
                duration: 160
                easing.type: Easing.OutCubic
            }
        }

        // Where the keyboard is.
        Rectangle {
            anchors.fill: parent
            visible: button.visualFocus
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: Theme.roles.primary
        }
    }

    AppToolTip {
        text: button.tooltip
        visible: button.hovered && button.tooltip.length > 0
    }
}
