import QtQuick
import Kalimor

// The page of a failed database opening: an error mark above the message.
Rectangle {
    id: page

    property string message

    color: Theme.colors.background

    Column {
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 560)
        spacing: 16

        // The error icon, 40 across.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            radius: 20
            color: "transparent"
            border.color: Theme.roles.error
            border.width: 3

            Text {
                anchors.centerIn: parent
                text: "!"
                textFormat: Text.PlainText
                font.pixelSize: 24
                font.bold: true
                color: Theme.roles.error
            }
        }

        Text {
            objectName: "databaseErrorText"
            width: parent.width
            text: page.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.text.bodyMedium.font
            color: Theme.colors.text
        }
    }
}
