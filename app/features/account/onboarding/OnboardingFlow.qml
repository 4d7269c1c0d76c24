pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalimor
import Kalimor.Account

// The first-run flow: the brand panel from 880 px on, the current step in a
// centred column, and the step dots. The step logic, the sign-in form and the
// preferences live in OnboardingFlowState, AccountStepForm and PrefsStepChoices.
Rectangle {
    id: page

    readonly property color gold: Theme.kalimorGold
    readonly property color textColor: Theme.colors.text
    readonly property color mutedColor: Theme.colors.textMuted

    color: Theme.paper

    OnboardingFlowState {
        id: flow
        context: ScreenContext
        // The first step appears at once; every later one with the transition.
        onStepChanged: page.showStep()
    }

    function showStep() {
        if (steps.depth === 0)
            steps.push(page.stepComponent(flow.step), {}, StackView.Immediate)
        else
            steps.replace(steps.currentItem, page.stepComponent(flow.step))
    }

    Component.onCompleted: if (steps.depth === 0) page.showStep()

    function stepComponent(step: int): Component {
        return [welcomeStep, tourStep, accountStep, prefsStep][step]
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        OnboardingBrandPanel {
            visible: flow.showsBrandPanel(page.width)
            Layout.preferredWidth: 380
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            StackView {
                id: steps
                // The current step's own focus goes to the keyboard.
                focus: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                replaceEnter: Transition {
                    ParallelAnimation {
                        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuart }
                        NumberAnimation { property: "slide"; from: 0.03; to: 0; duration: 200; easing.type: Easing.OutQuart }
                    }
                }
                replaceExit: Transition {
                    ParallelAnimation {
                        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200; easing.type: Easing.OutQuart }
                        NumberAnimation { property: "slide"; from: 0; to: 0.03; duration: 200; easing.type: Easing.OutQuart }
                    }
                }
            }

            OnboardingStepDots {
                Layout.alignment: Qt.AlignHCenter
                current: flow.step
            }

            Item { Layout.preferredHeight: 24 }
        }
    }

    Component { id: welcomeStep; OnboardingWelcomeStep { onAdvance: flow.next() } }
    Component { id: tourStep; OnboardingTourStep { onAdvance: flow.next() } }
    Component { id: accountStep; OnboardingAccountStep { onAdvance: flow.next() } }
    Component { id: prefsStep; OnboardingPrefsStep {} }
}
