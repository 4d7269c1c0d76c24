pragma ComponentBehavior: Bound
import QtQuick
import Kalimor

// A soft shadow drawn as `rings` rectangles of faint black, each reaching a
// little further out than the one before, so that their overlaps darken
// towards the card. Give it the card's geometry (`anchors.fill: card`, or
// as the first child of a card's background) and put it below the card.
//
// The first ring's edges lie at the four margins from the shadow's own (as
// anchor margins: positive inwards, negative outwards); each next ring
// reaches `spread` further out on the left, right and top, `bottomSpread`
// further at the bottom, and its corners round by as much more.
//
// Or say it as a card lifted by (`dx`, `dy`) and blurred over `blur`: the
// margins and the spread then follow from those (rings from blur/2·rings to
// blur/2 around the moved card).
Item {
    id: shadow

    property int rings: 4
    property real dx: 0
    property real dy: 0
    property real blur: 0
    property real spread: shadow.blur / (2 * shadow.rings)
    property real bottomSpread: shadow.spread
    property real leftMargin: shadow.dx - shadow.spread
    property real rightMargin: -shadow.dx - shadow.spread
    property real topMargin: shadow.dy - shadow.spread
    property real bottomMargin: -shadow.dy - shadow.spread
    // The first ring's corner radius.
    property real radius: 8
    // Each ring's opacity; where all overlap they add up.
    property real strength: 0.05
    property color color: Qt.rgba(0, 0, 0, shadow.strength)

    Repeater {
        model: shadow.rings

        Rectangle {
            required property int index

            anchors.fill: parent
            anchors.leftMargin: shadow.leftMargin - shadow.spread * index
            anchors.rightMargin: shadow.rightMargin - shadow.spread * index
            anchors.topMargin: shadow.topMargin - shadow.spread * index
            anchors.bottomMargin: shadow.bottomMargin - shadow.bottomSpread * index
            radius: shadow.radius + shadow.spread * index
            color: shadow.color
        }
    }
}
