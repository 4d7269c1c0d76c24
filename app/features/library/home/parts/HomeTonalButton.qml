pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor

// A filled button in the soft accent colour: an icon and a bold label.
B.AbstractButton {
    id: tonal

    property string glyph
    property color accent: Theme.roles.primary

    implicitHeight: 38
    implicitWidth: Math.min(tonalRow.implicitWidth + 32, 360)
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: tonal.text

    contentItem: Item {
        RowLayout {
            id: tonalRow
            anchors.centerIn: parent
            width: Math.min(implicitWidth, tonal.width - 32)
            spacing: 8

            Icon {
                name: tonal.glyph
                size: 17
                color: tonal.accent
            }
            PlainText {
                Layout.fillWidth: true
                text: tonal.text
                font: Theme.withWeight(Theme.text.labelLarge.font, Font.Bold)
                color: tonal.accent
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        radius: 11
        color: Theme.withAlpha(tonal.accent, Theme.isDark ? 0.20 : 0.13)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: tonal.accent
            opacity: tonal.down ? 0.16 : tonal.hovered ? 0.08 : 0
        }
    }
}
