import QtQuick
import Kalimor

// One item's piece of the sheet of paper a library reader shows: the paper
// runs down the middle, at most 856 wide with 32 free on each side, closed at
// the first and the last item; the pieces join without a seam. The reader
// says what the item shows on it (`body`).
Item {
    id: sheet

    property bool isFirst: false
    property bool isLast: false
    property alias body: body.sourceComponent

    implicitHeight: paper.y + paper.height + (sheet.isLast ? 60 : 0)

    Rectangle {
        id: paper

        x: (sheet.width - width) / 2
        y: sheet.isFirst ? 24 : 0
        width: Math.max(0, Math.min(856, sheet.width - 64))
        height: body.y + body.height + (sheet.isLast ? 46 : 0)
        color: Theme.paper

        Rectangle { width: 1; height: parent.height; color: Theme.roles.divider }
        Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.roles.divider }
        Rectangle { visible: sheet.isFirst; width: parent.width; height: 1; color: Theme.roles.divider }
        Rectangle { visible: sheet.isLast; y: parent.height - 1; width: parent.width; height: 1; color: Theme.roles.divider }

        Loader {
            id: body

            x: 48
            y: sheet.isFirst ? 30 : 0
            width: Math.max(0, parent.width - 96)
            height: item ? item.implicitHeight : 0
        }
    }
}
