pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// The verse bookmarks: their caption with the count, and a row of cards.
ColumnLayout {
    id: shelf

    // What the part shows and where its taps go; none: it stays empty.
    property LibraryScreenState home: null
    // The page's margin, kept by the caption and the row's ends.
    property real margin
    // How long a change under the pointer takes.
    property int hoverMs

    objectName: "bookmarkShelf"
    spacing: 8

    HomeShelfCaption {
        Layout.leftMargin: shelf.margin
        label: Strings.homeBookmarkShelf
        count: String(shelf.home?.bookmarks.count ?? 0)
    }

    ListView {
        objectName: "bookmarkRow"
        Layout.fillWidth: true
        // The cards are 78 high; the rest is room for their shadows.
        Layout.preferredHeight: 78 + 18
        orientation: ListView.Horizontal
        spacing: 12
        leftMargin: shelf.margin
        rightMargin: shelf.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: shelf.home?.bookmarks ?? null
        delegate: HomeBookmarkCard {
            required surah
            required ayah
            required line
            required translation

            home: shelf.home
            hoverMs: shelf.hoverMs
        }
    }
}
