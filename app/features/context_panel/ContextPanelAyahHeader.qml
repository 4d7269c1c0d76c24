import QtQuick
import QtQuick.Layouts
import Kalimor

// The context verse's header: its title with the steps to the previous and
// next verse, where it stands, and the verse actions (recitation, highlight,
// bookmark, note, share). What each shows and does is
// ContextPanelAyahHeaderState's; the note opens the quick-note dialog.
Rectangle {
    id: header

    // Where the bookmark and share notices show; none shows nothing.
    property ToastHostState toast: null
    readonly property ContextPanelAyahHeaderState controller: state

    implicitHeight: column.implicitHeight + 20
    color: "transparent"

    ContextPanelAyahHeaderState {
        id: state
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
                text: state.title
                font: Theme.withWeight(Theme.text.titleMedium.font, Font.Bold)
                color: Theme.roles.onSurface
                elide: Text.ElideRight
            }

            ContextPanelMiniAction {
                objectName: "previousVerse"
                icon: "chevron_left"
                tooltip: Strings.prevVerse
                enabled: state.canGoPrevious
                onClicked: state.previous()
            }

            ContextPanelMiniAction {
                objectName: "nextVerse"
                icon: "chevron_right"
                tooltip: Strings.nextVerse
                enabled: state.canGoNext
                onClicked: state.next()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            PlainText {
                objectName: "ayahPosition"
                Layout.fillWidth: true
                text: state.position
                font: Theme.text.labelMedium.font
                color: Theme.colors.textMuted
                elide: Text.ElideRight
            }

            ContextPanelMiniAction {
                objectName: "reciteVerse"
                visible: state.canRecite
                icon: state.playing ? "stop" : "play_arrow"
                tooltip: Strings.recitation
                active: state.playing
                onClicked: state.toggleRecitation()
            }

            ContextPanelMiniAction {
                objectName: "highlightVerse"
                icon: "border_color"
                filled: state.highlighted
                tooltip: Strings.panelHighlight
                active: state.highlighted
                onClicked: state.toggleHighlight()
            }

            ContextPanelMiniAction {
                objectName: "bookmarkVerse"
                icon: state.bookmarked ? "bookmark" : "bookmark_border"
                tooltip: state.bookmarkTooltip
                active: state.bookmarked
                onClicked: state.toggleBookmark()
            }

            ContextPanelMiniAction {
                objectName: "noteVerse"
                icon: "edit_note"
                tooltip: Strings.panelNote
                onClicked: QuickNote.show(header, state.surah, state.ayah)
            }

            ContextPanelMiniAction {
                objectName: "shareVerse"
                icon: "share"
                tooltip: Strings.shareWithTranslation
                onClicked: share.share(state.surah, state.ayah)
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
