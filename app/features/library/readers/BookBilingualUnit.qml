import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading

// A bilingual unit of the book: its heading behind a short bar, the Arabic
// text, its translation below, and a small ornament closing it.
Item {
    id: unit

    property string heading
    property string content
    property string contentAr
    property string docKey
    property string arabicDocKey
    property bool flashing: false
    property color categoryColor: Theme.roles.primary
    // The reader's sizes; here at normal scale.
    property real arabicSize: 21
    property real translationSize: 15
    property ToastHostState toast: null

    implicitHeight: frame.height + 4 + 20 + unitOrnament.implicitHeight + 8

    BookFlashFrame {
        id: frame

        objectName: "sectionFrame"
        width: parent.width
        height: unitColumn.implicitHeight + 2 * unitColumn.y
        flashing: unit.flashing
        categoryColor: unit.categoryColor

        Column {
            id: unitColumn

            x: unit.flashing ? 16 : 0
            y: unit.flashing ? 16 : 4
            width: parent.width - 2 * x
            spacing: 0

            Item { visible: unit.heading !== ""; width: 1; height: 18 }
            RowLayout {
                visible: unit.heading !== ""
                width: parent.width
                spacing: 10

                Rectangle {
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: 22
                    implicitHeight: 2
                    color: unit.categoryColor
                }
                PlainText {
                    objectName: "bilingualHeading"
                    Layout.fillWidth: true
                    text: unit.heading
                    wrapMode: Text.Wrap
                    font: Theme.withWeight(Theme.text.titleMedium.font, Font.Bold)
                    color: unit.categoryColor
                }
            }
            Item { visible: unit.heading !== ""; width: 1; height: 14 }

            AnnotatedText {
                objectName: "bilingualArabic"
                width: parent.width
                text: unit.contentAr
                docKey: unit.arabicDocKey
                font.family: Theme.arabicFontFamily
                font.pointSize: Theme.pointSize(unit.arabicSize)
                lineHeight: 2.0
                color: Theme.roles.onSurface
                textDirection: Qt.RightToLeft
                textAlign: "right"
                toast: unit.toast
            }

            Item { width: 1; height: 9 }

            AnnotatedText {
                objectName: "bilingualTranslation"
                width: parent.width
                text: unit.content
                docKey: unit.docKey
                font.family: Theme.serifFontFamily
                font.pointSize: Theme.pointSize(unit.translationSize)
                lineHeight: 1.78
                color: Theme.colors.textMuted
                textDirection: Qt.LeftToRight
                textAlign: "justify"
                toast: unit.toast
            }
        }
    }

    OrnamentDivider {
        id: unitOrnament
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.height + 4 + 20
        width: 90
        color: Theme.withAlpha(Theme.colors.textMuted, 0.4)
    }
}
