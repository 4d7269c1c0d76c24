pragma ComponentBehavior: Bound
import QtQuick
import Kalimor

// "Maschinell übersetzt": a small gold pill after the title.
Rectangle {
    id: badge

    objectName: "mtBadge"
    implicitWidth: badgeRow.implicitWidth + 14
    implicitHeight: badgeRow.implicitHeight + 4
    radius: 20
    color: Theme.withAlpha(Theme.kalimorGold, 0.14)
    border.color: Theme.withAlpha(Theme.kalimorGold, 0.5)

    Row {
        id: badgeRow

        anchors.centerIn: parent
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "translate"
            size: 11
            color: Theme.kalimorGold
        }

        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: Strings.tafsirMachineTranslated
            font: Theme.withWeightAndSpacing(Qt.font({ family: Theme.text.labelSmall.font.family, pointSize: Theme.pointSize(9.5) }),
                                             800, 0.2)
            color: Theme.kalimorGold
        }
    }

    HoverHandler { id: badgeHover }

    AppToolTip {
        text: Strings.tafsirMachineTranslatedTooltip
        visible: badgeHover.hovered
    }
}
