import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalimor
import Kalimor.Reading

// A passage the reader can select and mark: the user's stored highlights,
// underlines, strike-throughs and notes of `docKey` are drawn over it; with
// a pen tool active, releasing the mouse over a selection marks it. A
// right-click opens the marking menu for the selection, or for the word
// under the pointer. The text is filled from C++ as plain text, never markup.
Item {
    id: root

    property string text
    property string docKey
    // Optional styled pieces in place of `text` (objects with text, font, color).
    property var segments: []
    property font font: Theme.text.bodyLarge.font
    property color color: Theme.roles.onSurface
    // Lines this many times the font's size apart; 0 keeps the font's own spacing.
    property real lineHeight: 0
    // What the line height adds below the last line.
    readonly property real trailingSpace: menuState.trailingSpace
    property int textDirection: Qt.LeftToRight
    // "start", "right" or "justify".
    property string textAlign: "start"
    // Where confirmations show; none shows nothing.
    property ToastHostState toast: null

    function openMenuAt(x, y) {
        menuState.secondaryPress(Qt.point(x, y))
        menuState.openMenu()
        const p = edit.mapToItem(T.Overlay.overlay, x, y)
        const o = menuState.menuPosition(p.x, p.y, T.Overlay.overlay.width, T.Overlay.overlay.height)
        root.openAt(menuLoader, o.x, o.y)
    }
    function openPalette(x, y) {
        root.openAt(paletteLoader, x, y)
    }
    function openAt(loader, x, y) {
        const popup = root.made(loader)
        popup.x = x
        popup.y = y
        popup.open()
    }
    // The menus and dialogs below are made the first time they are needed:
    // most passages never open one, and a list makes a passage per row.
    function made(loader) {
        loader.active = true
        return loader.item
    }

    // No implicit width: every passage is given its width, and reading the
    // text's would lay a long passage out a second time as one unbroken
    // line at each change.
    implicitHeight: edit.implicitHeight

    AnnotatedTextState {
        id: menuState

        context: ScreenContext
        text: root.text
        docKey: root.docKey
        segments: root.segments
        lineHeight: root.lineHeight
        font: root.font
        textDirection: root.textDirection
        textAlign: root.textAlign
        document: edit.textDocument
        toast: root.toast
        onSelectionGenChanged: edit.deselect()
        onNoteEditorRequested: (initialNote, snippet) => root.made(editorLoader).openFor(initialNote, snippet)
        onNoteViewRequested: (id, snippet, note) => root.made(noteViewLoader).openFor(id, snippet, note)
    }

    TextEdit {
        id: edit

        objectName: "markableText"
        width: root.width
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        font: root.font
        color: root.color
        horizontalAlignment: menuState.horizontalAlignment
        selectionColor: Theme.roles.primaryContainer
        selectedTextColor: root.color
        onSelectedTextChanged: menuState.selection = edit.selectedText
        onLinkActivated: link => menuState.activateLink(link)
        onWidthChanged: Qt.callLater(menuState.relayoutBars)

        // Underlines and strike-throughs: bars of their own colour and
        // thickness on every line a marking covers.
        Repeater {
            model: menuState.bars

            Rectangle {
                required property var modelData

                objectName: "markBar"
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                radius: height / 2
                color: modelData.color
            }
        }

        HoverHandler {
            cursorShape: edit.hoveredLink.length > 0 ? Qt.PointingHandCursor : menuState.toolCursor
        }

        // Watches the release without taking the press, so that selecting by
        // dragging stays the TextEdit's.
        PointHandler {
            acceptedButtons: Qt.LeftButton
            onActiveChanged: {
                if (!active)
                    menuState.pointerReleased()
            }
        }

        // The right button never reaches the TextEdit: it starts no selection.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onPressed: mouse => root.openMenuAt(mouse.x, mouse.y)
        }
    }

    component MenuRow: B.ItemDelegate {
        id: row

        property string iconName
        property string label
        property bool accent

        Layout.fillWidth: true
        leftPadding: 12
        rightPadding: 12
        topPadding: 8
        bottomPadding: 8
        hoverEnabled: true

        contentItem: RowLayout {
            spacing: 11

            Icon {
                name: row.iconName
                size: 16
                color: row.accent ? Theme.kalimorGold : Theme.colors.textMuted
            }

            PlainText {
                Layout.fillWidth: true
                text: row.label
                font: Theme.withWeight(Theme.text.bodyMedium.font, Font.Medium)
                lineHeight: 1.2
                elide: Text.ElideRight
            }
        }

        background: Rectangle {
            radius: 6
            color: row.hovered ? Theme.roles.hover : "transparent"
        }
    }

    component MenuDivider: Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitHeight: 1
        color: Theme.roles.divider
        opacity: 0.6
    }

    component Quote: Rectangle {
        property string snippet

        Layout.fillWidth: true
        implicitHeight: quoteText.implicitHeight + 16
        radius: 8
        color: Theme.withAlpha(Theme.kalimorGold, 0.10)

        PlainText {
            id: quoteText

            anchors.fill: parent
            anchors.margins: 8
            text: "„" + parent.snippet + "“"
            font: Theme.scriptFont(parent.snippet, Theme.text.bodySmall.font, true)
            horizontalAlignment: Theme.scriptAlignment(parent.snippet)
            color: Theme.colors.textMuted
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    // The buttons of the note popups: small and square, the filled one in
    // the primary colour.
    component NoteButton: DialogButton {
        leftPadding: 14
        rightPadding: 14
        topPadding: 7
        bottomPadding: 7
        minimumHeight: 0
        radius: 8
        labelFont: Theme.withWeight(Theme.text.labelLarge.font, Font.DemiBold)
        centresLabel: false
    }

    // The marking menu: a 240-wide panel kept inside the window; a press
    // anywhere outside it closes it.
    Loader {
        id: menuLoader
        active: false

        sourceComponent: B.Popup {
            id: menu

            objectName: "markingMenu"
            parent: T.Overlay.overlay
            width: 240
            padding: 6
            closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

            background: Rectangle {
                radius: 12
                color: Theme.roles.surface
                border.color: Theme.roles.outlineVariant

                SoftShadow {
                    z: -1
                    anchors.fill: parent
                    rings: 1
                    leftMargin: 0
                    rightMargin: 0
                    topMargin: 2
                    bottomMargin: -3
                    radius: 13
                    color: Theme.noteShadow
                }
            }

            contentItem: ColumnLayout {
                spacing: 0

                PlainText {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    visible: menuState.menuSnapshot.length > 0
                    text: "„" + menuState.menuSnapshot + "“"
                    font.family: Theme.text.bodySmall.font.family
                    font.pixelSize: Theme.text.bodySmall.font.pixelSize
                    font.italic: true
                    color: Theme.colors.textMuted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: root.textDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
                }

                MenuRow {
                    iconName: "content_copy"
                    label: Strings.copy
                    onClicked: {
                        menu.close()
                        menuState.copySnapshot()
                    }
                }

                MenuDivider {}

                MenuRow {
                    iconName: "brush"
                    label: Strings.markEllipsis
                    accent: true
                    onClicked: {
                        menu.close()
                        root.openPalette(menu.x, menu.y)
                    }
                }

                MenuRow {
                    iconName: "menu_book"
                    label: Strings.openWordAnalysis
                    accent: true
                    onClicked: {
                        menu.close()
                        menuState.openWordStudyTab()
                    }
                }

                MenuRow {
                    iconName: "edit_note"
                    label: Strings.noteEllipsis
                    onClicked: {
                        menu.close()
                        menuState.noteForSelection()
                    }
                }

                MenuDivider {}

                MenuRow {
                    iconName: "layers_clear"
                    label: Strings.removeMarking
                    onClicked: {
                        menu.close()
                        menuState.removeIntersecting()
                    }
                }

                MenuRow {
                    iconName: "travel_explore"
                    label: Strings.findEverywhere
                    onClicked: {
                        menu.close()
                        menuState.findSnapshotEverywhere()
                    }
                }
            }
        }
    }

    // Marking without a pen tool: three kinds in four colours.
    // Not "palette": inside a control that name is the control's own colour
    // palette, which would shadow this popup in every handler below.
    Loader {
        id: paletteLoader
        active: false

        sourceComponent: B.Popup {
            id: markPalette

            parent: T.Overlay.overlay
            padding: 6
            closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

            background: Rectangle {
                radius: 10
                color: Theme.roles.surface
                border.color: Theme.roles.outlineVariant
            }

            contentItem: ColumnLayout {
                spacing: 0

                Repeater {
                    model: [
                        { kind: "highlight", label: Strings.markHighlight },
                        { kind: "underline", label: Strings.markUnderline },
                        { kind: "strikethrough", label: Strings.markStrike }
                    ]

                    RowLayout {
                        id: paletteRow

                        required property var modelData

                        Layout.preferredHeight: 40
                        spacing: 0

                        PlainText {
                            Layout.preferredWidth: 96
                            Layout.leftMargin: 8
                            text: paletteRow.modelData.label
                        }

                        Repeater {
                            model: ["gold", "emerald", "blue", "rose"]

                            Item {
                                id: swatch

                                required property string modelData
                                readonly property color tone: Theme.annotationColor(swatch.modelData, Theme.isDark)

                                objectName: "swatch_" + paletteRow.modelData.kind + "_" + swatch.modelData

                                Layout.preferredWidth: 28
                                Layout.preferredHeight: 28

                                Rectangle {
                                    anchors.centerIn: parent
                                    visible: paletteRow.modelData.kind === "highlight"
                                    width: 18
                                    height: 18
                                    radius: 9
                                    color: Theme.withAlpha(swatch.tone, 0.85)
                                    border.width: 0.5
                                    border.color: Theme.roles.outline
                                }

                                Rectangle {
                                    visible: paletteRow.modelData.kind !== "highlight"
                                    x: 6
                                    y: 20
                                    width: 16
                                    height: 3
                                    color: swatch.tone
                                }

                                TapHandler {
                                    onTapped: {
                                        markPalette.close()
                                        menuState.annotate(swatch.modelData, paletteRow.modelData.kind)
                                    }
                                }

                                HoverHandler {
                                    cursorShape: Qt.PointingHandCursor
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The note of a marking, opened by its icon.
    Loader {
        id: noteViewLoader
        active: false

        sourceComponent: DialogFrame {
            id: noteView

            property var markingId: -1
            property string snippet
            property string note

            function openFor(id, snippet, note) {
                noteView.markingId = id
                noteView.snippet = snippet
                noteView.note = note
                noteView.open()
            }

            title: Strings.noteTitle
            width: Math.min(420, parent ? parent.width - 32 : 420)

            Quote {
                snippet: noteView.snippet
            }

            PlainText {
                Layout.fillWidth: true
                Layout.maximumWidth: 380
                text: noteView.note
                font: Theme.text.bodyLarge.font
                lineHeight: 1.55
                wrapMode: Text.Wrap
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 6

                NoteButton {
                    text: Strings.noteRemove
                    accent: Theme.roles.error
                    onClicked: {
                        noteView.close()
                        menuState.deleteMarking(noteView.markingId)
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                NoteButton {
                    text: Strings.noteEdit
                    onClicked: {
                        noteView.close()
                        menuState.editNote(noteView.markingId)
                    }
                }

                NoteButton {
                    text: Strings.close
                    filled: true
                    onClicked: noteView.close()
                }
            }
        }
    }

    // A new note on the selection, or a marking's note changed.
    Loader {
        id: editorLoader
        active: false

        sourceComponent: DialogFrame {
            id: editor

            objectName: "noteEditor"
            property string snippet
            property bool editing

            function openFor(initialNote, snippet) {
                editor.editing = initialNote.length > 0
                editor.snippet = snippet
                field.text = initialNote
                editor.open()
                field.forceActiveFocus()
            }

            title: editor.editing ? Strings.editNote : Strings.addNote
            width: Math.min(440, parent ? parent.width - 32 : 440)

            Quote {
                snippet: editor.snippet
            }

            B.ScrollView {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.preferredHeight: Math.min(Math.max(field.implicitHeight, 3 * field.lineStep),
                                                 5 * field.lineStep) + field.topPadding + field.bottomPadding

                B.TextArea {
                    id: field

                    readonly property real lineStep: Theme.text.bodyLarge.lineHeightPixels

                    placeholderText: Strings.markNoteHint
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    font: Theme.text.bodyLarge.font
                    color: Theme.roles.onSurface
                    placeholderTextColor: Theme.colors.textFaint
                    background: Rectangle {
                        radius: 8
                        color: "transparent"
                        border.color: field.activeFocus ? Theme.roles.primary : Theme.roles.outline
                    }
                }
            }

            // A save the database refused: the cause, and the text stays for another try.
            PlainText {
                objectName: "noteSaveError"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: menuState.noteError !== ""
                text: menuState.noteError
                wrapMode: Text.Wrap
                font: Theme.text.bodyMedium.font
                color: Theme.roles.error
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 6

                Item {
                    Layout.fillWidth: true
                }

                NoteButton {
                    text: Strings.noteCancel
                    onClicked: editor.close()
                }

                NoteButton {
                    objectName: "noteSaveButton"
                    text: Strings.noteSave
                    filled: true
                    onClicked: {
                        if (menuState.finishNoteEditor(field.text))
                            editor.close()
                    }
                }
            }
        }
    }
}
