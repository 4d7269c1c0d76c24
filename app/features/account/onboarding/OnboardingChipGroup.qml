pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// A wrapping row of chips over one choice group.
Flow {
    id: group
    property alias model: repeater.model
    property string chipName
    signal chosen(string key)
    Layout.fillWidth: true
    spacing: 8
    Repeater {
        id: repeater
        OnboardingChoiceChip {
            required property string key
            required property string label
            required property bool selected
            required property bool arabic
            objectName: group.chipName
            text: label
            picked: selected
            arabicLabel: arabic
            onClicked: group.chosen(key)
        }
    }
}
