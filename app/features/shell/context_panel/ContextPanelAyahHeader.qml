import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading
import Kalimor.Quran
import Kalimor.Shell

// The context verse's header: its title with the steps to the previous and
// next verse, where it stands, and the verse actions (recitation, highlight,
// bookmark, note, share). What each shows and does is
// ContextPanelAyahHeaderState's; the note opens the quick-note dialog.
Rectangle {
    id: header

    // Where the bookmark and share notices show; none shows nothing.
    property ToastHostState toast: null
    readonly property ContextPanelAyahHeaderState controller: headerState

    implicitHeight: column.implicitHeight + 20
    color: "transparent"

    ContextPanelAyahHeaderState {
        id: headerState
        context: ScreenContext
        toast: header.toast
    }

    VerseShare {
        id: share
        context: ScreenContext
        toast: header.toast
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 10
        anchors.topMargin: 12
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 2

            PlainText {
                objectName: "ayahTitle"
                Layout.fillWidth: true
                text: headerState.title
                font: Theme.withWeight(Theme.text.titleMedium.font, Font.Bold)
                color: Theme.roles.onSurface
                elide: Text.ElideRight
            }

            ContextPanelMiniAction {
                objectName: "previousVerse"
                iconName: "chevron_left"
                tooltip: Strings.prevVerse
                enabled: headerState.canGoPrevious
                onClicked: headerState.previous()
            }

            ContextPanelMiniAction {
                objectName: "nextVerse"
                iconName: "chevron_right"
                tooltip: Strings.nextVerse
                enabled: headerState.canGoNext
                onClicked: headerState.next()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            PlainText {
                objectName: "ayahPosition"
                Layout.fillWidth: true
                text: headerState.position
                font: Theme.text.labelMedium.font
                color: Theme.colors.textMuted
                elide: Text.ElideRight
            }

            ContextPanelMiniAction {
                objectName: "reciteVerse"
                // Enabled rather than hidden: a layout item shown after its
                // first layout was left unplaced in this Qt.
                enabled: headerState.canRecite
                iconName: headerState.playing ? "stop" : "play_arrow"
                tooltip: Strings.recitation
                active: headerState.playing
                onClicked: headerState.toggleRecitation()
            }

            ContextPanelMiniAction {
                objectName: "highlightVerse"
                iconName: "border_color"
                filled: headerState.highlighted
                tooltip: Strings.panelHighlight
                active: headerState.highlighted
                onClicked: headerState.toggleHighlight()
            }

            ContextPanelMiniAction {
                objectName: "bookmarkVerse"
                iconName: headerState.bookmarked ? "bookmark" : "bookmark_border"
                tooltip: headerState.bookmarkTooltip
                active: headerState.bookmarked
                onClicked: headerState.toggleBookmark()
            }

            ContextPanelMiniAction {
                objectName: "noteVerse"
                iconName: "edit_note"
                tooltip: Strings.panelNote
                enabled: headerState.hasVerse
                onClicked: QuickNote.show(header, headerState.surah, headerState.ayah)
            }

            ContextPanelMiniAction {
                objectName: "shareVerse"
                iconName: "share"
                tooltip: Strings.shareWithTranslation
                enabled: headerState.hasVerse
                onClicked: share.share(headerState.surah, headerState.ayah)
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.roles.divider
    }
}
