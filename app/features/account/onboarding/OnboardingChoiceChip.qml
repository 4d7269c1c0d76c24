pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kalimor

// One choice of a group; the picked one in gold.
AbstractButton {
    id: chip
    property bool picked: false
    property bool arabicLabel: false
    Accessible.name: text
    checkable: false
    leftPadding: 16
    rightPadding: 16
    topPadding: 9
    bottomPadding: 9
    contentItem: Text {
        text: chip.text
        textFormat: Text.PlainText
        font.family: chip.arabicLabel ? Theme.arabicFontFamily : Theme.fontFamily
        font.pointSize: Theme.pointSize(13.5)
        font.weight: chip.picked ? Font.Bold : Font.Medium
        color: chip.picked ? Theme.colors.text : Theme.colors.textMuted
    }
    background: Rectangle {
        radius: 8
        color: chip.picked ? Theme.withAlpha(Theme.kalimorGold, 0.15)
                             : Theme.withAlpha(Theme.colors.surfaceHigh, 0.4)
        border.width: chip.picked ? 1.4 : 1
        border.color: chip.picked ? Theme.withAlpha(Theme.kalimorGold, 0.6) : Theme.colors.line
        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
    }
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()
    FocusFrame {}
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
