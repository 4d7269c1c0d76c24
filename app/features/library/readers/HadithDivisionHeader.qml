import QtQuick
import Kalimor

// A division's header: the ornament (not above the first), its name and
// a short bar in the category colour.
Item {
    id: division

    property string name
    property bool isFirst: false
    property color categoryColor: Theme.roles.primary

    implicitHeight: divisionColumn.implicitHeight + (division.isFirst ? 6 : 48) + 22

    Column {
        id: divisionColumn

        y: division.isFirst ? 6 : 48
        width: parent.width
        spacing: 0

        OrnamentDivider {
            visible: !division.isFirst
            width: 150
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.withAlpha(division.categoryColor, 0.55)
        }

        Item { visible: !division.isFirst; width: 1; height: 22 }

        PlainText {
            objectName: "divisionTitle"
            width: parent.width
            text: division.name
            font: Qt.font({ family: Theme.serifFontFamily, pointSize: Theme.pointSize(19), weight: Font.Bold })
            lineHeight: 1.4
            color: Theme.roles.onSurface
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 10 }

        Rectangle {
            width: 56
            height: 3
            radius: 2
            color: division.categoryColor
        }
    }
}
