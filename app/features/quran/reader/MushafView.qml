import QtQuick
import Kalimor
import Kalimor.Quran

// The Quran reader: one continuous list of surah headers and verse blocks
// inside the zoom view. The list logic (items, jumps, following the recited
// verse, the position at the top) is MushafViewState's; the ListView is driven
// by an IndexScrollController; what the blocks show comes from its content.
Item {
    id: reader

    // The surah at whose header the reader opens, and the tab it belongs to.
    property int surah: 1
    property string tabId
    // Where sharing a verse confirms; none: no toast.
    property ToastHostState toast: null
    readonly property alias state: readerState

    // Taps and secondary taps on words and verses, for the selection and menus.
    signal wordTapped(int surah, int ayah, int pos, point globalPos)
    signal wordSecondaryTapped(int surah, int ayah, int pos, point globalPos)
    signal ayahTapped(int surah, int ayah)
    signal ayahSecondaryTapped(int surah, int ayah, point globalPos)

    MushafViewState {
        id: readerState
        context: ScreenContext
        surah: reader.surah
        tabId: reader.tabId
        scroller: scroll
    }

    IndexScrollController {
        id: scroll
        view: list
    }

    VerseMenus {
        id: verseMenus
        context: ScreenContext
        toast: reader.toast
    }

    // The verse and word menu, made at its first opening.
    PopupSlot {
        id: contextMenu

        host: reader
        component: Component {
            VerseMenu {
                objectName: "readerContextMenu"
                menus: verseMenus
            }
        }
    }

    ZoomableReader {
        anchors.fill: parent
        maxScale: 4

        ListView {
            id: list
            objectName: "mushafList"
            anchors.fill: parent
            model: readerState.content ? readerState.items : null
            boundsBehavior: Flickable.StopAtBounds
            // Keeps about a screen of blocks laid out on either side, so a
            // steady scroll rarely waits for a block to be made.
            cacheBuffer: 900
            delegate: Loader {
                id: row
                required property bool isHeader
                required property int surah
                required property bool isFirstSurah
                required property var ayahs
                required property bool isFirstBlock
                required property bool isLastBlock
                required property string nameAr
                required property string surahName
                required property string nameTranslit
                required property int ayahCount
                required property string revelationDe
                width: ListView.view.width
                sourceComponent: row.isHeader ? headerRow : blockRow

                Component {
                    id: headerRow
                    SurahHeaderItem {
                        width: row.width
                        content: readerState.content
                        surah: row.surah
                        isFirstSurah: row.isFirstSurah
                        nameAr: row.nameAr
                        nameDe: row.surahName
                        nameTranslit: row.nameTranslit
                        ayahCount: row.ayahCount
                        revelationDe: row.revelationDe
                    }
                }
                Component {
                    id: blockRow
                    AyahBlock {
                        id: ayahBlock
                        width: row.width
                        content: readerState.content
                        surah: row.surah
                        ayahs: row.ayahs
                        isFirstBlock: row.isFirstBlock
                        isLastBlock: row.isLastBlock
                        onWordTapped: (s, a, pos, at) => {
                            readerState.content.selectWord(s, a, pos)
                            reader.wordTapped(s, a, pos, at)
                        }
                        onWordSecondaryTapped: (s, a, pos, at) => {
                            contextMenu.ensure().openWord(s, a, pos, ayahBlock, at)
                            reader.wordSecondaryTapped(s, a, pos, at)
                        }
                        onAyahTapped: (s, a) => {
                            readerState.content.selectAyah(s, a)
                            reader.ayahTapped(s, a)
                        }
                        onAyahSecondaryTapped: (s, a, at) => {
                            contextMenu.ensure().openVerse(s, a, ayahBlock, at)
                            reader.ayahSecondaryTapped(s, a, at)
                        }
                    }
                }
            }
        }
    }
}
