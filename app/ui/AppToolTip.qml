import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// The theme's tooltip. The Controls style uses this one for its ToolTip too,
// so attached tooltips (`ToolTip.text`) look the same; they bring their own
// delay, though (`ToolTip.delay`, 0 unless set).
B.ToolTip {
    id: tip

    delay: Theme.tooltip.delay
    font: Theme.tooltip.font
    topPadding: 5
    bottomPadding: 5
    leftPadding: 9
    rightPadding: 9

    contentItem: PlainText {
        text: tip.text
        font: tip.font
        color: Theme.tooltip.textColor
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        radius: Theme.tooltip.radius
        color: Theme.tooltip.background
    }
}
