pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Quran

// The page tab: a page number and its button.
QuranNavTabBody {
    id: pageJump

    // Each opening of the panel starts with an empty field.
    function clearPage() {
        pageField.text = ""
    }

    tab: 2

    Column {
        width: parent.width
        topPadding: 18
        bottomPadding: 8
        spacing: 12

        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: pageJump.navState ? pageJump.navState.pageLabel : ""
            font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
            color: Theme.colors.textMuted
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            B.TextField {
                id: pageField

                objectName: "pageField"
                // The tab's one field takes the keyboard as the tab opens, so
                // that the digits typed next land in it.
                Connections {
                    target: pageJump.navState
                    function onTabChanged() { if (pageJump.navState.tab === pageJump.tab) pageField.forceActiveFocus() }
                }
                width: 140
                height: 52
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                font: Theme.text.titleLarge.font
                color: Theme.colors.text
                placeholderText: Strings.navPageHint
                placeholderTextColor: Theme.colors.textFaint
                selectionColor: Theme.roles.primaryContainer
                selectedTextColor: Theme.roles.onSurface
                inputMethodHints: Qt.ImhDigitsOnly
                // Typed or pasted, only the digits stay.
                onTextEdited: text = pageJump.navState.digitsOnly(text)
                onAccepted: pageJump.navState.submitPage(text)

                background: Rectangle {
                    radius: 12
                    color: Theme.withAlpha(Theme.colors.surfaceHigh, 0.6)
                    border.width: pageField.activeFocus ? 1.6 : 1
                    border.color: pageField.activeFocus ? Theme.kalimorGold : Theme.roles.divider
                }
            }

            B.AbstractButton {
                id: openButton

                objectName: "openPage"
                height: 52
                implicitWidth: openRow.implicitWidth + 40
                hoverEnabled: true
                Accessible.name: Strings.navOpenPage
                onClicked: pageJump.navState.submitPage(pageField.text)

                background: Rectangle {
                    radius: 12
                    color: openButton.down ? Qt.darker(Theme.kalimorGold, 1.12)
                                           : openButton.hovered ? Qt.lighter(Theme.kalimorGold, 1.08) : Theme.kalimorGold
                    Behavior on color { ColorAnimation { duration: 160 } }
                }

                contentItem: Item {
                    Row {
                        id: openRow

                        anchors.centerIn: parent
                        spacing: 8

                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Strings.navOpenPage
                            font: Theme.withWeight(Theme.text.labelLarge.font, Font.Bold)
                            color: "white"
                        }

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow_forward"
                            size: 18
                            color: "white"
                        }
                    }
                }

                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }
}
