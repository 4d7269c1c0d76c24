pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor

// An entry of the tools menu: an icon of 16 in its own colour, the label,
// and a chevron when it opens a submenu.
B.MenuItem {
    id: tool

    property string glyph
    property color ink: Theme.roles.onSurfaceVariant

    topPadding: 7
    bottomPadding: 7
    leftPadding: 10
    rightPadding: 10
    spacing: 10
    indicator: null
    arrow: null
    font: Theme.text.bodyMedium.font

    contentItem: RowLayout {
        spacing: tool.spacing

        Icon {
            name: tool.glyph
            size: 16
            color: tool.ink
        }

        PlainText {
            Layout.fillWidth: true
            text: tool.text
            font: tool.font
            color: Theme.roles.onSurface
            elide: Text.ElideRight
        }

        Icon {
            visible: tool.subMenu !== null
            name: "chevron_right"
            size: 16
            color: Theme.roles.onSurfaceVariant
        }
    }

    background: Rectangle {
        implicitWidth: 310
        implicitHeight: 34
        radius: 6
        color: ControlTint.background(Theme.roles, tool.enabled, tool.highlighted, tool.down, false)
    }
}
