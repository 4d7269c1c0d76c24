import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor

// The book's table of contents beside the sheet: one entry per chapter, the
// current one tinted and bold, kept in view as the reading moves on.
Rectangle {
    id: contents

    property alias model: toc.model
    // The row of the current chapter, and its id.
    property alias currentRow: toc.currentIndex
    property int currentChapter: -1
    property bool arabic: false
    property color categoryColor: Theme.roles.primary

    signal chapterChosen(int chapterId)

    color: Theme.roles.surface

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.roles.divider
    }

    ListView {
        id: toc

        objectName: "bookContentsList"
        anchors.fill: parent
        anchors.rightMargin: 1
        topMargin: 12
        bottomMargin: 12
        clip: true
        highlightMoveDuration: 200
        boundsBehavior: Flickable.StopAtBounds

        B.ScrollBar.vertical: B.ScrollBar {}

        delegate: Item {
            id: entry

            required property int chapterId
            required property string number
            required property string title
            readonly property bool current: contents.currentChapter === entry.chapterId

            objectName: "contentsEntry"
            width: ListView.view.width
            height: entryRow.implicitHeight + 16

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                radius: 8
                color: entry.current ? Theme.withAlpha(contents.categoryColor, 0.13) : entryHover.hovered ? Theme.roles.hover : "transparent"

                Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
            }

            RowLayout {
                id: entryRow

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 18
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                LayoutMirroring.enabled: contents.arabic
                spacing: 10

                PlainText {
                    objectName: "contentsNumber"
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: contents.arabic ? 6 : 2
                    text: entry.number
                    font: Theme.text.labelSmall.font
                    color: entry.current ? contents.categoryColor : Theme.colors.textMuted
                }
                PlainText {
                    objectName: "contentsTitle"
                    Layout.fillWidth: true
                    text: entry.title
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: contents.arabic ? Theme.arabicFontFamily : Theme.text.bodyMedium.font.family
                    font.pointSize: contents.arabic ? Theme.pointSize(15) : Theme.text.bodyMedium.font.pointSize
                    font.bold: entry.current
                    lineHeight: contents.arabic ? 1.5 : 1.0
                    horizontalAlignment: contents.arabic ? Text.AlignRight : Text.AlignLeft
                    color: Theme.roles.onSurface
                }
            }

            HoverHandler {
                id: entryHover
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler { onTapped: contents.chapterChosen(entry.chapterId) }
        }
    }
}
