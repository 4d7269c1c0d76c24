pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalimor

// One step: centred, scrollable, at most 440 wide, inset 40 / 32, and
// moved down by `slide` of its height while it comes or goes. A focus
// scope, so that the field marked `focus` takes the keyboard when the
// step becomes current.
FocusScope {
    id: frame
    default property alias content: column.data
    property real slide: 0

    transform: Translate { y: frame.slide * frame.height }

    FocusScroller { flickable: flick }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 64)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(440, flick.width - 80)
            x: (flick.width - width) / 2
            y: Math.max(32, (flick.contentHeight - implicitHeight) / 2)
            spacing: 0
        }
    }
}
