pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalimor
import Kalimor.Shell

// The command palette: a modal panel above the middle of the window with a
// field, the grouped hits for its text and a footer with key hints and the
// count. Its whole interface is `open()` (and `close()`); each opening starts
// with an empty field. Running a hit goes through CommandPaletteState, which
// asks the panel to close before the hit's action runs.
B.Popup {
    id: palette

    readonly property CommandPaletteState controller: paletteState
    readonly property int edge: 24
    // 0 while closed, 1 when open: the panel's fade and its 12 px descent.
    property real shown: 0

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    // Vertical alignment -0.45: 27.5 % of the free height above the panel.
    y: parent ? Math.round(edge + Math.max(0, parent.height - 2 * edge - height) * 0.275) : 0
    width: parent ? Math.min(580, parent.width - 2 * edge) : 580
    height: Math.min(460, implicitContentHeight, parent ? parent.height - 2 * edge : 460)
    padding: 0
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    onAboutToShow: {
        paletteState.reset()
        field.text = ""
        field.forceActiveFocus()
    }
    onOpened: field.forceActiveFocus()

    CommandPaletteState {
        id: paletteState
        context: ScreenContext
        onCloseRequested: palette.close()
    }

    // The frame that paints a typed letter can start before the event loop
    // comes back to the keystroke's list; it is made first, so that the
    // letter and its list appear in one frame, not a frame apart.
    Connections {
        target: palette.visible ? hitList.Window.window : null
        function onAfterAnimating() { paletteState.flush() }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
        opacity: palette.shown
        Accessible.role: Accessible.Pane
        Accessible.name: Strings.paletteTitle
    }

    enter: Transition {
        NumberAnimation { property: "shown"; from: 0; to: 1; duration: 160; easing.type: Easing.OutQuart }
    }
    exit: Transition {
        NumberAnimation { property: "shown"; from: 1; to: 0; duration: 160; easing.type: Easing.OutQuart }
    }

    background: Item {
        opacity: palette.shown
        transform: Translate { y: -12 * (1 - palette.shown) }

        // A soft shadow: a few widening rings of faint black, falling below.
        Repeater {
            model: 6

            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -2 * index
                anchors.topMargin: 8 - 2 * index
                anchors.bottomMargin: -10 - 3 * index
                radius: 18 + 2 * index
                color: Qt.rgba(0, 0, 0, Theme.isDark ? 0.07 : 0.025)
            }
        }
        // The body again without its round corners, as a cross of two
        // plain rectangles in the same colour. The software renderer takes
        // only such a rectangle for opaque and leaves out whatever lies
        // below it: a keystroke then repaints the changed rows alone, not
        // the workspace, the dim and the shadow behind them as well. The
        // rounded body above paints over it pixel for pixel. Left out while
        // the panel fades, where it would show through the body and darken it.
        Rectangle {
            visible: palette.shown === 1
            anchors.fill: parent
            anchors.topMargin: 18
            anchors.bottomMargin: 18
            anchors.leftMargin: 1
            anchors.rightMargin: 1
            color: Theme.colors.surface
        }
        Rectangle {
            visible: palette.shown === 1
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: 1
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            color: Theme.colors.surface
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.colors.surface
            border.width: 1
            border.color: Theme.roles.divider
        }
    }

    component KeyCap: Rectangle {
        id: cap

        property string label

        implicitWidth: Math.max(capText.implicitWidth + 10, 18)
        implicitHeight: capText.implicitHeight + 4
        radius: 4
        color: Theme.colors.surfaceHigh
        border.width: 1
        border.color: Theme.roles.divider

        PlainText {
            id: capText
            anchors.centerIn: parent
            text: cap.label
            font: Qt.font({ family: Theme.text.labelSmall.font.family, pointSize: Theme.pointSize(9.5),
                            letterSpacing: 0.5 })
            color: Theme.colors.textMuted
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        opacity: palette.shown
        transform: Translate { y: -12 * (1 - palette.shown) }
        Accessible.role: Accessible.Dialog
        Accessible.name: Strings.paletteTitle

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 58
            Layout.leftMargin: 20
            Layout.rightMargin: 16
            spacing: 12

            Icon {
                name: "search"
                size: 20
                color: Theme.colors.textMuted
            }

            B.TextField {
                id: field

                objectName: "paletteField"
                Layout.fillWidth: true
                leftPadding: 0
                rightPadding: 0
                font: Theme.text.titleMedium.font
                color: Theme.colors.text
                placeholderText: Strings.paletteHint
                placeholderTextColor: Qt.alpha(Theme.colors.textMuted, 0.6)
                selectionColor: Theme.roles.primaryContainer
                selectedTextColor: Theme.colors.text
                background: null
                onTextEdited: paletteState.text = text
                // The one key path: Up, Down and Enter are taken here, before
                // the field sees them, so its own Enter never runs a second hit.
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Down) {
                        paletteState.moveDown()
                        event.accepted = true
                    } else if (event.key === Qt.Key_Up) {
                        paletteState.moveUp()
                        event.accepted = true
                    } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        paletteState.runSelected()
                        event.accepted = true
                    }
                }
            }

            KeyCap {
                label: Strings.paletteEsc
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.roles.divider
        }

        PlainText {
            objectName: "paletteNoHits"
            visible: hitList.count === 0
            Layout.fillWidth: true
            Layout.topMargin: 40
            Layout.bottomMargin: 40
            horizontalAlignment: Text.AlignHCenter
            text: Strings.paletteNoHits
            font: Theme.text.bodyMedium.font
            color: Theme.colors.textMuted
        }

        ListView {
            id: hitList

            objectName: "paletteList"
            visible: count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            Layout.preferredHeight: contentHeight + topMargin + bottomMargin
            topMargin: 6
            bottomMargin: 6
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: paletteState.rows
            B.ScrollBar.vertical: B.ScrollBar {}

            Connections {
                target: paletteState
                function onSelectedRowChanged() {
                    if (paletteState.selectedRow >= 0)
                        hitList.positionViewAtIndex(paletteState.selectedRow, ListView.Contain)
                }
            }

            delegate: Item {
                id: row

                required property bool isHeader
                required property string label
                required property int hitIndex
                required property string icon
                required property string title
                required property string caption
                required property color tint
                readonly property bool selected: !isHeader && hitIndex === paletteState.selectedIndex

                width: ListView.view.width
                height: isHeader ? 30 : 48

                PlainText {
                    visible: row.isHeader
                    anchors.left: parent.left
                    anchors.leftMargin: 22
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    text: row.label
                    font: Qt.font({ family: Theme.text.labelSmall.font.family, pointSize: Theme.pointSize(10),
                                    weight: Font.Bold, letterSpacing: 1.1 })
                    color: Qt.alpha(Theme.colors.textMuted, 0.7)
                }

                Rectangle {
                    visible: !row.isHeader
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    anchors.topMargin: 1
                    anchors.bottomMargin: 1
                    radius: 8
                    color: row.selected ? Qt.alpha(row.tint, 0.14) : "transparent"

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 12
                        spacing: 12

                        Rectangle {
                            Layout.preferredWidth: 30
                            Layout.preferredHeight: 30
                            radius: 8
                            color: Qt.alpha(row.tint, row.selected ? 0.22 : 0.12)

                            Icon {
                                anchors.centerIn: parent
                                name: row.icon
                                size: 15
                                color: row.tint
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1

                            PlainText {
                                Layout.fillWidth: true
                                text: row.title
                                maximumLineCount: 1
                                elide: Text.ElideRight
                                font: Theme.withWeight(Theme.text.bodyMedium.font, Font.DemiBold)
                                color: Theme.colors.text
                            }
                            PlainText {
                                Layout.fillWidth: true
                                text: row.caption
                                maximumLineCount: 1
                                elide: Text.ElideRight
                                font: Theme.text.labelSmall.font
                                color: Theme.colors.textMuted
                            }
                        }

                        Icon {
                            visible: row.selected
                            name: "keyboard_return"
                            size: 16
                            color: Theme.colors.textMuted
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onEntered: paletteState.hover(row.hitIndex, mapToItem(null, mouseX, mouseY))
                        onPositionChanged: (mouse) => paletteState.hover(row.hitIndex, mapToItem(null, mouse.x, mouse.y))
                        onClicked: paletteState.activate(row.hitIndex)
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.roles.divider
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 6

            KeyCap { label: "↑" }
            KeyCap { label: "↓" }
            PlainText {
                Layout.rightMargin: 10
                text: Strings.paletteNavigate
                font: Theme.text.labelSmall.font
                color: Theme.colors.textMuted
            }
            KeyCap { label: "↵" }
            PlainText {
                text: Strings.paletteOpen
                font: Theme.text.labelSmall.font
                color: Theme.colors.textMuted
            }
            Item { Layout.fillWidth: true }
            PlainText {
                objectName: "paletteCount"
                text: paletteState.countLabel
                font: Theme.text.labelSmall.font
                color: Theme.colors.textMuted
            }
        }
    }
}
