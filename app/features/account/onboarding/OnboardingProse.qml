pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// A step's running text in the serif face, muted.
Text {
    property real size: 14
    property real lh: 1.6
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    font.family: Theme.serifFontFamily
    font.pointSize: Theme.pointSize(size)
    lineHeight: lh
    color: Theme.colors.textMuted
}
