import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Shell

// The overview of the active tab's surah on the context panel's first page
// while it shows no verse: its Arabic name, its German title, four facts and
// how to go further; without a surah, a hint to choose a verse.
Item {
    id: intro

    implicitWidth: 360
    implicitHeight: 520

    ContextPanelIntroState {
        id: introState
        context: ScreenContext
    }

    PlainText {
        objectName: "introHint"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: !introState.hasSurah
        text: Strings.emptyTafsirHint
        font: Theme.text.bodyMedium.font
        color: Theme.colors.textMuted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        lineHeight: 1.35
    }

    Flickable {
        anchors.fill: parent
        visible: introState.hasSurah
        clip: true
        contentWidth: width
        contentHeight: card.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: card

            x: 18
            y: 20
            width: parent.width - 36
            spacing: 0

            ContextPanelSectionTitle {
                Layout.fillWidth: true
                text: Strings.surahIntro
            }

            PlainText {
                objectName: "introNameAr"
                Layout.fillWidth: true
                Layout.topMargin: 14
                text: introState.nameAr
                font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(28) })
                color: Theme.roles.onSurface
                horizontalAlignment: Text.AlignHCenter
                LayoutMirroring.enabled: true
            }

            PlainText {
                objectName: "introTitle"
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: introState.title
                font: Theme.text.titleSmall.font
                color: Theme.colors.textMuted
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.topMargin: 18
                columns: 2
                columnSpacing: 8
                rowSpacing: 8

                ContextPanelInfoTile {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: Strings.factRevelation
                    value: introState.revelation
                }
                ContextPanelInfoTile {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: Strings.factVerses
                    value: introState.verseCount
                }
                ContextPanelInfoTile {
                    objectName: "introJuz"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: introState.juzLabel
                    value: introState.juz
                }
                ContextPanelInfoTile {
                    objectName: "introPage"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: introState.pageLabel
                    value: introState.page
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 18
                implicitHeight: hint.implicitHeight + 28
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: Qt.alpha(Theme.kalimorGold, 0.35)

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 10

                    Icon {
                        name: "info"
                        size: 16
                        color: Theme.kalimorGold
                        filled: false
                    }

                    PlainText {
                        id: hint

                        Layout.fillWidth: true
                        text: Strings.emptyAnalysisHint
                        font: Theme.text.bodySmall.font
                        color: Theme.colors.textMuted
                        wrapMode: Text.Wrap
                        lineHeight: 1.3
                    }
                }
            }
        }
    }
}
