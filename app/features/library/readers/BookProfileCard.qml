import QtQuick
import QtQuick.Layouts
import Kalimor

// A profile in the book: a card with a soft shadow, its title bar in the
// category's tint and one row per fact.
Item {
    id: profileCard

    property var rows: []
    property color categoryColor: Theme.roles.primary

    implicitHeight: card.height + 34

    Item {
        id: card

        objectName: "profileCard"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(760, parent.width)
        height: titleBar.height + rowColumn.implicitHeight + 16

        // A soft shadow: a few widening rings of faint black, falling below.
        Repeater {
            model: 5

            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -2 * index
                anchors.topMargin: 4 - 2 * index
                anchors.bottomMargin: -10 - 2 * index
                radius: 18 + 2 * index
                color: Qt.rgba(0, 0, 0, 0.036)
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.roles.surface
            border.width: 1
            border.color: Theme.withAlpha(profileCard.categoryColor, 0.22)
        }

        // The title bar: rounded at the top only.
        Item {
            id: titleBar

            width: parent.width
            height: titleRow.implicitHeight + 26
            clip: true

            Rectangle {
                width: parent.width
                height: parent.height + 18
                radius: 18
                color: Theme.withAlpha(profileCard.categoryColor, 0.12)
            }

            RowLayout {
                id: titleRow

                anchors.verticalCenter: parent.verticalCenter
                x: 20
                width: parent.width - 40
                spacing: 9

                Icon {
                    name: "badge"
                    filled: false
                    size: 16
                    color: profileCard.categoryColor
                }
                PlainText {
                    objectName: "profileTitle"
                    Layout.fillWidth: true
                    text: Strings.profileCard
                    font: Theme.withWeightAndSpacing(Theme.text.labelMedium.font, Font.ExtraBold, 1.6)
                    color: profileCard.categoryColor
                }
            }
        }

        Column {
            id: rowColumn

            x: 20
            y: titleBar.height + 6
            width: parent.width - 40

            Repeater {
                model: profileCard.rows

                BookProfileRow {
                    required property var modelData
                    width: rowColumn.width
                    label: modelData.label
                    valueAr: modelData.valueAr
                    valueDe: modelData.valueDe
                    divider: modelData.divider
                }
            }
        }
    }
}
