pragma ComponentBehavior: Bound
import QtQuick
import Kalimor

// One dot per step under the column; the current one is wide and gold.
Row {
    property int current: 0
    Repeater {
        model: 4
        Item {
            required property int index
            width: dot.width + 8
            height: 7
            Rectangle {
                id: dot
                x: 4
                width: parent.index === current ? 22 : 7
                height: 7
                radius: 4
                color: parent.index === current ? Theme.kalimorGold
                       : Theme.withAlpha(Theme.colors.textMuted, 0.35)
                Behavior on width { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
                Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
            }
        }
    }
}
