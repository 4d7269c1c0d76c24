pragma ComponentBehavior: Bound
import QtQuick
import Kalimor

// The Quran reader: one continuous list of surah headers and verse blocks
// inside the zoom view. The list logic (items, jumps, following the recited
// verse, the position at the top) is MushafViewState's; the ListView is driven
// by an IndexScrollController. A header row shows the surah's German name, a
// block row its verse range.
Item {
    id: reader

    // The surah at whose header the reader opens, and the tab it belongs to.
    property int surah: 1
    property string tabId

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

    ZoomableReader {
        anchors.fill: parent
        maxScale: 4

        ListView {
            id: list
            anchors.fill: parent
            model: readerState.items
            boundsBehavior: Flickable.StopAtBounds
            delegate: Loader {
                id: row
                required property bool isHeader
                required property string surahName
                required property string verseRange
                width: ListView.view.width
                sourceComponent: row.isHeader ? headerRow : blockRow

                Component {
                    id: headerRow
                    PlainText {
                        text: row.surahName
                        horizontalAlignment: Text.AlignHCenter
                        font: Theme.text.titleMedium.font
                        topPadding: 32
                        bottomPadding: 32
                    }
                }
                Component {
                    id: blockRow
                    PlainText {
                        text: row.verseRange
                        horizontalAlignment: Text.AlignRight
                        topPadding: 12
                        bottomPadding: 12
                        rightPadding: 24
                    }
                }
            }
        }
    }
}
