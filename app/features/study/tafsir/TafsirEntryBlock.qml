pragma ComponentBehavior: Bound
import QtQuick
import Kalimor
import Kalimor.Reading
import Kalimor.Study

// One verse of the tafsir page: the verse chip, the verse in Arabic and the
// tafsir's text for it, both markable under their own document keys, then
// the ornament that separates it from the next entry. A secondary click on
// the chip or the entry's margins asks for the entry menu (over the texts
// their own marking menu takes the click).
Item {
    id: block

    property TafsirTabScreenState screenState: null
    property int surah: 1
    property int ayah: 0
    property string ayahText
    property string ayahDocKey
    property string bodyDocKey
    // "struct" | "mixed": `pieces` ({text, style}); "plain": `plainText`.
    property string bodyKind: "plain"
    property var pieces: []
    property string plainText
    property bool highlighted: false
    property bool isLast: false
    property bool isArabicPage: false
    property real fontScale: 1
    property color pageColor: Theme.paper
    property color pageTextColor: Theme.paperText
    property color gold: Theme.kalimorGold
    property color tafsirColor: Theme.categoryColor("tafsir")
    property ToastHostState toast: null

    // The entry menu was asked for at the global pointer position `at`.
    signal menuRequested(int ayah, point at)

    // The body's styles, scaled by the font scale.
    readonly property font arabicFont: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(18 * block.fontScale) })
    readonly property font latinFont: Qt.font({ family: Theme.serifFontFamily, pointSize: Theme.pointSize(15.5 * block.fontScale) })
    readonly property font headingFont: Qt.font({ family: Theme.serifFontFamily, pointSize: Theme.pointSize(17 * block.fontScale), weight: 800 })
    readonly property font refFont: Qt.font({ family: Theme.serifFontFamily, pointSize: Theme.pointSize(12 * block.fontScale), italic: true })
    readonly property color bodyColor: Theme.roles.onSurface
    readonly property color latinColor: Theme.withAlpha(bodyColor, 0.94)
    readonly property color refColor: Theme.withAlpha(Theme.roles.primary, 0.85)
    readonly property var styles: ({
        h: { font: block.headingFont, color: block.bodyColor },
        ar: { font: block.arabicFont, color: block.bodyColor },
        ref: { font: block.refFont, color: block.refColor },
        lat: { font: block.latinFont, color: block.latinColor }
    })
    readonly property bool pieced: block.bodyKind === "struct" || block.bodyKind === "mixed"

    // A piece of a structured or mixed body in its style (Latin for any other).
    function styled(piece) {
        const s = block.styles[piece.style] ?? block.styles.lat
        return { text: piece.text, font: s.font, color: s.color }
    }

    implicitHeight: page.implicitHeight

    Rectangle {
        id: page

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(760, block.width)
        height: parent.height
        implicitHeight: entry.y + entry.implicitHeight + (block.isLast ? 42 : 6 + divider.implicitHeight + 16)
        color: block.pageColor

        Rectangle { width: 1; height: parent.height; color: Theme.roles.divider }
        Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.roles.divider }
        Rectangle {
            visible: block.isLast
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }

        Rectangle {
            id: entry

            objectName: "tafsirEntry"
            x: 22
            y: 6
            width: parent.width - 44
            implicitHeight: content.implicitHeight + 28
            height: implicitHeight
            radius: 12
            color: block.highlighted ? Theme.withAlpha(block.gold, 0.12) : "transparent"

            Behavior on color {
                ColorAnimation {
                    duration: 240
                    easing.type: Easing.OutQuart
                }
            }

            // The margins and gaps: the entry menu (the texts above take their own).
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: mouse => block.menuRequested(block.ayah, mapToGlobal(mouse.x, mouse.y))
            }

            Column {
                id: content

                x: 16
                y: 14
                width: parent.width - 32
                spacing: 12

                VerseChip {}

                AnnotatedText {
                    id: verseText

                    objectName: "tafsirAyahText"
                    visible: block.ayahText.length > 0
                    width: parent.width
                    // The proportional line height also pads the last line
                    // below its glyphs; the chip and the body keep their own gaps.
                    height: implicitHeight - trailingSpace
                    text: block.ayahText
                    docKey: block.ayahDocKey
                    font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(23 * block.fontScale), wordSpacing: 4 })
                    color: block.pageTextColor
                    lineHeight: 1.95
                    textDirection: Qt.RightToLeft
                    textAlign: "justify"
                    toast: block.toast
                }

                // A structured or mixed body: one passage of styled pieces.
                AnnotatedText {
                    objectName: "tafsirBodyPieces"
                    visible: block.pieced
                    width: parent.width
                    height: implicitHeight - trailingSpace
                    text: block.pieced ? block.pieces.map(p => p.text).join("") : ""
                    segments: block.pieced ? block.pieces.map(p => block.styled(p)) : []
                    docKey: block.bodyDocKey
                    font: block.latinFont
                    color: block.latinColor
                    lineHeight: 2.0
                    textDirection: Qt.LeftToRight
                    textAlign: "start"
                    toast: block.toast
                }

                // A plain body, in the page's language.
                AnnotatedText {
                    id: plainBody

                    objectName: "tafsirBodyPlain"
                    visible: !block.pieced
                    width: parent.width
                    height: implicitHeight - trailingSpace
                    text: block.pieced ? "" : block.plainText
                    docKey: block.bodyDocKey
                    font: block.isArabicPage ? block.arabicFont : block.latinFont
                    color: block.isArabicPage ? block.bodyColor : block.latinColor
                    lineHeight: block.isArabicPage ? 2.25 : 2.0
                    textDirection: block.isArabicPage ? Qt.RightToLeft : Qt.LeftToRight
                    textAlign: "justify"
                    toast: block.toast
                }
            }
        }

        OrnamentDivider {
            id: divider

            visible: !block.isLast
            anchors.horizontalCenter: parent.horizontalCenter
            y: entry.y + entry.height + 6 + 8
            width: 90
            color: Theme.withAlpha(block.gold, 0.45)
        }
    }

    // "surah:verse" and a sync icon: a click brings every tafsir tab to this verse.
    component VerseChip: Rectangle {
        id: chip

        objectName: "tafsirVerseChip"
        implicitWidth: chipRow.implicitWidth + 16
        implicitHeight: chipRow.implicitHeight + 8
        width: implicitWidth
        height: implicitHeight
        radius: 8
        color: Theme.withAlpha(block.tafsirColor, chipArea.containsMouse ? 0.2 : 0.12)

        Row {
            id: chipRow

            anchors.centerIn: parent
            spacing: 4

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: block.surah + ":" + block.ayah
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: 800
                color: block.tafsirColor
            }

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "sync"
                size: 12
                color: block.tafsirColor
            }
        }

        MouseArea {
            id: chipArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: mouse => mouse.button === Qt.RightButton
                       ? block.menuRequested(block.ayah, mapToGlobal(mouse.x, mouse.y))
                       : block.screenState?.chipTapped(block.ayah)
        }
    }
}
