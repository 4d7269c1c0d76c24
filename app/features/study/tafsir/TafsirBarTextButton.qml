pragma ComponentBehavior: Bound
import QtQuick
import Kalimor

// The bar's text buttons: in the tafsir colour, an icon of 14 before the
// label, 28 high.
TextButton {
    id: button

    property color tafsirColor

    iconSize: 14
    ink: button.tafsirColor
    implicitHeight: 28
    leftPadding: 8
    rightPadding: 8
    spacing: 5
}
