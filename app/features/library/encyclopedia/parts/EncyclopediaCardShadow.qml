import QtQuick
import Kalimor

// A shadow of a few widening rings of faint black, falling below its card.
SoftShadow {
    rings: 3
    spread: 1.5
    bottomSpread: 2
    leftMargin: 0
    rightMargin: 0
    topMargin: 2
    bottomMargin: -4
    radius: 14
    strength: 0.03
}
