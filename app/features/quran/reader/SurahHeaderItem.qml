import QtQuick
import Kalimor
import Kalimor.Quran

// The start of a surah in the reader: a divider that closes the surah before
// (none above the first), the framed title card, and the basmala (not above
// surahs 1 and 9), whose words can be chosen like words of the text.
Item {
    id: header

    required property MushafContent content
    required property int surah
    required property bool isFirstSurah
    required property string nameAr
    required property string nameDe
    required property string nameTranslit
    required property int ayahCount
    required property string revelationDe

    readonly property color gold: content ? content.gold : Theme.kalimorGold
    readonly property color textColor: content ? content.textColor : Theme.roles.onSurface
    readonly property bool hasBasmala: surah !== 1 && surah !== 9

    implicitHeight: column.implicitHeight

    Column {
        id: column
        x: 32
        width: header.width - 64
        topPadding: header.isFirstSurah ? 14 : 0

        // The divider: fading lines towards two dots around the names.
        Item {
            visible: !header.isFirstSurah
            width: parent.width
            height: visible ? 30 + names.height + 6 : 0

            Row {
                id: names
                x: 40
                y: 30
                width: parent.width - 80
                height: Math.max(nameDeLabel.implicitHeight, nameArLabel.implicitHeight)
                readonly property real lineWidth: Math.max(0, (width - fixed.width) / 2 - 28)

                Rectangle {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: names.lineWidth + 28
                    height: 1
                    color: "transparent"
                    Rectangle {
                        x: 14
                        width: names.lineWidth
                        height: 1
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Theme.withAlpha(header.gold, 0) }
                            GradientStop { position: 1; color: Theme.withAlpha(header.gold, 0.4) }
                        }
                    }
                }
                Row {
                    id: fixed
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5; height: 5; radius: 2.5
                        color: Theme.withAlpha(header.gold, 0.7)
                    }
                    Item { width: 10; height: 1 }
                    PlainText {
                        id: nameDeLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: header.nameDe.toUpperCase()
                        color: header.gold
                        font: Theme.withWeightAndSpacing(Theme.text.labelMedium.font, 800, 1.4)
                    }
                    Item { width: 8; height: 1 }
                    PlainText {
                        id: nameArLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: header.nameAr
                        color: Theme.withAlpha(header.gold, 0.85)
                        font.family: Theme.quranFontFamily
                        font.pointSize: Theme.pointSize(15)
                        horizontalAlignment: Text.AlignRight
                        LayoutMirroring.enabled: true
                    }
                    Item { width: 10; height: 1 }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5; height: 5; radius: 2.5
                        color: Theme.withAlpha(header.gold, 0.7)
                    }
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: names.lineWidth + 28
                    height: 1
                    color: "transparent"
                    Rectangle {
                        x: 14
                        width: names.lineWidth
                        height: 1
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Theme.withAlpha(header.gold, 0.4) }
                            GradientStop { position: 1; color: Theme.withAlpha(header.gold, 0) }
                        }
                    }
                }
            }
        }

        // The title card and the basmala, centred, at most 760 wide.
        Item {
            width: parent.width
            height: card.height + (basmala.visible ? basmala.height + 28 : 0)

            Item {
                id: card
                x: (parent.width - width) / 2
                width: Math.min(760, parent.width)
                height: title.implicitHeight + 36

                SurahFrame {
                    anchors.fill: parent
                    color: header.gold
                }
                Column {
                    id: title
                    y: 18
                    x: 36
                    width: parent.width - 72
                    spacing: 4
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "سُورَةُ " + header.nameAr
                        color: header.textColor
                        font.family: Theme.quranFontFamily
                        font.pointSize: Theme.pointSize(30)
                    }
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Strings.surahLine(header.nameDe, header.nameTranslit, header.ayahCount, header.revelationDe)
                        font: Theme.text.labelSmall.font
                        color: Theme.roles.onSurfaceVariant
                    }
                }
            }
            FlowText {
                id: basmala
                visible: header.hasBasmala
                x: card.x
                y: card.height + 14
                width: card.width
                height: visible ? implicitHeight : 0
                basmala: true
                content: header.hasBasmala ? header.content : null
                surah: 1
                ayahs: [1]
            }
        }
    }
}
