import QtQuick
import Kalimor

// A button without a fill: an icon and a label in the primary colour,
// tinted with it under the pointer.
TextButton {
    ink: Theme.roles.primary
    inkTint: true
    iconSize: 17
    labelFont: Theme.withWeight(Theme.text.labelLarge.font, Font.DemiBold)
    radius: 11
    implicitHeight: 38
    leftPadding: 12
    rightPadding: 12
    spacing: 7
}
