pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// A short gold rule and a spaced line in capitals above a step's heading.
RowLayout {
    property alias text: label.text
    spacing: 8
    Rectangle { implicitWidth: 18; implicitHeight: 2; color: Theme.kalimorGold }
    Text {
        id: label
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.ExtraBold
        font.letterSpacing: 2.2
        color: Theme.kalimorGold
    }
}
