pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalimor
import Kalimor.Quran

// The surah menu below its anchor: number and German name per row.
B.Popup {
    id: menu

    // The navigator's state, given by the navigator.
    property QuranNavState navState: null

    y: parent ? parent.height + 4 : 0
    width: 260 + 2 * padding
    height: Math.min(420, surahRows.contentHeight + 2 * padding)
    padding: 6
    // Holds the focus while open, so that Esc closes the menu, not the panel.
    focus: true
    // A press on the anchor is its own toggle, not a press outside.
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
    onOpened: surahRows.positionViewAtIndex(Math.max(0, menu.navState.shownSurah - 1), ListView.Center)

    background: Item {
        SoftShadow {
            anchors.fill: parent
            rings: 1
            leftMargin: -1
            rightMargin: -1
            topMargin: 2
            bottomMargin: -3
            radius: 12
            color: Theme.popupShadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Theme.roles.surfaceContainerHigh
            border.color: Theme.roles.outlineVariant
        }
    }

    contentItem: ListView {
        id: surahRows

        objectName: "surahRows"

        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: menu.navState ? menu.navState.surahs : null
        B.ScrollBar.vertical: B.ScrollBar {}

        delegate: B.AbstractButton {
            id: entry

            required property int number
            required property string name

            width: 260
            height: 34
            hoverEnabled: true
            Accessible.name: entry.name
            onClicked: {
                menu.navState.pickSurah(entry.number)
                menu.close()
            }

            background: Rectangle {
                radius: 8
                color: entry.number === menu.navState.shownSurah ? Theme.colors.accentContainer
                                                             : entry.hovered ? Theme.roles.hover : "transparent"
            }

            contentItem: RowLayout {
                spacing: 6

                PlainText {
                    Layout.preferredWidth: 30
                    text: entry.number
                    font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                    color: Theme.colors.accent
                    horizontalAlignment: Text.AlignHCenter
                }

                PlainText {
                    Layout.fillWidth: true
                    text: entry.name
                    font: Theme.text.bodyMedium.font
                    color: Theme.colors.text
                    elide: Text.ElideRight
                }
            }
        }
    }
}
