import QtQuick
import QtQuick.Controls
import Kalimor

// The page shown while the databases open: the brand, a running bar and a caption.
Rectangle {
    id: splash

    color: Theme.colors.background

    Column {
        anchors.centerIn: parent
        spacing: 0

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "كاليمور"
            textFormat: Text.PlainText
            font.family: Theme.quranFontFamily
            font.pixelSize: 56
            color: Theme.roles.primary
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 4
            text: Strings.splashWordmark
            textFormat: Text.PlainText
            font.family: Theme.text.labelLarge.font.family
            font.pointSize: Theme.text.labelLarge.font.pointSize
            font.weight: Theme.text.labelLarge.font.weight
            font.letterSpacing: 5
            color: Theme.colors.textMuted
        }

        Item {
            width: 1
            height: 28
        }

        ProgressBar {
            anchors.horizontalCenter: parent.horizontalCenter
            indeterminate: true
            implicitWidth: 160
            implicitHeight: 2
            padding: 0

            background: Rectangle {
                implicitWidth: 160
                implicitHeight: 2
                color: Theme.roles.divider
            }

            contentItem: Item {
                implicitWidth: 160
                implicitHeight: 2
                clip: true

                Rectangle {
                    id: runner
                    width: parent.width * 0.3
                    height: parent.height
                    color: Theme.roles.primary

                    NumberAnimation on x {
                        from: -runner.width
                        to: 160
                        duration: 1200
                        loops: Animation.Infinite
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }

        Item {
            width: 1
            height: 16
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.loading
            textFormat: Text.PlainText
            font: Theme.text.bodySmall.font
            lineHeightMode: Text.FixedHeight
            lineHeight: Theme.text.bodySmall.lineHeightPixels
            color: Theme.text.bodySmall.color
        }
    }
}
