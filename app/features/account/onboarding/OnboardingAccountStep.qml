pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Account

// The sign-in with e-mail and password.
OnboardingStepFrame {
    id: step
    signal advance()

    AccountStepForm {
        id: form
        context: ScreenContext
        onAdvanced: step.advance()
    }

    OnboardingEyebrow { text: Strings.onboardingAccountEyebrow }
    OnboardingGap { size: 14 }
    OnboardingHeading { text: Strings.onboardingAccountHeading }
    OnboardingGap { size: 6 }
    OnboardingProse { text: Strings.onboardingAccountIntro }
    OnboardingGap { size: 20 }
    Rectangle {
        visible: form.demoHintVisible
        Layout.fillWidth: true
        Layout.bottomMargin: 16
        implicitHeight: hintRow.implicitHeight + 20
        radius: 12
        color: Theme.colors.accentContainer
        border.width: 1
        border.color: Theme.withAlpha(Theme.colors.accent, 0.3)
        RowLayout {
            id: hintRow
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10
            Icon { name: "verified_user"; filled: false; size: 16; color: Theme.colors.accent }
            Text {
                Layout.fillWidth: true
                text: Strings.onboardingDemoAccountHint
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: Theme.withWeight(Theme.text.bodySmall.font, Font.DemiBold)
                color: Theme.colors.accent
            }
        }
    }
    OnboardingField {
        id: emailField
        label: Strings.onboardingEmail
        icon: "alternate_email"
        hint: form.emailHint
        input.text: form.email
        input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        input.onTextEdited: form.email = emailField.input.text
        // The keyboard starts here when the step appears.
        input.focus: true
        onSubmitted: form.submit()
    }
    OnboardingGap { size: 12 }
    OnboardingField {
        id: passwordField
        label: Strings.onboardingPassword
        icon: "lock"
        hint: "••••••"
        hidden: true
        input.text: form.password
        input.onTextEdited: form.password = passwordField.input.text
        onSubmitted: form.submit()
    }
    RowLayout {
        visible: form.errorMessage.length > 0
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8
        Icon { Layout.alignment: Qt.AlignTop; name: "error"; filled: false; size: 15; color: Theme.roles.error }
        Text {
            Layout.fillWidth: true
            text: form.errorMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.text.bodySmall.font
            color: Theme.roles.error
        }
    }
    OnboardingGap { size: 22 }
    OnboardingPrimaryButton { text: Strings.onboardingSignIn; busy: form.busy; onClicked: form.submit() }
    OnboardingGap { size: 10 }
    Text {
        Layout.fillWidth: true
        text: form.footnote
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: Theme.text.labelSmall.font
        color: Theme.withAlpha(Theme.colors.textMuted, 0.8)
    }
}
