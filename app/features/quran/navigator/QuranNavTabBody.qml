pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Quran

// A scrolling body of one tab; its children stack in a column.
Flickable {
    id: body

    property int tab
    // The navigator's state, given by the navigator.
    property QuranNavState navState: null
    property int bodyPadding
    property real sidePadding: body.bodyPadding
    default property alias content: column.data

    anchors.fill: parent
    implicitHeight: contentHeight
    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    opacity: body.navState && body.navState.tab === body.tab ? 1 : 0
    visible: opacity > 0
    enabled: body.navState !== null && body.navState.tab === body.tab
    Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutQuart } }
    B.ScrollBar.vertical: B.ScrollBar {}

    Column {
        id: column

        x: body.sidePadding
        width: body.width - 2 * body.sidePadding
        topPadding: 16
        bottomPadding: body.bodyPadding
        spacing: 8
    }
}
