import QtQuick
import Kalimor

// A chip of the hero: a rosette, the German value and the Arabic one.
Rectangle {
    id: chip

    property color chipColor
    property string germanText
    property string arabicText

    objectName: "heroChip"
    implicitWidth: chipRow.implicitWidth + 20
    implicitHeight: 28
    radius: height / 2
    color: Theme.withAlpha(chip.chipColor, 0.12)
    border.width: 1
    border.color: Theme.withAlpha(chip.chipColor, 0.45)

    Row {
        id: chipRow

        anchors.centerIn: parent
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "workspace_premium"
            size: 13
            color: chip.chipColor
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.germanText
            font: Theme.text.labelMedium.font
            color: Theme.roles.onSurface
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.arabicText !== ""
            text: chip.arabicText
            font.family: Theme.arabicFontFamily
            font.pixelSize: 13
            color: chip.chipColor
        }
    }
}
