import QtQuick
import Kalimor

// The top of the tafsir page: a gold-framed box with the surah's Arabic name
// and, below it, the tafsir's title and the surah's German name. It is the
// page's first strip, so it draws the page's colour, its side borders and
// the border across its top.
Item {
    id: header

    property string surahNameAr
    property string surahNameDe
    property string tafsirTitle
    property color pageColor: Theme.paper
    property color pageTextColor: Theme.paperText
    property color gold: Theme.kalimorGold

    implicitHeight: page.implicitHeight

    Rectangle {
        id: page

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(760, header.width)
        height: parent.height
        implicitHeight: frame.y + frame.height + 20
        color: header.pageColor

        PageBorders { withTop: true }

        Rectangle {
            id: frame

            objectName: "tafsirHeaderFrame"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: Math.min(parent.width - 48, Math.max(arabic.implicitWidth, title.implicitWidth) + 56)
            height: lines.implicitHeight + 24
            radius: 3
            color: "transparent"
            border.width: 1.2
            border.color: header.gold

            Column {
                id: lines

                anchors.centerIn: parent
                width: parent.width - 28
                spacing: 4

                PlainText {
                    id: arabic

                    width: parent.width
                    text: Strings.tafsirSurahPrefix + header.surahNameAr
                    font.family: Theme.quranFontFamily
                    font.pixelSize: 26
                    color: header.pageTextColor
                    horizontalAlignment: Text.AlignHCenter
                }

                PlainText {
                    id: title

                    width: parent.width
                    text: header.tafsirTitle + " · " + header.surahNameDe
                    font: Theme.text.labelSmall.font
                    color: Theme.text.labelSmall.color
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }
            }
        }
    }

    // The thin divider-colour lines along the page's sides (and across its top).
    component PageBorders: Item {
        property bool withTop: false

        anchors.fill: parent

        Rectangle { width: 1; height: parent.height; color: Theme.roles.divider }
        Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.roles.divider }
        Rectangle { visible: parent.withTop; width: parent.width; height: 1; color: Theme.roles.divider }
    }
}
