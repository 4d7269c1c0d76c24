pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// A short overview of the workspace.
OnboardingStepFrame {
    id: tour
    signal advance()
    OnboardingEyebrow { text: Strings.onboardingTourEyebrow }
    OnboardingGap { size: 14 }
    OnboardingHeading { text: Strings.onboardingTourHeading }
    OnboardingGap { size: 6 }
    OnboardingProse { text: Strings.onboardingTourIntro }
    OnboardingGap { size: 22 }
    Repeater {
        model: [
            { icon: "tab", title: Strings.onboardingTourTabsTitle, text: Strings.onboardingTourTabsText },
            { icon: "account_tree", title: Strings.onboardingTourTreeTitle, text: Strings.onboardingTourTreeText },
            { icon: "bolt", title: Strings.onboardingTourJumpTitle, text: Strings.onboardingTourJumpText },
            { icon: "view_sidebar", title: Strings.onboardingTourPanelTitle, text: Strings.onboardingTourPanelText },
            { icon: "vertical_split", title: Strings.onboardingTourSplitTitle, text: Strings.onboardingTourSplitText },
            { icon: "zoom_in", title: Strings.onboardingTourZoomTitle, text: Strings.onboardingTourZoomText }
        ]
        RowLayout {
            required property var modelData
            required property int index
            Layout.fillWidth: true
            Layout.topMargin: index > 0 ? 12 : 0
            spacing: 14
            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 38
                implicitHeight: 38
                radius: 8
                color: Theme.withAlpha(Theme.kalimorGold, 0.12)
                border.width: 1
                border.color: Theme.withAlpha(Theme.kalimorGold, 0.3)
                Icon {
                    anchors.centerIn: parent
                    name: parent.parent.modelData.icon
                    filled: name === "tab" || name === "bolt" || name === "vertical_split" || name === "zoom_in"
                    size: 18
                    color: Theme.kalimorGold
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: parent.parent.modelData.title
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.family: Theme.serifFontFamily
                    font.pixelSize: 15
                    font.bold: true
                    color: Theme.colors.text
                }
                OnboardingProse { size: 13; lh: 1.5; text: parent.parent.modelData.text }
            }
        }
    }
    OnboardingGap { size: 14 }
    OnboardingPrimaryButton { text: Strings.onboardingTourNext; onClicked: tour.advance() }
}
