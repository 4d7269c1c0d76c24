pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalimor
import Kalimor.Account

// The preferences: language, script, look, translation, tafsir,
// reading view and font size.
OnboardingStepFrame {
    PrefsStepChoices {
        id: prefs
        context: ScreenContext
    }

    OnboardingEyebrow { text: Strings.onboardingPrefsEyebrow }
    OnboardingGap { size: 14 }
    OnboardingHeading { size: 26; text: Strings.onboardingPrefsHeading }
    OnboardingGap { size: 6 }
    OnboardingProse { lh: 1.0; text: Strings.onboardingPrefsIntro }
    Item { Layout.preferredHeight: 2 }

    OnboardingPrefLabel { text: Strings.onboardingPrefLanguage }
    OnboardingChipGroup { model: prefs.languages; onChosen: key => prefs.chooseLanguage(key) }

    OnboardingPrefLabel { text: Strings.onboardingPrefScript }
    Repeater {
        model: prefs.scripts
        AbstractButton {
            id: card
            required property string key
            required property string label
            required property string detail
            required property bool selected
            required property int index
            Layout.fillWidth: true
            Layout.topMargin: index > 0 ? 8 : 0
            Accessible.name: label
            leftPadding: 16
            rightPadding: 16
            topPadding: 12
            bottomPadding: 14
            onClicked: prefs.chooseScript(key)
            Keys.onReturnPressed: card.clicked()
            Keys.onEnterPressed: card.clicked()
            FocusFrame { radius: 14 }
            background: Rectangle {
                radius: 12
                color: card.selected ? Theme.withAlpha(Theme.kalimorGold, 0.10)
                                     : Theme.withAlpha(Theme.colors.surfaceHigh, 0.35)
                border.width: card.selected ? 1.4 : 1
                border.color: card.selected ? Theme.withAlpha(Theme.kalimorGold, 0.6) : Theme.colors.line
                Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
            }
            contentItem: ColumnLayout {
                spacing: 8
                RowLayout {
                    spacing: 9
                    Icon {
                        name: card.selected ? "radio_button_checked" : "radio_button_unchecked"
                        size: 16
                        color: card.selected ? Theme.kalimorGold : Theme.colors.textMuted
                    }
                    Text {
                        text: card.label
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pointSize: Theme.pointSize(12.5)
                        font.weight: card.selected ? Font.Bold : Font.DemiBold
                        color: Theme.colors.text
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: "بِسْمِ ٱللَّهِ ٱلرَّحْمَـٰنِ ٱلرَّحِيمِ"
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    font.family: card.detail
                    font.pixelSize: 22
                    lineHeight: 1.8
                    color: Theme.colors.text
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }

    OnboardingPrefLabel { text: Strings.onboardingPrefAppearance }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: prefs.themes
            AbstractButton {
                id: tile
                required property string key
                required property string label
                required property string detail
                required property bool selected
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Accessible.name: label
                topPadding: 16
                bottomPadding: 16
                onClicked: prefs.chooseTheme(key)
                Keys.onReturnPressed: tile.clicked()
                Keys.onEnterPressed: tile.clicked()
                FocusFrame { radius: 14 }
                background: Rectangle {
                    radius: 12
                    color: tile.selected ? Theme.withAlpha(Theme.kalimorGold, 0.12)
                                         : Theme.withAlpha(Theme.colors.surfaceHigh, 0.35)
                    border.width: tile.selected ? 1.4 : 1
                    border.color: tile.selected ? Theme.withAlpha(Theme.kalimorGold, 0.6) : Theme.colors.line
                    Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
                }
                contentItem: ColumnLayout {
                    spacing: 7
                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        name: tile.detail
                        filled: false
                        size: 20
                        color: tile.selected ? Theme.kalimorGold : Theme.colors.textMuted
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: tile.label
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pointSize: Theme.pointSize(12.5)
                        font.weight: tile.selected ? Font.Bold : Font.Medium
                        color: tile.selected ? Theme.colors.text : Theme.colors.textMuted
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }

    OnboardingPrefLabel { text: Strings.onboardingPrefTranslation }
    OnboardingChipGroup { model: prefs.translations; chipName: "translationChip"; onChosen: key => prefs.chooseTranslation(key) }

    OnboardingPrefLabel { text: Strings.onboardingPrefTafsir }
    OnboardingChipGroup { model: prefs.tafsirs; onChosen: key => prefs.chooseTafsir(key) }

    OnboardingPrefLabel { text: Strings.onboardingPrefLayout }
    OnboardingChipGroup { model: prefs.layouts; onChosen: key => prefs.chooseLayout(key) }

    OnboardingPrefLabel { text: Strings.onboardingPrefFontSize }
    OnboardingChipGroup { model: prefs.fontSizes; onChosen: key => prefs.chooseFontSize(key) }

    OnboardingGap { size: 28 }
    OnboardingPrimaryButton { text: Strings.onboardingFinish; onClicked: prefs.finish() }
    OnboardingGap { size: 10 }
    AbstractButton {
        id: skip
        Layout.alignment: Qt.AlignHCenter
        text: Strings.onboardingSkip
        Accessible.name: text
        padding: 8
        onClicked: prefs.skip()
        Keys.onReturnPressed: skip.clicked()
        Keys.onEnterPressed: skip.clicked()
        FocusFrame {}
        contentItem: Text {
            text: skip.text
            textFormat: Text.PlainText
            font: Theme.text.labelLarge.font
            color: Theme.colors.textMuted
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
