pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalimor

// The step's main action in gold, across the column; busy, it shows
// a spinner and takes no clicks.
AbstractButton {
    id: button
    property bool busy: false
    Layout.fillWidth: true
    enabled: !busy
    Accessible.name: text
    implicitHeight: label.implicitHeight + 30
    background: Rectangle {
        radius: 12
        color: button.busy ? Theme.withAlpha(Theme.kalimorGold, 0.6) : Theme.kalimorGold
    }
    contentItem: Item {
        Text {
            id: label
            anchors.centerIn: parent
            visible: !button.busy
            text: button.text
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: Theme.onGold
        }
        BusyIndicator {
            anchors.centerIn: parent
            visible: button.busy
            running: button.busy
            implicitWidth: 18
            implicitHeight: 18
        }
    }
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    FocusFrame { radius: 14 }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
