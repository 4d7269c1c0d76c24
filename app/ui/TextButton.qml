import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// A compact button without a fill of its own: an optional icon before the
// label, both in `ink`, on `fill`. Under the pointer and pressed it takes the
// controls' tint, or with `inkTint` the ink itself at 8 and 14 %. Without
// its label (`showLabel` false) the text shows as a tooltip.
B.AbstractButton {
    id: button

    property string iconName
    property real iconSize: 16
    property color ink: Theme.colors.textMuted
    property color fill: "transparent"
    property bool inkTint: false
    property bool showLabel: true
    // The label role at 12 unless the caller gives another font.
    property font labelFont: Qt.font({ family: Theme.text.labelLarge.font.family,
                                       weight: Theme.text.labelLarge.font.weight, pixelSize: 12 })
    property real radius: 8
    // The button without its label, and what the label adds, whether shown or not.
    readonly property real iconWidth: button.iconSize + button.leftPadding + button.rightPadding
    readonly property real labelWidth: buttonLabel.implicitWidth + button.spacing

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 30
    leftPadding: 10
    rightPadding: 10
    spacing: 6
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    contentItem: Row {
        spacing: button.spacing

        Icon {
            visible: button.iconName.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            size: button.iconSize
            color: button.ink
        }

        PlainText {
            id: buttonLabel

            anchors.verticalCenter: parent.verticalCenter
            visible: button.showLabel
            text: button.text
            font: button.labelFont
            color: button.ink
        }
    }

    background: Rectangle {
        radius: button.radius
        color: button.fill

        Rectangle {
            anchors.fill: parent
            radius: button.radius
            color: !button.inkTint ? ControlTint.background(Theme.roles, button.enabled, button.hovered, button.down, false)
                                   : button.down ? Theme.withAlpha(button.ink, 0.14)
                                                 : button.hovered ? Theme.withAlpha(button.ink, 0.08) : "transparent"
        }
    }

    AppToolTip {
        text: button.text
        visible: !button.showLabel && button.hovered
    }
}
