pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// The works read last, newest first, as a row of cards.
ColumnLayout {
    id: shelf

    // What the part shows and where its taps go; none: it stays empty.
    property LibraryScreenState home: null
    // The page's margin, kept by the caption and the row's ends.
    property real margin
    // How long a change under the pointer takes.
    property int hoverMs

    objectName: "continueShelf"
    spacing: 8

    HomeShelfCaption {
        Layout.leftMargin: shelf.margin
        label: Strings.homeContinueShelf
    }

    ListView {
        objectName: "continueRow"
        Layout.fillWidth: true
        Layout.preferredHeight: 64 + 18
        orientation: ListView.Horizontal
        spacing: 12
        leftMargin: shelf.margin
        rightMargin: shelf.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: shelf.home?.continueBooks ?? null
        delegate: HomeContinueCard {
            required bookId
            required title
            required author
            required category

            home: shelf.home
            hoverMs: shelf.hoverMs
        }
    }
}
