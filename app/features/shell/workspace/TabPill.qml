import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Shell

// One entry of the tab strip: the kind icon, the title and, on unpinned
// tabs, the close button (shown while active or under the pointer).
Item {
    id: pill

    objectName: "tabPill"

    required property string tabId
    required property string kind
    required property string title
    required property bool pinned
    required property bool active

    signal activated()
    signal closeRequested()
    signal menuRequested(point at)
    // A drag of the tab, in scene coordinates.
    signal dragMoved(point scenePos)
    signal dragEnded(point scenePos)

    readonly property bool hovered: hover.hovered
    readonly property color kindColor: pill.kind === "tafsir" ? Theme.categoryColor("tafsir")
                                       : pill.active ? Theme.roles.primary : Theme.colors.textMuted

    implicitWidth: Math.min(200, 20 + 15 + 7 + label.implicitWidth + (pinned ? 0 : 7 + 19))
    implicitHeight: 32

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: pill.active ? Qt.alpha(Theme.roles.primary, Theme.isDark ? 0.15 : 0.12)
                           : pill.hovered ? Qt.alpha(Theme.colors.text, 0.05) : "transparent"
        Behavior on color { ColorAnimation { duration: 160 } }
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        width: pill.width - 20
        spacing: 7

        Icon {
            id: kindGlyph
            anchors.verticalCenter: parent.verticalCenter
            name: ShellGeometry.kindIconName(pill.kind)
            filled: ShellGeometry.kindIconFilled(pill.kind)
            size: 15
            color: pill.kindColor
        }

        PlainText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - kindGlyph.width - row.spacing
                            - (closeButton.visible ? closeButton.width + row.spacing : 0))
            text: pill.title
            elide: Text.ElideRight
            font: Theme.withWeight(Theme.text.labelLarge.font, pill.active ? 700 : 500)
            color: Theme.colors.text
            opacity: pill.active ? 1 : 0.78
        }

        Item {
            id: closeButton
            anchors.verticalCenter: parent.verticalCenter
            visible: !pill.pinned
            width: 19
            height: 19
            readonly property bool shown: pill.active || pill.hovered
            opacity: shown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 160 } }

            Rectangle {
                anchors.fill: parent
                radius: 5
                color: closeHover.hovered && closeButton.shown ? Qt.alpha(Theme.colors.text, 0.08) : "transparent"
            }
            Icon {
                anchors.centerIn: parent
                name: "close"
                size: 13
                color: closeHover.hovered ? Theme.colors.text : Theme.colors.textMuted
            }
            HoverHandler {
                id: closeHover
                enabled: closeButton.shown
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                enabled: closeButton.shown
                onTapped: pill.closeRequested()
            }
        }
    }

    HoverHandler { id: hover }

    // Tabs are dragged only to the split zone; the entry itself stays.
    DragHandler {
        id: dragger
        target: null
        dragThreshold: 6
        onCentroidChanged: if (active) pill.dragMoved(centroid.scenePosition)
        onActiveChanged: if (!active) pill.dragEnded(centroid.scenePosition)
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: pill.activated()
    }
    TapHandler {
        acceptedButtons: Qt.MiddleButton
        onPressedChanged: if (pressed && !pill.pinned) pill.closeRequested()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onPressedChanged: if (pressed) pill.menuRequested(pill.mapToItem(null, point.position.x, point.position.y))
    }

    Accessible.role: Accessible.PageTab
    Accessible.name: pill.title
}
