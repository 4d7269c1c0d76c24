import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Templates as T
import Kalimor

// A scroll bar in the theme's thickness, radius and thumb colour; the thumb
// shows while scrolling or under the pointer and fades out after.
B.ScrollBar {
    id: control

    contentItem: Rectangle {
        id: thumb

        implicitWidth: Theme.scrollbar.thickness
        implicitHeight: Theme.scrollbar.thickness
        radius: Theme.scrollbar.radius
        color: Theme.scrollbar.thumbColor
        opacity: 0

        states: State {
            name: "active"
            when: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1)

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
