import QtQuick
import QtQuick.Layouts
import Kalimor

// The header of a section that opens and closes: a chevron turned a quarter
// turn while open, an optional icon and the label. With an accent colour
// the row is tinted in it; without one it stands on the page.
Rectangle {
    id: row

    property string label
    property bool open: false
    // Transparent for none.
    property color accent: "transparent"
    property string icon
    readonly property bool accented: row.accent.a > 0
    readonly property color ink: row.accented ? row.accent : Theme.colors.textMuted
    property bool hovered: false

    signal tapped()

    implicitHeight: 32
    implicitWidth: content.implicitWidth + 20
    radius: 8
    color: row.accented ? Qt.alpha(row.accent, row.open ? 0.12 : 0.07) : row.hovered ? Theme.roles.hover : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: row.label

    Behavior on color {
        ColorAnimation {
            duration: 160
            easing.type: Easing.OutCubic
        }
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 6

        Icon {
            name: "chevron_right"
            size: 14
            color: row.ink
            rotation: row.open ? 90 : 0

            Behavior on rotation {
                NumberAnimation {
                    duration: 160
                    easing.type: Easing.OutCubic
                }
            }
        }

        Icon {
            visible: row.icon.length > 0
            name: row.icon
            size: 12
            color: row.ink
        }

        PlainText {
            Layout.fillWidth: true
            text: row.label
            font: Qt.font({ family: Theme.fontFamily, weight: Font.ExtraBold, pointSize: Theme.pointSize(9.5),
                            letterSpacing: 1.2 })
            color: row.accented ? row.accent : Theme.roles.onSurface
            elide: Text.ElideRight
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: row.hovered = hovered
    }
    TapHandler { onTapped: row.tapped() }
}
