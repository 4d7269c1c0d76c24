pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// One category's shelf: its name and count, its covers in a row and the
// board they stand on.
ColumnLayout {
    id: shelf

    // What the part shows and where its taps go; none: it stays empty.
    property LibraryScreenState home: null
    // The page's margin, kept by the heading and the row's ends.
    property real margin
    // How long a change under the pointer takes.
    property int hoverMs

    property string slug
    property string name
    property int count
    property BookCoverList covers: null

    readonly property color accent: Theme.categoryColorOr(shelf.slug, Theme.roles.primary)

    objectName: "categoryShelf"
    spacing: 6

    RowLayout {
        Layout.leftMargin: shelf.margin
        Layout.rightMargin: shelf.margin
        spacing: 10

        Rectangle {
            Layout.preferredWidth: 7
            Layout.preferredHeight: 7
            rotation: 45
            color: shelf.accent
        }
        PlainText {
            objectName: "shelfName"
            text: shelf.name
            font: Theme.text.headlineMedium.font
            color: Theme.text.headlineMedium.color
        }
        Rectangle {
            implicitWidth: countText.implicitWidth + 14
            implicitHeight: countText.implicitHeight + 4
            radius: 10
            color: Theme.withAlpha(shelf.accent, 0.10)

            PlainText {
                id: countText
                objectName: "shelfCount"
                anchors.centerIn: parent
                text: String(shelf.count)
                font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(10), weight: Font.Bold })
                color: shelf.accent
            }
        }
    }

    ListView {
        objectName: "coverRow"
        Layout.fillWidth: true
        Layout.preferredHeight: 236
        orientation: ListView.Horizontal
        spacing: 18
        leftMargin: shelf.margin
        rightMargin: shelf.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: shelf.covers
        delegate: HomeBookCover {
            required kind
            required bookId
            required tafsirKey
            required title
            required titleAr
            required authorLine
            required badge

            home: shelf.home
            hoverMs: shelf.hoverMs
            accent: shelf.accent
        }
    }

    // The board the covers stand on, with its shadow.
    Item {
        Layout.fillWidth: true
        Layout.leftMargin: shelf.margin - 6
        Layout.rightMargin: 32
        Layout.topMargin: -2
        Layout.preferredHeight: 7

        SoftShadow {
            anchors.fill: board
            dy: 4
            blur: 8
            strength: (Theme.isDark ? 0.5 : 0.15) / 4
            radius: 2 + spread
        }
        Rectangle {
            id: board
            anchors.fill: parent
            radius: 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.roles.surfaceContainerHighest }
                GradientStop { position: 1; color: Theme.paperShade }
            }
        }
    }
}
