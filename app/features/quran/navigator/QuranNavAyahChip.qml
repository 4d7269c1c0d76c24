pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// A verse number in the verse tab.
B.AbstractButton {
    id: chip

    property int number

    width: 42
    height: 38
    hoverEnabled: true
    Accessible.name: Strings.navTabVerse + " " + chip.number

    background: Rectangle {
        radius: 8
        color: chip.hovered ? Theme.colors.accentContainer
                            : Theme.withAlpha(Theme.colors.surfaceHigh, 0.5)
        border.color: chip.hovered ? Theme.withAlpha(Theme.colors.accent, 0.5)
                                   : Theme.roles.divider
        Behavior on color { ColorAnimation { duration: 160 } }
        Behavior on border.color { ColorAnimation { duration: 160 } }
    }

    contentItem: PlainText {
        text: chip.number
        font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
        color: chip.hovered ? Theme.colors.accent : Theme.colors.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Behavior on color { ColorAnimation { duration: 160 } }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
