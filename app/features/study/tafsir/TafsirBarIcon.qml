pragma ComponentBehavior: Bound
import QtQuick
import Kalimor

// An icon of 16 with its tooltip in a small rounded click area; inactive
// it is dimmed and ignores clicks, but still shows its tooltip.
Item {
    id: icon

    property string glyph
    property string tooltip
    property bool active: true

    signal activated()

    implicitWidth: 28
    implicitHeight: 28
    Accessible.role: Accessible.Button
    Accessible.name: icon.tooltip

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: ControlTint.background(Theme.roles, icon.active, iconArea.containsMouse, iconArea.pressed && icon.active,
                                      false)
    }

    Icon {
        anchors.centerIn: parent
        name: icon.glyph
        size: 16
        color: Theme.withAlpha(Theme.roles.onSurfaceVariant, icon.active ? 1 : 0.3)
    }

    MouseArea {
        id: iconArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: icon.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (icon.active) icon.activated()
    }

    AppToolTip {
        text: icon.tooltip
        visible: iconArea.containsMouse
    }
}
