import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor

// The table of a hadith collection's divisions: one entry per division, the
// current one bold and tinted, kept in view as the reading moves on.
Rectangle {
    id: table

    property alias model: tableList.model
    // The row the list follows, and the division marked as current.
    property alias currentRow: tableList.currentIndex
    property int currentDivision: -1
    property color categoryColor: Theme.roles.primary

    signal divisionChosen(int row)

    width: 280
    color: Theme.roles.surface

    ListView {
        id: tableList

        anchors.fill: parent
        anchors.rightMargin: 1
        clip: true
        topMargin: 12
        bottomMargin: 12
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 200
        B.ScrollBar.vertical: B.ScrollBar {}
        delegate: DivisionEntry { width: ListView.view.width }
    }

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.roles.divider
    }

    // One entry of the table of divisions; the current one is bold and tinted.
    component DivisionEntry: Item {
        id: entry

        required property int index
        required property string number
        required property string name
        readonly property bool current: entry.index === table.currentDivision

        objectName: "divisionEntry"
        implicitHeight: entryRow.implicitHeight + 16

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            radius: 8
            color: entry.current ? Theme.withAlpha(table.categoryColor, 0.13)
                                 : entryArea.containsMouse ? Theme.roles.hover : "transparent"

            Behavior on color {
                ColorAnimation { duration: 200 }
            }
        }

        RowLayout {
            id: entryRow

            anchors.verticalCenter: parent.verticalCenter
            x: 20
            width: parent.width - 40
            spacing: 10

            PlainText {
                Layout.alignment: Qt.AlignTop
                text: entry.number
                font: Theme.text.labelMedium.font
                color: entry.current ? table.categoryColor : Theme.colors.textMuted
            }

            PlainText {
                Layout.fillWidth: true
                text: entry.name
                font: Theme.withWeight(Theme.text.bodyMedium.font, entry.current ? Font.Bold : Font.Normal)
                color: Theme.text.bodyMedium.color
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        MouseArea {
            id: entryArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: table.divisionChosen(entry.index)
        }
    }
}
