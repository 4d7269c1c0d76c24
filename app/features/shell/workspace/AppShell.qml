import QtQuick
import Kalimor
import Kalimor.Reading
import Kalimor.Shell

// The workspace: the top bar over the library pane, the centre (the tab area)
// and the context panel. Wide windows dock the side regions with resize
// handles; narrower ones show them as drawers over a scrim. Reading mode
// leaves only the centre and a chip to come back.
Rectangle {
    id: shell

    readonly property shellLayout geometry: ShellGeometry.layout(width, Panes.leftPaneWidth, Panes.rightPaneWidth,
                                                                 Panes.leftPaneCollapsed, Panes.contextCollapsed,
                                                                 Panes.leftDrawerOpen, Panes.rightDrawerOpen,
                                                                 Panes.zenMode)
    readonly property color paneColor: ShellGeometry.paneColor(Theme.isDark)
    readonly property ToastHostState toast: toasts.toast

    color: Theme.colors.background
    focus: true

    // The command palette and the shortcut help open from the top bar and
    // their keys; they come with their own dialogs.
    function openPalette() {
        // One palette at a time: Ctrl+K while it has the focus does nothing.
        if (shell.Window.activeFocusItem && shell.Window.activeFocusItem.objectName === "paletteField")
            return
        // Made for this opening and gone after it, so nothing survives to the next.
        const palette = Qt.createQmlObject("import Kalimor.Shell\nCommandPalette {}", shell, "CommandPalette")
        commands.disposeWhenClosed(palette)
        palette.open()
    }
    function openShortcutHelp() { ShortcutsHelp.show(shell) }
    function openSettings() { AppSettings.show(shell) }

    function openNavigator() {
        if (Tabs.activeKind !== "quran" || commands.typing(shell.Window.activeFocusItem))
            return
        const screen = tabArea.activeScreen()
        if (screen && screen.openNavigator)
            screen.openNavigator()
    }

    // The shell's keys reach it again once a dialog has closed or a click
    // has left a text field.
    KeyboardHome { item: shell }

    ShellCommands {
        id: commands
        context: ScreenContext
        toast: shell.toast
    }

    // Plain keys, after the focused view had its turn: the arrows step
    // through the verses of the Quran tab, H highlights and N takes a note.
    Keys.onPressed: event => {
        const focus = shell.Window.activeFocusItem
        if (commands.typing(focus))
            return
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_Right:
            commands.moveAyah(event.key === Qt.Key_Right ? 1 : -1, focus)
            event.accepted = true
            break
        case Qt.Key_H:
            event.accepted = commands.toggleHighlight()
            break
        case Qt.Key_N: {
            const verse = commands.selectedVerse()
            if (verse.surah !== undefined) {
                QuickNote.show(shell, verse.surah, verse.ayah)
                event.accepted = true
            }
            break
        }
        }
    }

    Shortcut { sequences: ["Ctrl+K"]; onActivated: shell.openPalette() }
    Shortcut { sequences: ["Ctrl+G"]; onActivated: shell.openNavigator() }
    Shortcut { sequences: ["Ctrl+=", "Ctrl++"]; autoRepeat: true; onActivated: commands.zoom(0.1) }
    Shortcut { sequences: ["Ctrl+-"]; autoRepeat: true; onActivated: commands.zoom(-0.1) }
    Shortcut { sequences: ["Ctrl+0"]; onActivated: commands.zoom(0) }
    Shortcut { sequences: ["F1"]; onActivated: shell.openShortcutHelp() }
    Shortcut { sequences: ["Ctrl+C"]; onActivated: commands.copyVerse(shell.Window.activeFocusItem) }
    Shortcut {
        sequences: ["Esc"]
        onActivated: {
            if (commands.escape(shell.Window.activeFocusItem) === "leaveTextField")
                shell.forceActiveFocus()
        }
    }

    Component.onCompleted: shell.forceActiveFocus()

    Column {
        anchors.fill: parent

        TopBar {
            id: topBar
            objectName: "topBar"
            visible: shell.geometry.topBar
            width: shell.width
            height: visible ? implicitHeight : 0
            windowWidth: shell.width
            z: 2
            onPaletteRequested: shell.openPalette()
            onShortcutHelpRequested: shell.openShortcutHelp()
            onSettingsRequested: shell.openSettings()
        }

        Row {
            width: shell.width
            height: shell.height - topBar.height

            Rectangle {
                objectName: "libraryPane"
                visible: shell.geometry.libraryDocked
                width: visible ? Panes.leftPaneWidth : 0
                height: parent.height
                color: shell.paneColor
                Loader {
                    anchors.fill: parent
                    active: parent.visible
                    sourceComponent: libraryContent
                }
            }
            DragHandle {
                visible: shell.geometry.libraryDocked
                width: visible ? 5 : 0
                height: parent.height
                onDragged: dx => Panes.leftPaneWidth = ShellGeometry.dragLeft(Panes.leftPaneWidth, dx)
            }

            Item {
                id: centre
                width: parent.width - (shell.geometry.libraryDocked ? Panes.leftPaneWidth + 5 : 0)
                       - (shell.geometry.panelDocked ? Panes.rightPaneWidth + 5 : 0)
                height: parent.height

                // The tab area, with the split columns beside it when there are any.
                SplitRow {
                    objectName: "splitRow"
                    anchors.fill: parent
                    toast: shell.toast

                    TabArea {
                        id: tabArea
                        objectName: "tabArea"
                        anchors.fill: parent
                        toast: shell.toast
                        trailingMargin: ShellGeometry.stripTrailingMargin(shell.geometry.exitChip, readingModeChip.width)
                    }
                }

                // The marking tool at the pointer, over the strip and every column.
                PenCursor {
                    objectName: "penCursor"
                    anchors.fill: parent
                    z: 100
                }
            }

            DragHandle {
                visible: shell.geometry.panelDocked
                width: visible ? 5 : 0
                height: parent.height
                onDragged: dx => Panes.rightPaneWidth = ShellGeometry.dragRight(Panes.rightPaneWidth, dx)
            }
            Rectangle {
                objectName: "contextPane"
                visible: shell.geometry.panelDocked
                width: visible ? Panes.rightPaneWidth : 0
                height: parent.height
                color: Theme.roles.surface
                Rectangle { width: 1; height: parent.height; color: Theme.roles.divider; z: 1 }
                Loader {
                    anchors.fill: parent
                    active: parent.visible
                    sourceComponent: panelContent
                }
            }
        }
    }

    // The way out of reading mode.
    Rectangle {
        id: readingModeChip
        objectName: "readingModeChip"
        visible: shell.geometry.exitChip
        anchors.top: parent.top
        anchors.topMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: ShellGeometry.exitChipRight()
        z: 3
        width: chipRow.implicitWidth + 24
        height: 36
        radius: 20
        color: Qt.alpha(Theme.roles.surface, 0.92)
        border.width: 1
        border.color: Theme.roles.divider

        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 8
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "close_fullscreen"; size: 14; color: Theme.colors.text }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.leaveReadingMode
                font: Theme.text.labelLarge.font
                color: Theme.colors.text
            }
            KeyBadge { anchors.verticalCenter: parent.verticalCenter; text: Strings.escKey }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: Panes.zenMode = false }
        Accessible.role: Accessible.Button
        Accessible.name: Strings.leaveReadingMode
    }

    PaneOverlay {
        objectName: "libraryOverlay"
        anchors.fill: parent
        z: 4
        visible: shell.geometry.libraryOverlay
        fromLeft: true
        drawerWidth: shell.geometry.libraryOverlayWidth
        drawerColor: shell.paneColor
        onCloseRequested: Panes.leftDrawerOpen = false
        Loader {
            anchors.fill: parent
            active: shell.geometry.libraryOverlay
            sourceComponent: libraryContent
        }
    }

    PaneOverlay {
        objectName: "panelOverlay"
        anchors.fill: parent
        z: 5
        visible: shell.geometry.panelOverlay
        fromLeft: false
        drawerWidth: shell.geometry.panelOverlayWidth
        drawerColor: Theme.roles.surface
        onCloseRequested: Panes.rightDrawerOpen = false
        Rectangle { width: 1; height: parent.height; color: Theme.roles.divider; z: 1 }
        Loader {
            anchors.fill: parent
            active: shell.geometry.panelOverlay
            sourceComponent: panelContent
        }
    }

    // The library tree and the context panel come with their own screens.
    Component {
        id: libraryContent
        LibraryTree {}
    }
    Component {
        id: panelContent
        ContextPanel { toast: shell.toast }
    }

    ToastHost {
        id: toasts
        objectName: "toasts"
        anchors.fill: parent
        z: 10
    }
}
