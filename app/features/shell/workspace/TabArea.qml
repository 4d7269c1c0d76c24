pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Shell

// The centre column: the 46 px tab strip over the screen of the active tab.
// A tab's screen is built when the tab is first shown, so a restored
// workspace builds only the active one; from then on it stays alive while
// another is shown (the tab list model reports row by row, so the Repeater
// keeps its delegates); only the shown one is visible and gets input. A tab
// dropped on the right edge of the content opens in a split column.
Item {
    id: area

    property ToastHostState toast: null
    // The right chevron's distance from the strip's right end: wider while
    // something lies over that end (the reading-mode chip), so the chevron
    // and the last tab stay clear of it.
    property real trailingMargin: 8
    readonly property color paneColor: ShellGeometry.paneColor(Theme.isDark)
    // The dragged tab while a drag is on, else "".
    property string dragTabId: ""
    property string dragTitle: ""
    property string dragKind: ""
    property point dragPos: Qt.point(0, 0)
    readonly property bool dragOverZone: dragTabId.length > 0 && dropZone.contains(dropZone.mapFromItem(null, dragPos))
    // The shown screen's position: the active tab, else the first.
    readonly property int shownIndex: Math.max(0, Math.min(Tabs.activeIndex, contentRepeater.count - 1))

    function scrollTabs(direction) {
        reveal.scrolledByHand()
        scrollAnimation.to = ShellGeometry.stripStep(strip.contentX, direction, strip.contentWidth, strip.width)
        scrollAnimation.restart()
    }

    // The screen of the shown tab, or null.
    function activeScreen() {
        const content = contentRepeater.itemAt(area.shownIndex)
        return content ? content.screenItem : null
    }

    function openMenu(tabId, pinned, at) {
        const menu = tabMenuSlot.ensure()
        menu.tabId = tabId
        menu.entries = ShellGeometry.tabMenu(pinned, SplitColumns.count)
        menu.popup(area.mapFromItem(null, at.x, at.y))
    }

    TabContentTable {
        id: contentTable
        context: ScreenContext
    }

    // The active entry's right edge at the list's right edge, once the entry
    // has its place and again while its place or size still changes.
    TabStripReveal {
        id: reveal
        activeId: Tabs.activeId
        contentX: strip.contentX
        contentWidth: strip.contentWidth
        viewWidth: strip.width
        onRevealRequested: offset => {
            scrollAnimation.to = offset
            scrollAnimation.restart()
        }
    }

    // The strip.
    Rectangle {
        id: stripBar
        width: area.width
        height: 46
        color: area.paneColor

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }

        Row {
            id: leading
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            BarIcon {
                objectName: "libraryButton"
                iconName: "shelves"
                tooltip: Strings.library
                onClicked: Tabs.openLibrary()
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 1
                height: 20
                color: Theme.roles.divider
            }
            BarIcon {
                iconName: "chevron_left"
                tooltip: Strings.tabsLeft
                onClicked: area.scrollTabs(-1)
            }
        }

        Flickable {
            id: strip
            objectName: "tabStrip"
            anchors.left: leading.right
            anchors.leftMargin: 4
            anchors.right: trailing.left
            anchors.rightMargin: 4
            height: parent.height - 1
            clip: true
            contentWidth: pillRow.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: false

            NumberAnimation {
                id: scrollAnimation
                target: strip
                property: "contentX"
                duration: 220
                easing.type: Easing.OutCubic
            }

            Row {
                id: pillRow
                height: strip.height
                spacing: 4

                Repeater {
                    id: pills
                    model: Tabs.model

                    delegate: TabPill {
                        id: pill
                        y: (pillRow.height - height) / 2
                        readonly property real rightEdge: pill.x + pill.width
                        onRightEdgeChanged: if (pill.active) reveal.placeEntry(pill.tabId, pill.rightEdge)
                        onActiveChanged: if (pill.active) reveal.placeEntry(pill.tabId, pill.rightEdge)
                        Component.onCompleted: if (pill.active) reveal.placeEntry(pill.tabId, pill.rightEdge)
                        onActivated: Tabs.activate(tabId)
                        onCloseRequested: Tabs.close(tabId)
                        onMenuRequested: at => area.openMenu(tabId, pinned, at)
                        onDragMoved: pos => {
                            area.dragTabId = tabId
                            area.dragTitle = ShellGeometry.dragTitle(title)
                            area.dragKind = kind
                            area.dragPos = pos
                        }
                        onDragEnded: pos => {
                            area.dragPos = pos
                            if (area.dragOverZone)
                                SplitColumns.add(tabId)
                            area.dragTabId = ""
                        }
                    }
                }
            }

            // A vertical wheel scrolls the strip sideways.
            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
                    const max = Math.max(0, strip.contentWidth - strip.width)
                    reveal.scrolledByHand()
                    scrollAnimation.stop()
                    strip.contentX = Math.max(0, Math.min(max, strip.contentX - delta / 2))
                }
            }
        }

        BarIcon {
            id: trailing
            objectName: "tabsRight"
            anchors.right: parent.right
            anchors.rightMargin: area.trailingMargin
            anchors.verticalCenter: parent.verticalCenter
            iconName: "chevron_right"
            tooltip: Strings.tabsRight
            onClicked: area.scrollTabs(1)
        }
    }

    // The screens, one per tab.
    Item {
        id: contentArea
        objectName: "tabContentArea"
        anchors.top: stripBar.bottom
        width: area.width
        height: area.height - stripBar.height

        Repeater {
            id: contentRepeater
            model: Tabs.model

            delegate: TabContent {
                required property int index
                // The model's flag rather than the shown index, which points at
                // a neighbour for a moment while a row comes or goes: a screen
                // built then would be built for nothing.
                required property bool active

                objectName: "tabContent:" + tabId
                width: contentArea.width
                height: contentArea.height
                table: contentTable
                toast: area.toast
                visible: index === area.shownIndex
                enabled: visible
                shown: active
            }
        }

        // The split drop zone: draws and takes nothing until a tab is dragged over it.
        Rectangle {
            id: dropZone
            anchors.right: parent.right
            width: 140
            height: parent.height
            color: Qt.alpha(Theme.roles.primary, area.dragOverZone ? 0.10 : 0)
            Behavior on color { ColorAnimation { duration: 160 } }

            Rectangle {
                width: 2
                height: parent.height
                color: Theme.roles.primary
                opacity: area.dragOverZone ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 160 } }
            }
            Icon {
                anchors.centerIn: parent
                name: "vertical_split"
                size: 28
                color: Theme.roles.primary
                opacity: area.dragOverZone ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 160 } }
            }
        }
    }

    // The drag image: its top left at the pointer, while that is over the window.
    Rectangle {
        objectName: "tabDragImage"
        visible: ShellGeometry.dragShown(area.dragTabId.length > 0, area.dragPos, area.Window.width, area.Window.height)
        readonly property point at: area.mapFromItem(null, area.dragPos.x, area.dragPos.y)
        x: at.x
        y: at.y
        z: 10
        width: dragRow.implicitWidth + 24
        height: 32
        radius: 9
        color: Theme.roles.surface
        border.width: 1
        border.color: Theme.roles.primary

        Row {
            id: dragRow
            anchors.centerIn: parent
            spacing: 7
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: ShellGeometry.kindIconName(area.dragKind)
                filled: ShellGeometry.kindIconFilled(area.dragKind)
                size: 15
                color: Theme.roles.primary
            }
            PlainText {
                objectName: "tabDragTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: area.dragTitle
                font: Theme.withWeight(Theme.text.labelLarge.font, 700)
                color: Theme.colors.text
            }
        }
    }

    PopupSlot {
        id: tabMenuSlot

        host: area
        component: Component {
            AppMenu {
                id: tabMenu

                property string tabId
                property var entries: []

                Instantiator {
                    model: tabMenu.entries
                    delegate: AppMenuItem {
                        required property string modelData
                        text: modelData === "split" ? Strings.splitRight
                              : modelData === "unsplit" ? Strings.closeSplit : Strings.close
                        onTriggered: {
                            if (modelData === "split")
                                SplitColumns.add(tabMenu.tabId)
                            else if (modelData === "unsplit")
                                SplitColumns.closeAll()
                            else
                                Tabs.close(tabMenu.tabId)
                        }
                    }
                    onObjectAdded: (index, object) => tabMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => tabMenu.removeItem(object)
                }
            }
        }
    }
}
