import QtQuick
import Kalimor

// The flash frame the book's text views share: tinted while flashing (the
// text inside then stands 16 inward).
Rectangle {
    property bool flashing: false
    property color categoryColor: Theme.roles.primary

    radius: 12
    color: flashing ? Theme.withAlpha(categoryColor, 0.08) : "transparent"
    border.width: flashing ? 1 : 0
    border.color: Theme.withAlpha(categoryColor, 0.4)
}
