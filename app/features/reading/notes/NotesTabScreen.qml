pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading

// The notes centre: every verse note and every marking in one list, a
// filter between them, links to their places, delete buttons, the export to
// Markdown and the backup. The lists, the filter and the outcomes live in
// NotesTabScreenState; an outcome shows in `toast`, or in the screen's own
// toast when the page gives none.
Rectangle {
    id: screen

    property ToastHostState toast: null
    readonly property NotesTabScreenState controller: centre
    readonly property color gold: Theme.kalimorGold

    color: Theme.colors.background

    NotesTabScreenState {
        id: centre
        context: ScreenContext
        toast: screen.toast ?? ownToast.toast
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 20
            Layout.topMargin: 18
            Layout.bottomMargin: 14
            spacing: 10

            Icon {
                name: "sticky_note_2"
                size: 22
                color: screen.gold
            }

            PlainText {
                text: Strings.notesCentreTitle
                font: Theme.text.titleLarge.font
                color: Theme.text.titleLarge.color
            }

            PlainText {
                text: centre.count
                font: Theme.text.labelLarge.font
                color: Theme.colors.textMuted
            }

            Item { Layout.fillWidth: true }

            FilterChoice {}

            Item { implicitWidth: 6 }

            IconButton {
                name: "ios_share"
                tooltip: Strings.exportMarkdown
                onClicked: centre.exportMarkdown()
            }

            IconButton {
                name: "save"
                tooltip: Strings.createBackup
                onClicked: centre.backup()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colors.line
        }

        Flickable {
            id: flick

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: centre.count > 0
            clip: true
            contentWidth: width
            contentHeight: cards.implicitHeight + 48
            boundsBehavior: Flickable.StopAtBounds
            B.ScrollBar.vertical: B.ScrollBar {}

            Column {
                id: cards

                width: Math.min(760, flick.width - 56)
                x: (flick.width - width) / 2
                y: 24
                spacing: 12

                Repeater {
                    model: centre.notes
                    delegate: VerseNoteCard { width: cards.width }
                }

                Repeater {
                    model: centre.marks
                    delegate: MarkingCard { width: cards.width }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: centre.count === 0

            Column {
                anchors.centerIn: parent
                spacing: 14

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "sticky_note_2"
                    size: 64
                    color: Theme.colors.textFaint
                }

                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.notesEmpty
                    font: Theme.text.bodyLarge.font
                    color: Theme.colors.textMuted
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.4
                }
            }
        }
    }

    ToastHost {
        id: ownToast
        anchors.fill: parent
    }

    // The three filters as one segmented control; exactly one is chosen.
    component FilterChoice: Rectangle {
        implicitWidth: segments.implicitWidth + 6
        implicitHeight: 32
        radius: 16
        color: "transparent"
        border.color: Theme.colors.line

        Row {
            id: segments
            anchors.centerIn: parent
            spacing: 2

            Repeater {
                model: [Strings.notesFilterAll, Strings.notesFilterVerseNotes, Strings.notesFilterMarks]

                delegate: B.AbstractButton {
                    id: segment
                    required property int index
                    required property string modelData

                    text: segment.modelData
                    checked: centre.filter === segment.index
                    hoverEnabled: true
                    implicitHeight: 26
                    implicitWidth: label.implicitWidth + 24
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: segment.text
                    onClicked: centre.filter = segment.index

                    contentItem: PlainText {
                        id: label
                        text: segment.text
                        font: Theme.text.labelMedium.font
                        color: segment.checked ? Theme.colors.text : Theme.colors.textMuted
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 13
                        color: segment.checked ? Theme.withAlpha(screen.gold, 0.20)
                                               : (segment.hovered ? Theme.roles.hover : "transparent")
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
        }
    }

    component Card: Rectangle {
        default property alias content: body.data
        implicitHeight: body.implicitHeight + 28
        radius: 12
        color: Theme.colors.surface
        border.color: Theme.colors.line

        ColumnLayout {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 18
            anchors.rightMargin: 10
            anchors.topMargin: 12
            spacing: 8
        }
    }

    // A place to go to: gold, with the hand cursor while it can be followed.
    component SourceLink: PlainText {
        id: link
        property bool active: true
        signal activated()
        Layout.fillWidth: true
        elide: Text.ElideRight
        maximumLineCount: 1
        font: Theme.withWeight(Theme.text.labelLarge.font, Font.DemiBold)
        color: link.active ? screen.gold : Theme.colors.textFaint
        HoverHandler {
            enabled: link.active
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            enabled: link.active
            onTapped: link.activated()
        }
    }

    component NoteText: SelectableText {
        id: noteText
        Layout.fillWidth: true
        Layout.rightMargin: 8
        font: Theme.text.bodyLarge.font
        color: Theme.colors.text

        LineSpacing {
            document: noteText.textDocument
            factor: 1.55
        }
    }

    component VerseNoteCard: Card {
        id: card
        required property int index
        required property string verseLabel
        required property string text

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Icon {
                name: "menu_book"
                size: 16
                color: Theme.colors.textMuted
            }

            SourceLink {
                text: card.verseLabel
                onActivated: centre.openNote(card.index)
            }

            IconButton {
                name: "delete_outline"
                tooltip: Strings.deleteEntry
                size: 28
                iconSize: 18
                iconColor: Theme.colors.textMuted
                onClicked: centre.deleteNote(card.index)
            }
        }

        NoteText {
            text: card.text
        }
    }

    component MarkingCard: Card {
        id: card
        objectName: "markingCard"
        required property int index
        required property string colorName
        required property bool underline
        required property string quotedSnippet
        required property string note
        required property bool hasNote
        required property string source
        required property bool canOpen
        readonly property color tint: Theme.annotationColor(card.colorName, Theme.isDark)

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // The kind's glyph: a bar for an underline, a dot for the others.
            Item {
                implicitWidth: 14
                implicitHeight: 14

                Rectangle {
                    visible: card.underline
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 12
                    height: 2.5
                    color: card.tint
                }
                Rectangle {
                    visible: !card.underline
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    radius: 6
                    color: Theme.withAlpha(card.tint, 0.85)
                }
            }

            SourceLink {
                text: card.source
                active: card.canOpen
                onActivated: centre.openMarking(card.index)
            }

            IconButton {
                name: "delete_outline"
                tooltip: Strings.deleteEntry
                size: 28
                iconSize: 18
                iconColor: Theme.colors.textMuted
                onClicked: centre.deleteMarking(card.index)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.rightMargin: 8
            spacing: 10

            // As tall as the snippet itself, not as the row: the row's height
            // is only settled once the snippet has wrapped at its width.
            Rectangle {
                objectName: "markingBar"
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: snippet.height
                implicitWidth: 2.5
                color: Theme.withAlpha(card.tint, 0.6)
            }

            PlainText {
                id: snippet
                objectName: "markingSnippet"
                Layout.fillWidth: true
                text: card.quotedSnippet
                font: Theme.scriptFont(card.quotedSnippet, Theme.text.bodyMedium.font, true)
                horizontalAlignment: Theme.scriptAlignment(card.quotedSnippet)
                color: Theme.colors.textMuted
                lineHeight: 1.5
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }

        NoteText {
            objectName: "markingNote"
            visible: card.hasNote
            text: card.note
        }
    }
}
