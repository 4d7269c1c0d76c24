import QtQuick
import Kalimor

// The frame around a control that holds the keyboard after Tab, as every
// focusable control draws it: filled into the control's background.
Rectangle {
    id: frame

    // The control whose keyboard focus the frame shows.
    property Item control: parent
    property real inset: -3

    objectName: "focusFrame"
    anchors.fill: parent
    anchors.margins: frame.inset
    visible: frame.control ? frame.control.visualFocus === true : false
    radius: 10
    color: "transparent"
    border.width: 2
    border.color: Theme.roles.primary
}
