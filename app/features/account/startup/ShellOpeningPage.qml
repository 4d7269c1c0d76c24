import QtQuick
import Kalimor
import Kalimor.Account

// Stands in for the workspace while it is built, so that the click that
// asked for it is answered in the next frame.
Rectangle {
    color: Theme.colors.background

    Text {
        objectName: "shellOpening"
        anchors.centerIn: parent
        text: Strings.shellOpening
        textFormat: Text.PlainText
        font: Theme.text.bodyMedium.font
        color: Theme.colors.textMuted
    }

    Component.onCompleted: Bootstrap.openingShown(Window.window)
}
