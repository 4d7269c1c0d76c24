pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// A step's heading in the serif face.
Text {
    property real size: 28
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    font.family: Theme.serifFontFamily
    font.pointSize: Theme.pointSize(size)
    font.bold: true
    lineHeight: 1.2
    color: Theme.colors.text
}
