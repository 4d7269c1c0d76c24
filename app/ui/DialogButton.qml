import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// A text button of a dialog's or a popup's button row. Plain: the label in
// `accent`, a hover tint. Tonal: the label in the text colour on `accent` at
// `tonalAlpha` (`tonalHoverAlpha` under the pointer). Filled: the label in
// the on-primary colour on `accent`. By default a pill 34 high; a dialog
// that wants a smaller, squarer button sets the paddings, `minimumHeight`
// and `radius`.
B.AbstractButton {
    id: button

    property color accent: Theme.roles.primary
    property bool tonal: false
    property bool filled: false
    property real tonalAlpha: 0.2
    property real tonalHoverAlpha: 0.3
    property font labelFont: Theme.text.labelLarge.font
    property real radius: 17
    property real minimumHeight: 34
    property bool pointingCursor: false
    // The label centred in the button; a button that keeps its implicit size
    // may set it at the top-left of its padding instead.
    property bool centresLabel: true

    leftPadding: 16
    rightPadding: 16
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    contentItem: PlainText {
        text: button.text
        font: button.labelFont
        color: button.filled ? Theme.roles.onPrimary : button.tonal ? Theme.colors.text : button.accent
        horizontalAlignment: button.centresLabel ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: button.centresLabel ? Text.AlignVCenter : Text.AlignTop
    }

    background: Rectangle {
        implicitHeight: button.minimumHeight
        radius: button.radius
        color: button.filled ? button.accent
                             : button.tonal ? Theme.withAlpha(button.accent, button.hovered ? button.tonalHoverAlpha
                                                                                            : button.tonalAlpha)
                                            : button.hovered ? Theme.roles.hover : "transparent"
    }

    HoverHandler {
        enabled: button.pointingCursor
        cursorShape: Qt.PointingHandCursor
    }
}
