pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// A juz number in the juz tab; it lifts under the pointer.
B.AbstractButton {
    id: juz

    property int number

    width: 84
    height: 52
    hoverEnabled: true
    Accessible.name: Strings.juz + " " + juz.number

    background: Item {
        Rectangle {
            width: parent.width
            height: parent.height
            y: juz.hovered ? -3 : 0
            radius: 12
            color: juz.hovered ? Theme.colors.accentContainer
                               : Theme.withAlpha(Theme.colors.surfaceHigh, 0.5)
            border.color: juz.hovered ? Theme.withAlpha(Theme.colors.accent, 0.5)
                                      : Theme.roles.divider
            Behavior on y { NumberAnimation { duration: 160; easing.type: Easing.OutQuart } }
            Behavior on color { ColorAnimation { duration: 160 } }
            Behavior on border.color { ColorAnimation { duration: 160 } }
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: juz.hovered ? -3 : 0
            spacing: -2
            Behavior on anchors.verticalCenterOffset { NumberAnimation { duration: 160; easing.type: Easing.OutQuart } }

            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: juz.number
                font: Theme.withWeight(Theme.text.titleLarge.font, Font.ExtraBold)
                color: juz.hovered ? Theme.colors.accent : Theme.colors.text
                Behavior on color { ColorAnimation { duration: 160 } }
            }

            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Strings.juz
                font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.Normal, 0.3)
                color: Theme.colors.textMuted
            }
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
