pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// The greeting and what the program offers.
OnboardingStepFrame {
    id: welcome
    signal advance()
    OnboardingEyebrow { text: Strings.onboardingWelcomeEyebrow }
    OnboardingGap { size: 14 }
    OnboardingHeading { size: 30; text: Strings.onboardingWelcomeHeading }
    OnboardingGap { size: 14 }
    OnboardingProse {
        size: 15.5
        lh: 1.75
        color: Theme.withAlpha(Theme.colors.text, 0.9)
        text: Strings.onboardingWelcomeIntro
    }
    OnboardingGap { size: 28 }
    Repeater {
        model: [
            { icon: "menu_book", text: Strings.onboardingOfferQuran },
            { icon: "auto_stories", text: Strings.onboardingOfferLibrary },
            { icon: "edit_note", text: Strings.onboardingOfferNotes }
        ]
        RowLayout {
            required property var modelData
            required property int index
            Layout.fillWidth: true
            Layout.topMargin: index > 0 ? 12 : 0
            spacing: 12
            Icon { name: parent.modelData.icon; filled: false; size: 17; color: Theme.kalimorGold }
            Text {
                Layout.fillWidth: true
                text: parent.modelData.text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.family: Theme.serifFontFamily
                font.pointSize: Theme.pointSize(14.5)
                color: Theme.withAlpha(Theme.colors.text, 0.88)
            }
        }
    }
    OnboardingGap { size: 24 }
    OnboardingPrimaryButton { text: Strings.onboardingStart; onClicked: welcome.advance() }
}
