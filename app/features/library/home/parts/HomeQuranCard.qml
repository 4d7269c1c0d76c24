pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// The Quran card: the Quran's titles, the button that goes on reading
// the current surah and the one to the root analysis.
PressableScale {
    id: hero

    // What the part shows and where its taps go; none: it stays empty.
    property LibraryScreenState home: null
    // How long a change under the pointer takes.
    property int hoverMs

    property bool hovered: heroHover.hovered
    property real lift: hovered ? 1 : 0

    objectName: "quranHero"
    implicitHeight: heroCard.implicitHeight
    onTapped: hero.home?.openQuran()

    Behavior on lift { NumberAnimation { duration: hero.hoverMs; easing.type: Easing.OutQuart } }

    HoverHandler { id: heroHover }

    SoftShadow {
        anchors.fill: heroCard
        dy: 5 + 5 * hero.lift
        blur: 14 + 12 * hero.lift
        strength: (Theme.isDark ? 0.45 : 0.10 + 0.06 * hero.lift) / 4
        radius: heroCard.radius + spread
    }

    Rectangle {
        id: heroCard

        width: hero.width
        implicitHeight: heroRow.implicitHeight + 56
        radius: 20
        border.width: 1
        border.color: Theme.withAlpha(Theme.kalimorGold, 0.4 + 0.3 * hero.lift)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.roles.surface }
            GradientStop { position: 1; color: Qt.tint(Theme.roles.surface, Theme.withAlpha(Theme.roles.primary, Theme.isDark ? 0.16 : 0.10)) }
        }

        RowLayout {
            id: heroRow

            anchors.fill: parent
            anchors.margins: 28
            spacing: 24

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 6

                PlainText {
                    text: Strings.homeQuranEyebrow
                    font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.ExtraBold, 2.2)
                    color: Theme.kalimorGold
                }
                PlainText {
                    Layout.fillWidth: true
                    text: Strings.quranTitle
                    font: Qt.font({ family: Theme.serifFontFamily, pixelSize: 30, weight: Font.DemiBold })
                    color: Theme.roles.onSurface
                    elide: Text.ElideRight
                }
                PlainText {
                    Layout.fillWidth: true
                    text: Strings.homeQuranContents
                    font: Theme.text.bodyMedium.font
                    color: Theme.roles.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    spacing: 8

                    HomeTonalButton {
                        objectName: "continueQuranButton"
                        glyph: "menu_book"
                        text: hero.home?.continueQuranLabel ?? ""
                        onClicked: hero.home?.openQuran()
                    }
                    HomeTextButton {
                        objectName: "rootAnalysisButton"
                        iconName: "account_tree"
                        text: Strings.rootAnalysis
                        onClicked: hero.home?.openRoots()
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                spacing: 2

                PlainText {
                    Layout.alignment: Qt.AlignRight
                    text: "ٱلْقُرْآنُ ٱلْكَرِيمُ"
                    font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(44) })
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 44 * 1.3
                    color: Theme.roles.onSurface
                    horizontalAlignment: Text.AlignRight
                }
                PlainText {
                    Layout.alignment: Qt.AlignRight
                    text: "بِسْمِ ٱللَّهِ ٱلرَّحْمَـٰنِ ٱلرَّحِيمِ"
                    font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(15) })
                    color: Theme.kalimorGold
                    opacity: 0.8
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }
}
