pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// A short overview of the workspace.
OnboardingStepFrame {
    id: tour
    signal advance()
    OnboardingEyebrow { text: "RUNDGANG" }
    OnboardingGap { size: 14 }
    OnboardingHeading { text: "So findest du dich zurecht" }
    OnboardingGap { size: 6 }
    OnboardingProse { text: "Ein kurzer Überblick — alles ist später jederzeit erreichbar." }
    OnboardingGap { size: 22 }
    Repeater {
        model: [
            { icon: "tab", title: "Arbeitsbereich mit Tabs", text: "Öffne Koran, Tafsir, Hadith und Bücher in beliebig vielen Tabs nebeneinander." },
            { icon: "account_tree", title: "Bibliothek im Seitenbaum", text: "Alle 114 Suren und die ganze Bibliothek links — ein Klick genügt." },
            { icon: "bolt", title: "Schnellsprung mit Ctrl+K", text: "Tippe „Bakara 255\" oder „2:255\" und springe sofort zum Vers." },
            { icon: "view_sidebar", title: "Kontext-Panel rechts", text: "Übersetzung, Tafsir und Wortanalyse zum gewählten Vers — immer zur Hand." },
            { icon: "vertical_split", title: "Geteilte Ansicht", text: "Ziehe einen Tab nach rechts oder per Rechtsklick — bis zu vier Spalten." },
            { icon: "zoom_in", title: "Zoom & Lesemodus", text: "Mit Ctrl+ / Ctrl− größer und kleiner; der Lesemodus blendet alles aus." }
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
    OnboardingPrimaryButton { text: "Weiter"; onClicked: tour.advance() }
}
