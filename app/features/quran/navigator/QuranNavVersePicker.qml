pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Quran

// The verse tab: the surah menu's anchor and the chips of its verses.
Item {
    id: versePicker

    // The navigator's state, given by the navigator.
    property QuranNavState navState: null
    property int bodyPadding

    readonly property int tab: 0

    anchors.fill: parent
    implicitHeight: verseTop.implicitHeight + ayahChips.implicitHeight
    opacity: versePicker.navState && versePicker.navState.tab === versePicker.tab ? 1 : 0
    visible: opacity > 0
    enabled: versePicker.navState !== null && versePicker.navState.tab === versePicker.tab
    Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutQuart } }

    Column {
        id: verseTop

        anchors.left: parent.left
        anchors.right: parent.right
        topPadding: 16
        leftPadding: versePicker.bodyPadding
        rightPadding: versePicker.bodyPadding
        spacing: 14

        B.AbstractButton {
            id: surahAnchor

            objectName: "surahAnchor"
            width: parent.width - parent.leftPadding - parent.rightPadding
            height: 52
            hoverEnabled: true
            Accessible.name: versePicker.navState ? versePicker.navState.shownSurahName : ""
            onClicked: surahMenu.visible ? surahMenu.close() : surahMenu.open()

            background: Rectangle {
                radius: 12
                color: surahAnchor.hovered ? Theme.roles.hover
                                           : Theme.withAlpha(Theme.colors.surfaceHigh, 0.5)
                border.color: surahMenu.visible ? Theme.colors.accent : Theme.roles.divider
                Behavior on color { ColorAnimation { duration: 160 } }
            }

            contentItem: RowLayout {
                spacing: 10

                PlainText {
                    Layout.leftMargin: 6
                    Layout.preferredWidth: 30
                    text: versePicker.navState ? versePicker.navState.shownSurah : ""
                    font: Theme.withWeight(Theme.text.labelMedium.font, Font.ExtraBold)
                    color: Theme.colors.accent
                    horizontalAlignment: Text.AlignHCenter
                }

                PlainText {
                    Layout.fillWidth: true
                    text: versePicker.navState ? versePicker.navState.shownSurahName : ""
                    font: Theme.text.titleMedium.font
                    color: Theme.colors.text
                    elide: Text.ElideRight
                }

                PlainText {
                    text: versePicker.navState ? versePicker.navState.shownVerseCountLabel : ""
                    font: Theme.text.labelSmall.font
                    color: Theme.colors.textFaint
                }

                Icon {
                    Layout.rightMargin: 6
                    name: "expand_more"
                    size: 20
                    color: Theme.colors.textFaint
                    rotation: surahMenu.visible ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 160 } }
                }
            }

            HoverHandler { cursorShape: Qt.PointingHandCursor }

            QuranNavSurahMenu {
                id: surahMenu
                navState: versePicker.navState
            }
        }

        PlainText {
            text: Strings.navPickVerse
            font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.Bold, 0.4)
            color: Theme.colors.textFaint
        }
    }

    Flickable {
        id: ayahChips

        anchors.top: verseTop.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 10
        implicitHeight: contentHeight + 10
        contentWidth: width
        contentHeight: chipFlow.implicitHeight + versePicker.bodyPadding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        B.ScrollBar.vertical: B.ScrollBar {}

        Flow {
            id: chipFlow

            x: versePicker.bodyPadding
            width: parent.width - 2 * versePicker.bodyPadding
            spacing: 8

            Repeater {
                model: versePicker.navState ? versePicker.navState.shownAyahCount : 0

                QuranNavAyahChip {
                    required property int index
                    objectName: "ayahChip" + number
                    number: index + 1
                    onClicked: versePicker.navState.go(versePicker.navState.shownSurah, number)
                }
            }
        }
    }
}
