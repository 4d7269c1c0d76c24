pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// One verse bookmark: its line and translation, and the button that
// removes it, shown under the pointer.
Item {
    id: bookmark

    // What the part shows and where its taps go; none: it stays empty.
    property LibraryScreenState home: null
    // How long a change under the pointer takes.
    property int hoverMs

    property int surah
    property int ayah
    property string line
    property string translation

    property bool hovered: bookmarkHover.hovered
    property real lift: hovered ? 1 : 0

    width: 256
    height: ListView.view ? ListView.view.height : 96

    Behavior on lift { NumberAnimation { duration: bookmark.hoverMs; easing.type: Easing.OutQuart } }

    PressableScale {
        id: bookmarkPress

        objectName: "bookmarkCard"
        y: 4
        width: parent.width
        height: 78
        onTapped: bookmark.home?.openVerse(bookmark.surah, bookmark.ayah)

        HoverHandler { id: bookmarkHover }

        SoftShadow {
            anchors.fill: bookmarkFace
            dy: 3 + 2 * bookmark.lift
            blur: 7 + 7 * bookmark.lift
            strength: (Theme.isDark ? 0.40 : 0.07 + 0.05 * bookmark.lift) / 4
            radius: bookmarkFace.radius + spread
        }

        Rectangle {
            id: bookmarkFace

            width: bookmarkPress.width
            height: bookmarkPress.height
            radius: 14
            color: Theme.roles.surface
            border.width: 1
            border.color: bookmark.hovered ? Theme.withAlpha(Theme.kalimorGold, 0.5) : Theme.roles.divider

            Behavior on border.color { ColorAnimation { duration: bookmark.hoverMs; easing.type: Easing.OutQuart } }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 10
                spacing: 10

                Icon {
                    name: "bookmark"
                    size: 15
                    color: Theme.kalimorGold
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 3

                    PlainText {
                        Layout.fillWidth: true
                        text: bookmark.line
                        font: Theme.withWeight(Theme.text.labelLarge.font, Font.Bold)
                        elide: Text.ElideRight
                    }
                    PlainText {
                        Layout.fillWidth: true
                        visible: bookmark.translation.length > 0
                        text: bookmark.translation
                        font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(10) })
                        color: Theme.roles.onSurfaceVariant
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                IconButton {
                    objectName: "removeBookmarkButton"
                    Layout.alignment: Qt.AlignTop
                    // Its place is kept, so the lines beside it do not
                    // shorten when the pointer arrives.
                    opacity: bookmark.hovered ? 1 : 0
                    enabled: bookmark.hovered
                    name: "close"
                    size: 22
                    iconSize: 14
                    tooltip: Strings.removeBookmark
                    onClicked: bookmark.home?.removeBookmark(bookmark.surah, bookmark.ayah)
                }
            }
        }
    }
}
