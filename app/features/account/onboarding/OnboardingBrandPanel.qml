pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Kalimor

// The brand panel beside the steps in wide windows.
Item {
    id: brand
    // From the top-left to the bottom-right corner, dark in both themes.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: brand.width; y2: brand.height
                GradientStop { position: 0; color: Theme.brandDeep }
                GradientStop { position: 1; color: Theme.brandWarm }
            }
            startX: 0; startY: 0
            PathLine { x: brand.width; y: 0 }
            PathLine { x: brand.width; y: brand.height }
            PathLine { x: 0; y: brand.height }
            PathLine { x: 0; y: 0 }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 18
        radius: 18
        color: "transparent"
        border.width: 1
        border.color: Theme.withAlpha(Theme.kalimorGold, 0.3)
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 44
        spacing: 0
        Item { Layout.fillHeight: true }
        Text {
            text: "ٱلْقُرْآنُ وَٱلْكاليمور"
            textFormat: Text.PlainText
            font.family: Theme.quranFontFamily
            font.pixelSize: 34
            lineHeight: 1.5
            color: Theme.kalimorGold
        }
        OnboardingGap { size: 18 }
        Text {
            text: Strings.brandName
            textFormat: Text.PlainText
            font.family: Theme.serifFontFamily
            font.pixelSize: 40
            font.bold: true
            color: Theme.brandTitle
        }
        OnboardingGap { size: 12 }
        Text {
            Layout.fillWidth: true
            text: Strings.onboardingTagline
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: Theme.serifFontFamily
            font.pixelSize: 15
            lineHeight: 1.7
            color: Theme.brandText
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: 10
            Rectangle { implicitWidth: 7; implicitHeight: 7; rotation: 45; color: Theme.kalimorGold }
            Text {
                text: Strings.onboardingBismillah
                textFormat: Text.PlainText
                font.family: Theme.serifFontFamily
                font.pixelSize: 13
                font.italic: true
                color: Theme.withAlpha(Theme.kalimorGold, 0.8)
            }
        }
    }
}
