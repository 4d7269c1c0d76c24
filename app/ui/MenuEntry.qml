import QtQuick
import Kalimor

// An entry of a context menu 36 high: an icon of 15, a gap and the label,
// the icon dimmed while the entry is disabled; or, with `separator`, a
// divider line 6 high that cannot be chosen. `value` names the entry for
// whoever handles the choice.
AppMenuItem {
    id: entry

    property string value
    property string glyph
    property string label
    property bool entryEnabled: true
    property bool separator: false

    text: entry.label
    enabled: entry.entryEnabled && !entry.separator
    topPadding: 0
    bottomPadding: 0
    font: Theme.text.bodyMedium.font

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: entry.separator ? 6 : 36

        Rectangle {
            visible: entry.separator
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }

        Row {
            id: row
            visible: !entry.separator
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 10

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: entry.glyph
                size: 15
                color: Theme.withAlpha(Theme.roles.onSurfaceVariant, entry.enabled ? 1 : 0.35)
            }

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - 25
                text: entry.label
                font: entry.font
                color: ControlTint.foreground(Theme.roles, Theme.roles.onSurface, entry.enabled, false)
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: entry.separator ? 6 : 36
        radius: 6
        color: entry.separator
               ? "transparent"
               : ControlTint.background(Theme.roles, entry.enabled, entry.highlighted, entry.down, false)
    }
}
