import QtQuick
import Kalimor

// A surah: its number in a disc, its German and its Arabic name.
LibraryTreeLeafShell {
    id: surahLeaf

    property int number
    property string nameDe
    property string nameAr

    implicitHeight: 36
    Accessible.name: surahLeaf.nameDe

    Rectangle {
        id: disc

        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 12
        color: surahLeaf.active ? surahLeaf.primary : surahLeaf.noTint
        border.width: surahLeaf.active ? 0 : 1
        border.color: surahLeaf.hovered ? Qt.alpha(surahLeaf.primary, 0.55) : Theme.roles.divider

        PlainText {
            anchors.centerIn: parent
            text: String(surahLeaf.number)
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: surahLeaf.active ? Theme.roles.onPrimary
                                    : surahLeaf.hovered ? surahLeaf.primary : Theme.colors.textMuted
        }
    }

    PlainText {
        anchors.left: disc.right
        anchors.leftMargin: 10
        anchors.right: arabicName.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: surahLeaf.nameDe
        font: Theme.withWeight(Theme.text.bodyMedium.font, surahLeaf.active ? Font.DemiBold : Font.Normal)
        color: Theme.colors.text
        opacity: surahLeaf.active ? 1 : 0.9
        elide: Text.ElideRight
    }

    PlainText {
        id: arabicName

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // The Quran face's tall line box would push the row apart.
        height: 22
        verticalAlignment: Text.AlignVCenter
        text: surahLeaf.nameAr
        textFormat: Text.PlainText
        font.family: Theme.quranFontFamily
        font.pixelSize: 15
        horizontalAlignment: Text.AlignRight
        color: surahLeaf.active ? surahLeaf.primary : Theme.colors.textMuted
        opacity: surahLeaf.hovered ? 1 : 0.7
    }
}
