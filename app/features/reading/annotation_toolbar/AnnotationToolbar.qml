pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Reading

// The row of pen tools for a reader's header: no tool, four highlight pens,
// underline, strikethrough, note and eraser. The tool in force is the
// application's, so every toolbar on screen shows the same button active;
// AnnotationToolbarController decides what a tap leaves in force.
Item {
    id: toolbar

    implicitWidth: row.implicitWidth + 2 * panel.inset
    implicitHeight: row.implicitHeight + 2 * panel.inset

    AnnotationToolbarController {
        id: tools
        selection: Selection
    }

    Rectangle {
        id: panel
        readonly property real inset: 3
        anchors.fill: parent
        radius: 9
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.roles.divider
    }

    // One button: a 26 square with its glyph centred, tinted gold while its
    // tool is in force.
    component ToolSlot: B.AbstractButton {
        id: slot

        required property string slotName
        readonly property bool active: tools.activeSlot === slot.slotName
        default property alias glyph: holder.data

        objectName: slot.slotName
        implicitWidth: 26
        implicitHeight: 26
        padding: 0
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: tools.tooltip(slot.slotName)
        Accessible.checkable: true
        Accessible.checked: slot.active
        onClicked: tools.tap(slot.slotName)

        contentItem: Item {
            id: holder
        }

        background: Rectangle {
            objectName: "slotBackground"
            radius: 6
            color: tools.slotFill(Theme.kalimorGold, slot.active)
            border.width: 1
            border.color: tools.slotBorder(Theme.kalimorGold, slot.active)

            Behavior on color {
                ColorAnimation { duration: tools.colorAnimationMs() }
            }
            Behavior on border.color {
                ColorAnimation { duration: tools.colorAnimationMs() }
            }

            // Where the keyboard is.
            Rectangle {
                anchors.fill: parent
                visible: slot.visualFocus
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: Theme.roles.primary
            }
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        AppToolTip {
            text: tools.tooltip(slot.slotName)
            visible: slot.hovered
        }
    }

    component PenSlot: ToolSlot {
        id: pen
        Rectangle {
            anchors.centerIn: parent
            width: 13
            height: 13
            radius: 6.5
            color: tools.penColor(pen.slotName, Theme.isDark)
            antialiasing: true
        }
    }

    component IconSlot: ToolSlot {
        id: iconSlot
        required property string iconName
        property bool filled: true
        Icon {
            anchors.centerIn: parent
            name: iconSlot.iconName
            filled: iconSlot.filled
            size: 14
            color: iconSlot.active ? Theme.kalimorGold : Theme.colors.textMuted
        }
    }

    Row {
        id: row
        x: panel.inset
        y: panel.inset
        spacing: 1

        ToolSlot {
            slotName: "selection"
            Icon {
                anchors.centerIn: parent
                name: "north_west"
                size: 14
                color: Theme.colors.textMuted
            }
        }

        Item {
            width: 9
            height: 26
            Rectangle {
                anchors.centerIn: parent
                width: 1
                height: 16
                color: Theme.roles.divider
            }
        }

        PenSlot { slotName: "gold" }
        PenSlot { slotName: "emerald" }
        PenSlot { slotName: "blue" }
        PenSlot { slotName: "rose" }

        IconSlot { slotName: "underline"; iconName: "format_underlined" }
        IconSlot { slotName: "strikethrough"; iconName: "format_strikethrough" }
        IconSlot { slotName: "note"; iconName: "sticky_note_2"; filled: false }

        ToolSlot {
            slotName: "eraser"
            EraserGlyph {
                anchors.centerIn: parent
                size: 15
            }
        }
    }
}
