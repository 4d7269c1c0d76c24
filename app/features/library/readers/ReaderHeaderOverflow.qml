import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Reading

// A reader header's overflow: a button whose menu holds the tools the row
// had no room for. They are the same controls as in the row and act on the
// same application state, so either copy shows and changes the same values.
IconButton {
    id: more

    // Which of the row's tools the menu holds.
    property bool holdsFontSize: false
    property bool holdsTools: false

    objectName: "headerOverflow"
    name: "more_horiz"
    tooltip: Strings.readerMoreTools
    checked: menu.opened
    onClicked: menu.opened ? menu.close() : menu.open()

    B.Popup {
        id: menu

        objectName: "headerOverflowMenu"
        // Below the button, its right edge on the button's: the button
        // stands at the row's end, so the menu opens into the column.
        y: more.height + 6
        x: more.width - menu.width
        padding: 10
        // A press on the button itself toggles rather than closes and reopens.
        closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

        background: Rectangle {
            radius: 10
            color: Theme.roles.surface
            border.width: 1
            border.color: Theme.roles.divider
        }

        contentItem: Column {
            spacing: 10

            FontSizeControl {
                objectName: "overflowFontSize"
                visible: more.holdsFontSize
            }

            AnnotationToolbar {
                objectName: "overflowTools"
                visible: more.holdsTools
            }
        }
    }
}
