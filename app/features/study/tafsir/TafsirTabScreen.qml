import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Study

// A tafsir tab: the identity bar on top, below it the surah's commentary as
// one continuous page (the page header, then one entry per verse). What it
// shows and does is TafsirTabScreenState's; the list is driven by index
// through an IndexScrollController, with the page header as item 0.
Item {
    id: root

    property string tabId
    property string tafsirKey
    property int surah: 1
    // Where the markings' confirmations show; none: no toast.
    property ToastHostState toast: null

    readonly property TafsirTabScreenState screenState: screen

    // The page palette; sepia counts as light.
    readonly property color pageColor: Theme.paper
    readonly property color pageTextColor: Theme.paperText
    readonly property color gold: Theme.kalimorGold
    readonly property color tafsirColor: Theme.categoryColor("tafsir")

    TafsirTabScreenState {
        id: screen

        context: ScreenContext
        tabId: root.tabId
        tafsirKey: root.tafsirKey
        surah: root.surah
        scroller: scroll
        toast: root.toast
    }

    IndexScrollController {
        id: scroll
        view: list
    }

    TafsirPageRows {
        id: rows
        source: screen.entries
    }

    TafsirIdentityBar {
        id: bar

        objectName: "tafsirIdentityBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        screenState: screen
        tafsirColor: root.tafsirColor
    }

    // The page magnifies without relayout, up to four times.
    ZoomableReader {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: screen.visibleCount > 0
        maxScale: 4

        ListView {
            id: list

            objectName: "tafsirList"
            anchors.fill: parent
            clip: true
            model: rows
            // Room below the last entry, so it can be read above the window's edge.
            footer: Item {
                width: list.width
                height: 80
            }
            boundsBehavior: Flickable.StopAtBounds

            B.ScrollBar.vertical: B.ScrollBar {}

            delegate: Loader {
                id: row

                required property int index
                required property var model

                width: list.width
                sourceComponent: row.index === 0 ? pageHeader : entryBlock

                Component {
                    id: pageHeader

                    TafsirPageHeader {
                        surahNameAr: screen.surahNameAr
                        surahNameDe: screen.surahNameDe
                        tafsirTitle: screen.tafsirTitle
                        pageColor: root.pageColor
                        pageTextColor: root.pageTextColor
                        gold: root.gold
                    }
                }

                Component {
                    id: entryBlock

                    TafsirEntryBlock {
                        id: block

                        screenState: screen
                        surah: screen.surah
                        ayah: row.model.ayah ?? 0
                        ayahText: row.model.ayahText ?? ""
                        ayahDocKey: row.model.ayahDocKey ?? ""
                        bodyDocKey: row.model.bodyDocKey ?? ""
                        bodyKind: row.model.bodyKind ?? "plain"
                        pieces: row.model.pieces ?? []
                        plainText: row.model.plainText ?? ""
                        highlighted: row.model.highlighted ?? false
                        isLast: row.model.isLast ?? false
                        isArabicPage: screen.isArabicPage
                        fontScale: screen.fontScale
                        pageColor: root.pageColor
                        pageTextColor: root.pageTextColor
                        gold: root.gold
                        tafsirColor: root.tafsirColor
                        toast: root.toast
                        onMenuRequested: (ayah, at) => entryMenu.ensure().openAt(ayah, block, at)
                    }
                }
            }
        }
    }

    PlainText {
        objectName: "tafsirEmptyText"
        visible: screen.visibleCount === 0
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 32
        text: screen.emptyText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.text.bodyMedium.font
        color: Theme.colors.textMuted
    }

    PopupSlot {
        id: entryMenu

        host: root
        component: Component {
            TafsirEntryMenu {
                screenState: screen
            }
        }
    }
}
