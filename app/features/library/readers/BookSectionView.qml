import QtQuick
import Kalimor
import Kalimor.Reading

// A section of the book: its heading, if any, and its markable text, in
// the book's script and direction.
Item {
    id: sectionView

    property string heading
    property string content
    property string docKey
    property bool flashing: false
    property bool arabic: false
    property color categoryColor: Theme.roles.primary
    // The reader's sizes; here a latin book's at normal scale.
    property real headingSize: 18
    property real contentSize: 15.5
    property ToastHostState toast: null

    implicitHeight: frame.height + 8

    BookFlashFrame {
        id: frame

        objectName: "sectionFrame"
        width: parent.width
        height: sectionColumn.implicitHeight + 2 * sectionColumn.y
        flashing: sectionView.flashing
        categoryColor: sectionView.categoryColor

        Column {
            id: sectionColumn

            x: sectionView.flashing ? 16 : 0
            y: sectionView.flashing ? 16 : 0
            width: parent.width - 2 * x
            spacing: 0

            Item { visible: sectionView.heading !== ""; width: 1; height: 14 }
            PlainText {
                objectName: "sectionHeading"
                visible: sectionView.heading !== ""
                width: parent.width
                text: sectionView.heading
                wrapMode: Text.Wrap
                font.family: sectionView.arabic ? Theme.arabicFontFamily : Theme.serifFontFamily
                font.pointSize: Theme.pointSize(sectionView.headingSize)
                font.bold: true
                lineHeight: sectionView.arabic ? 1.6 : 1.45
                horizontalAlignment: sectionView.arabic ? Text.AlignRight : Text.AlignLeft
                color: sectionView.categoryColor
            }
            Item { visible: sectionView.heading !== ""; width: 1; height: 8 }

            AnnotatedText {
                objectName: "sectionText"
                width: parent.width
                text: sectionView.content
                docKey: sectionView.docKey
                font.family: sectionView.arabic ? Theme.arabicFontFamily : Theme.serifFontFamily
                font.pointSize: Theme.pointSize(sectionView.contentSize)
                lineHeight: sectionView.arabic ? 2.05 : 1.82
                color: sectionView.arabic ? Theme.roles.onSurface : Theme.withAlpha(Theme.roles.onSurface, 0.94)
                textDirection: sectionView.arabic ? Qt.RightToLeft : Qt.LeftToRight
                textAlign: "justify"
                toast: sectionView.toast
            }

            Item { width: 1; height: 14 }
        }
    }
}
