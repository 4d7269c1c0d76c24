import QtQuick
import QtQuick.Layouts
import Kalimor

// Smaller, the scale as a percentage (a tap resets it), larger: the
// application's font scale, for a reader's header. FontSizeController steps
// and limits it.
Item {
    id: control

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    FontSizeController {
        id: fontSize
        context: ScreenContext
    }

    // Only the fill is translucent, not the border.
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.roles.surfaceContainerHighest
        opacity: 0.5
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.roles.divider
    }

    component StepButton: IconButton {
        size: 26
        iconSize: 16
        leftPadding: 6
        rightPadding: 6
        topPadding: 5
        bottomPadding: 5
        iconColor: Theme.roles.onSurfaceVariant
    }

    RowLayout {
        id: row
        spacing: 0

        StepButton {
            objectName: "smaller"
            name: "text_decrease"
            tooltip: Strings.fontSmaller
            enabled: fontSize.canShrink
            onClicked: fontSize.smaller()
        }

        PlainText {
            objectName: "percentage"
            Layout.minimumWidth: 34
            Layout.fillHeight: true
            text: fontSize.label
            // The small label role, at 10 instead of its own size.
            font.family: Theme.text.labelSmall.font.family
            font.weight: Theme.text.labelSmall.font.weight
            font.letterSpacing: Theme.text.labelSmall.font.letterSpacing
            font.pixelSize: 10
            color: Theme.roles.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            TapHandler { onTapped: fontSize.resetScale() }
        }

        StepButton {
            objectName: "larger"
            name: "text_increase"
            tooltip: Strings.fontLarger
            enabled: fontSize.canGrow
            onClicked: fontSize.larger()
        }
    }
}
