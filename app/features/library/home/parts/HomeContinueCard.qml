pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// One work read last: its title and author beside a bar in its
// category's colour.
Item {
    id: work

    // What the part shows and where its taps go; none: it stays empty.
    property LibraryScreenState home: null
    // How long a change under the pointer takes.
    property int hoverMs

    property int bookId
    property string title
    property string author
    property string category

    readonly property color accent: Theme.categoryColorOr(work.category, Theme.roles.primary)
    property bool hovered: workHover.hovered
    property real lift: hovered ? 1 : 0

    width: 230
    height: ListView.view ? ListView.view.height : 82

    Behavior on lift { NumberAnimation { duration: work.hoverMs; easing.type: Easing.OutQuart } }

    PressableScale {
        id: workPress

        objectName: "continueCard"
        y: 4
        width: parent.width
        height: 64
        onTapped: work.home?.openBook(work.bookId)

        HoverHandler { id: workHover }

        SoftShadow {
            anchors.fill: workFace
            dy: 3 + 2 * work.lift
            blur: 7 + 7 * work.lift
            strength: (Theme.isDark ? 0.40 : 0.07 + 0.05 * work.lift) / 4
            radius: workFace.radius + spread
        }

        Rectangle {
            id: workFace

            width: workPress.width
            height: workPress.height
            radius: 14
            color: Theme.roles.surface
            border.width: 1
            border.color: work.hovered ? Theme.withAlpha(work.accent, 0.55) : Theme.roles.divider

            Behavior on border.color { ColorAnimation { duration: work.hoverMs; easing.type: Easing.OutQuart } }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 11

                Rectangle {
                    Layout.preferredWidth: 4
                    Layout.preferredHeight: 36
                    radius: 2
                    color: work.accent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    PlainText {
                        Layout.fillWidth: true
                        text: work.title
                        font: Theme.withWeight(Theme.text.labelLarge.font, Font.Bold)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    PlainText {
                        Layout.fillWidth: true
                        text: work.author
                        font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(9.5) })
                        color: Theme.roles.onSurfaceVariant
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Icon {
                    name: "arrow_forward"
                    size: 15
                    color: work.hovered ? work.accent : Theme.withAlpha(Theme.roles.onSurfaceVariant, 0.5)
                }
            }
        }
    }
}
