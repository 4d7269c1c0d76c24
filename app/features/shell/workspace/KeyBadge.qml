import QtQuick
import Kalimor

// A small key cap ("Ctrl K", "Esc").
Rectangle {
    id: badge

    property string text

    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 4
    radius: 5
    color: Qt.alpha(Theme.roles.surface, 0.6)
    border.width: 1
    border.color: Theme.roles.divider

    PlainText {
        id: label
        anchors.centerIn: parent
        text: badge.text
        font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Theme.text.labelSmall.font.weight, 0.5)
        color: Theme.colors.textMuted
    }
}
