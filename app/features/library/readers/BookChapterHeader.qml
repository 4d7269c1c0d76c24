import QtQuick
import Kalimor

// A chapter's header on the book's sheet: the ornament (not above the
// first), the chapter's title and a short bar in the category colour, on
// the side the book reads from.
Item {
    id: chapterHeader

    property string title
    property bool isFirst: false
    property bool arabic: false
    property color categoryColor: Theme.roles.primary

    implicitHeight: chapterColumn.y + chapterColumn.implicitHeight + 22

    Column {
        id: chapterColumn

        y: chapterHeader.isFirst ? 6 : 48
        width: parent.width
        spacing: 0

        Item {
            visible: !chapterHeader.isFirst
            width: parent.width
            height: ornament.implicitHeight + 22

            OrnamentDivider {
                id: ornament
                objectName: "chapterOrnament"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                color: Theme.withAlpha(chapterHeader.categoryColor, 0.55)
            }
        }

        PlainText {
            objectName: "chapterTitle"
            width: parent.width
            text: chapterHeader.title
            wrapMode: Text.Wrap
            font.family: chapterHeader.arabic ? Theme.arabicFontFamily : Theme.serifFontFamily
            font.pointSize: Theme.pointSize(chapterHeader.arabic ? 30 : 26)
            font.bold: true
            lineHeight: chapterHeader.arabic ? 1.6 : 1.3
            horizontalAlignment: chapterHeader.arabic ? Text.AlignRight : Text.AlignLeft
            color: Theme.roles.onSurface
        }

        Item { width: 1; height: 10 }

        Rectangle {
            x: chapterHeader.arabic ? parent.width - width : 0
            width: 56
            height: 3
            radius: 2
            color: chapterHeader.categoryColor
        }
    }
}
