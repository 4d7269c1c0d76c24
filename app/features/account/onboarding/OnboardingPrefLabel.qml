pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// The title over one group of choices.
Text {
    Layout.fillWidth: true
    Layout.topMargin: 22
    Layout.bottomMargin: 8
    textFormat: Text.PlainText
    font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
    color: Theme.colors.text
}
