import QtQuick
import QtQuick.Shapes
import Kalimor
import Kalimor.Library

// The hero's emblem: the article's letter in a rosette on a disc.
Item {
    id: emblem

    // Taken by the fixed slug, whatever the book's own category.
    property color accent: Theme.categoryColor("encyclopedia")
    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    implicitWidth: 104
    implicitHeight: 104

    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeWidth: 1.5
            strokeColor: Theme.withAlpha(Theme.kalimorGold, 0.5)
            fillGradient: RadialGradient {
                centerX: 52
                centerY: 52
                centerRadius: 52
                focalX: 52
                focalY: 52
                GradientStop { position: 0; color: Theme.withAlpha(emblem.accent, 0.16) }
                GradientStop { position: 1; color: Theme.withAlpha(emblem.accent, 0.04) }
            }
            PathAngleArc {
                centerX: 52
                centerY: 52
                radiusX: 51
                radiusY: 51
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    RosetteBadge {
        anchors.centerIn: parent
        size: 78
        color: Theme.kalimorGold
        filled: false

        PlainText {
            objectName: "heroEmblem"
            text: emblem.viewState?.emblem ?? ""
            font.family: Theme.quranFontFamily
            font.pixelSize: 34
            lineHeight: emblem.viewState?.lineHeightFor(Theme.quranFontFamily, 34, 1.0) ?? 1
            color: Theme.kalimorGold
        }
    }
}
