import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor

// A scroll indicator in the theme's thickness, radius and thumb colour,
// shown while the view moves.
B.ScrollIndicator {
    id: control

    contentItem: Rectangle {
        id: thumb

        implicitWidth: Theme.scrollbar.thickness
        implicitHeight: Theme.scrollbar.thickness
        radius: Theme.scrollbar.radius
        color: Theme.scrollbar.thumbColor
        visible: control.size < 1
        opacity: 0

        states: State {
            name: "active"
            when: control.active

            PropertyChanges {
                target: thumb
                opacity: 1
            }
        }

        transitions: Transition {
            from: "active"

            SequentialAnimation {
                PauseAnimation {
                    duration: 450
                }
                NumberAnimation {
                    target: thumb
                    property: "opacity"
                    duration: 200
                    to: 0
                }
            }
        }
    }
}
