pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Shell

// The centre of the workspace: the main tab area, then each split column
// behind a divider, left to right, sized by their shares. The tab area is
// the one the shell declares (it becomes this row's first column and stays
// there), so opening the first split column or closing the last one never
// rebuilds it and its screens. Without split columns it fills the row alone.
// When a column would be too narrow, every column takes the minimum width and
// the row scrolls sideways.
Item {
    id: row

    property ToastHostState toast: null
    // The main column's content: the shell's tab area.
    default property alias mainColumn: mainSlot.data
    readonly property var layout: SplitGeometry.layout(width, SplitColumns.count, SplitColumns.flex)
    readonly property bool scrolling: layout.scrolling

    // Split columns resolve their screens on their own: a column is a second,
    // independent view of its tab.
    TabContentTable {
        id: contentTable
        context: ScreenContext
    }

    Flickable {
        id: scroller
        objectName: "splitScroller"
        anchors.fill: parent
        contentWidth: row.layout.contentWidth
        contentHeight: height
        clip: row.scrolling
        // Dragging would fight the screens' own drags; the bar and a sideways
        // wheel scroll the row.
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        onContentWidthChanged: returnToBounds()

        // A column opened while the row scrolls lies beyond its right edge,
        // its tools with it: show the new column whole, as the strip shows a
        // new tab. Closing a column leaves the place alone.
        property int knownColumns: 0
        Component.onCompleted: knownColumns = SplitColumns.count
        function revealLast() {
            scroller.contentX = SplitGeometry.revealed(row.width, SplitColumns.count, SplitColumns.flex,
                                                       SplitColumns.count, scroller.contentX, scroller.width)
        }
        Connections {
            target: SplitColumns
            function onColumnsChanged() {
                if (SplitColumns.count > scroller.knownColumns)
                    Qt.callLater(scroller.revealLast)
                scroller.knownColumns = SplitColumns.count
            }
        }

        B.ScrollBar.horizontal: B.ScrollBar {
            objectName: "splitScrollBar"
            // The scrolling layout can still fit a wide row: nothing to scroll then.
            policy: row.scrolling && scroller.contentWidth > scroller.width ? B.ScrollBar.AlwaysOn
                                                                            : B.ScrollBar.AlwaysOff
            z: 5
        }

        Row {
            height: scroller.height

            Item {
                id: mainSlot
                objectName: "splitMainColumn"
                width: row.layout.widths[0] ?? 0
                height: parent.height
            }

            Repeater {
                model: SplitColumns.model
                // One split column with the divider on its left: a header with the tab's
                // title and the close button over the tab's own screen. The tab is the
                // one the column opened with; later changes of the strip's entry do not
                // reach it.
                delegate: Item {
                    id: pane

                    required property int index
                    required property string tabId
                    required property string kind
                    required property string title
                    required property int surah
                    required property int bookId
                    required property string query
                    required property string tafsirKey
                    required property string rootBw

                    objectName: "splitPane:" + index
                    width: (row.layout.widths[index + 1] ?? 0) + 5
                    height: scroller.height

                    DragHandle {
                        objectName: "splitDivider:" + pane.index
                        width: 5
                        height: parent.height
                        onDragged: dx => SplitColumns.flex = SplitGeometry.drag(row.width, SplitColumns.count,
                                                                                SplitColumns.flex, pane.index, dx)
                    }

                    Item {
                        x: 5
                        width: parent.width - 5
                        height: parent.height

                        Rectangle {
                            id: header
                            objectName: "splitHeader:" + pane.index
                            width: parent.width
                            height: 34
                            color: Theme.roles.surface

                            Icon {
                                id: splitIcon
                                x: 12
                                anchors.verticalCenter: parent.verticalCenter
                                name: "vertical_split"
                                size: 16
                                color: Theme.roles.primary
                            }
                            PlainText {
                                objectName: "splitTitle"
                                anchors.left: splitIcon.right
                                anchors.leftMargin: 8
                                anchors.right: closeButton.left
                                anchors.rightMargin: 6
                                anchors.verticalCenter: parent.verticalCenter
                                text: pane.title
                                elide: Text.ElideRight
                                font: Theme.withWeight(Theme.text.labelLarge.font, 600)
                                color: Theme.colors.text
                            }
                            IconButton {
                                id: closeButton
                                objectName: "splitClose"
                                anchors.right: parent.right
                                anchors.rightMargin: 5
                                anchors.verticalCenter: parent.verticalCenter
                                name: "close"
                                size: 26
                                iconSize: 16
                                iconColor: Theme.colors.textMuted
                                tooltip: Strings.closeSplit
                                onClicked: SplitColumns.remove(pane.index)
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: Theme.roles.divider
                            }
                        }

                        TabContent {
                            objectName: "split-" + pane.tabId
                            anchors.top: header.bottom
                            width: parent.width
                            height: parent.height - header.height
                            table: contentTable
                            toast: row.toast
                            tabId: pane.tabId
                            kind: pane.kind
                            surah: pane.surah
                            bookId: pane.bookId
                            query: pane.query
                            tafsirKey: pane.tafsirKey
                            rootBw: pane.rootBw
                        }

                        // The pane's edge, over its header and screen alike.
                        Rectangle {
                            width: 1
                            height: parent.height
                            color: Theme.roles.divider
                            z: 1
                        }
                    }
                }
            }
        }

        WheelHandler {
            orientation: Qt.Horizontal
            enabled: row.scrolling
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => scroller.contentX = SplitGeometry.scrolled(scroller.contentX, event.angleDelta.x / 2,
                                                                          scroller.contentWidth, scroller.width)
        }
    }
}
