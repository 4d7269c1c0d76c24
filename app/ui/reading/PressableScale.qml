import QtQuick
import Kalimor

// A clickable card that shrinks slightly while it is pressed. Its size is
// the child's, unless the caller sets one.
Item {
    id: pressable

    property real pressedScale: 0.97
    // The pointer's shape over the card.
    property int cursor: Qt.PointingHandCursor
    readonly property alias pressed: tap.pressed
    default property alias content: body.data

    signal tapped()

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    Item {
        id: body
        anchors.fill: parent

        states: State {
            when: tap.pressed
            PropertyChanges { target: body; scale: pressable.pressedScale }
        }
        transitions: Transition {
            NumberAnimation { property: "scale"; duration: 110; easing.type: Easing.OutQuart }
        }
    }

    TapHandler {
        id: tap
        // A card held a while before it is let go is still tapped; Qt's
        // default would drop taps held longer than the long-press time.
        longPressThreshold: 3600
        onTapped: pressable.tapped()
    }

    HoverHandler {
        cursorShape: pressable.cursor
    }
}
