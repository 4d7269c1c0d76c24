import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// The article's hero card: the emblem, the titles, the chips and the
// author's line.
Item {
    id: hero

    // Taken by the fixed slug, whatever the book's own category.
    property color accent: Theme.categoryColor("encyclopedia")
    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    implicitHeight: heroCard.height

    EncyclopediaCardShadow {
        anchors.fill: heroCard
        radius: 20
        rings: 5
        strength: 0.028
    }

    Rectangle {
        id: heroCard

        objectName: "hero"
        width: parent.width
        height: heroRow.implicitHeight + 48
        radius: 20
        color: Theme.roles.surface
        border.width: 1
        border.color: Theme.withAlpha(hero.accent, 0.28)

        RowLayout {
            id: heroRow

            x: 24
            y: 24
            width: parent.width - 48
            spacing: 22

            EncyclopediaEmblem {
                Layout.alignment: Qt.AlignTop
                accent: hero.accent
                viewState: hero.viewState
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 4

                PlainText {
                    objectName: "heroTitleAr"
                    visible: (hero.viewState?.titleAr ?? "") !== ""
                    Layout.fillWidth: true
                    text: hero.viewState?.titleAr ?? ""
                    wrapMode: Text.Wrap
                    font.family: Theme.arabicFontFamily
                    font.pixelSize: 34
                    lineHeight: hero.viewState?.lineHeightFor(Theme.arabicFontFamily, 34, 1.3) ?? 1
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.roles.onSurface
                }
                PlainText {
                    objectName: "heroTitle"
                    Layout.fillWidth: true
                    text: hero.viewState?.title ?? ""
                    wrapMode: Text.Wrap
                    font.family: Theme.serifFontFamily
                    font.pointSize: Theme.pointSize(Theme.text.headlineMedium.size)
                    font.weight: Font.DemiBold
                    color: Theme.roles.onSurface
                }
                Flow {
                    visible: chipRepeater.count > 0
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    spacing: 8

                    Repeater {
                        id: chipRepeater
                        model: hero.viewState?.chips ?? null

                        EncyclopediaHeroChip {
                            required property string tone
                            required property string valueDe
                            required property string valueAr
                            chipColor: tone === "gold" ? Theme.kalimorGold : hero.accent
                            germanText: valueDe
                            arabicText: valueAr
                        }
                    }
                }
                PlainText {
                    objectName: "heroAuthor"
                    visible: (hero.viewState?.authorLine ?? "") !== ""
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    text: hero.viewState?.authorLine ?? ""
                    wrapMode: Text.Wrap
                    font: Theme.text.bodySmall.font
                    color: Theme.colors.textMuted
                }
            }
        }
    }
}
