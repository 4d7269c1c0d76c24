import QtQuick
import QtQuick.Shapes
import Kalimor

// The book's badge in its header: the Arabic title's first letter on the
// category's colour, darkening towards the lower corner.
Item {
    id: bookBadge

    property string letter
    property color categoryColor: Theme.roles.primary

    Shape {
        id: badge
        anchors.fill: parent
        antialiasing: true
        readonly property real r: 6

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: badge.width
                y2: badge.height
                GradientStop { position: 0; color: bookBadge.categoryColor }
                GradientStop { position: 1; color: Qt.rgba(bookBadge.categoryColor.r * 0.65, bookBadge.categoryColor.g * 0.65, bookBadge.categoryColor.b * 0.65, 1) }
            }
            startX: badge.r
            startY: 0
            PathLine { x: badge.width - badge.r; y: 0 }
            PathArc { x: badge.width; y: badge.r; radiusX: badge.r; radiusY: badge.r }
            PathLine { x: badge.width; y: badge.height - badge.r }
            PathArc { x: badge.width - badge.r; y: badge.height; radiusX: badge.r; radiusY: badge.r }
            PathLine { x: badge.r; y: badge.height }
            PathArc { x: 0; y: badge.height - badge.r; radiusX: badge.r; radiusY: badge.r }
            PathLine { x: 0; y: badge.r }
            PathArc { x: badge.r; y: 0; radiusX: badge.r; radiusY: badge.r }
        }
    }

    PlainText {
        anchors.centerIn: parent
        text: bookBadge.letter
        font.family: Theme.arabicFontFamily
        font.pointSize: Theme.pointSize(16)
        color: "white"
    }
}
