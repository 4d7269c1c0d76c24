import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// The shell's square icon button (top bar and tab strip): 34 × 34, the icon
// at 17, primary on a faint primary ground while active.
B.AbstractButton {
    id: button

    property string iconName
    property bool filled: true
    property string tooltip
    property bool active: false

    implicitWidth: 34
    implicitHeight: 34
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: button.tooltip

    contentItem: Icon {
        name: button.iconName
        filled: button.filled
        size: 17
        color: button.active ? Theme.roles.primary : button.hovered ? Theme.colors.text : Theme.colors.textMuted
        Behavior on color { ColorAnimation { duration: 160 } }
    }

    background: Rectangle {
        radius: 8
        color: button.active ? Qt.alpha(Theme.roles.primary, 0.10)
                             : button.hovered ? Qt.alpha(Theme.colors.textMuted, 0.10) : "transparent"
        Behavior on color { ColorAnimation { duration: 160 } }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    AppToolTip {
        text: button.tooltip
        visible: button.hovered && button.tooltip.length > 0
    }
}
