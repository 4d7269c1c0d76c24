import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor

// One entry of an AppMenu: an optional icon, the text, and the shortcut on
// the right. A checkable entry shows a check mark and is a tick box: a click,
// Space or Return toggles it (`toggled`) and leaves the menu open, so several
// can be set in a row; other entries close the menu (`triggered`).
B.MenuItem {
    id: item

    property string iconName
    property string shortcutText

    function toggleTick() {
        item.toggle();
        item.toggled();
    }

    topPadding: 7
    bottomPadding: 7
    leftPadding: 10
    rightPadding: 12
    spacing: 10
    indicator: null
    arrow: null

    contentItem: RowLayout {
        spacing: item.spacing

        Icon {
            visible: item.checkable
            opacity: item.checked ? 1 : 0
            name: "check"
            color: Theme.roles.primary
        }

        Icon {
            visible: item.iconName.length > 0
            name: item.iconName
            color: ControlTint.foreground(Theme.roles, Theme.icon.color, item.enabled, false)
        }

        PlainText {
            Layout.fillWidth: true
            text: item.text
            font: item.font
            color: ControlTint.foreground(Theme.roles, Theme.roles.onSurface, item.enabled, false)
            elide: Text.ElideRight
        }

        PlainText {
            visible: item.shortcutText.length > 0
            text: item.shortcutText
            font: Theme.text.labelMedium.font
            color: Theme.colors.textFaint
        }
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 34
        radius: 6
        color: ControlTint.background(Theme.roles, item.enabled, item.highlighted, item.down || tickArea.pressed, false)

        Behavior on color {
            ColorAnimation {
                duration: 160
                easing.type: Easing.OutCubic
            }
        }
    }

    // A tick box takes the click and the keys itself, before the entry turns
    // them into `triggered`, which would close the menu.
    MouseArea {
        id: tickArea

        anchors.fill: parent
        enabled: item.checkable && item.enabled
        onClicked: item.toggleTick()
    }

    Keys.enabled: item.checkable
    Keys.onSpacePressed: item.toggleTick()
    Keys.onReturnPressed: item.toggleTick()
    Keys.onEnterPressed: item.toggleTick()
}
