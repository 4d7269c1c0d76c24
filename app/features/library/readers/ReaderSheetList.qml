import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Library

// The reading column of a library reader: its items as one list, driven by
// index through its scroll controller, which the reader's state is handed,
// and magnified without relayout up to four times.
ZoomableReader {
    id: column

    property alias listName: list.objectName
    property alias model: list.model
    // One item of the list, as a rule a ReaderSheet.
    property Component delegate
    // Moves the list to an item and reports which one is at the top; the
    // reader saves and restores its place through it.
    readonly property alias scroller: scroll

    maxScale: 4

    IndexScrollController {
        id: scroll
        view: list
    }

    ListView {
        id: list

        anchors.fill: parent
        clip: true
        delegate: column.delegate
        boundsBehavior: Flickable.StopAtBounds
        footer: Item {
            width: list.width
            height: 40
        }

        B.ScrollBar.vertical: B.ScrollBar {}
    }
}
