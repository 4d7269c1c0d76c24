import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Shell

// A group's title in small letter-spaced capitals.
Item {
    id: section

    property string label

    implicitHeight: 30

    PlainText {
        x: 10
        width: section.width - 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 7
        text: section.label
        font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.Bold, 1.2)
        color: Theme.colors.textFaint
        elide: Text.ElideRight
    }
}
