import QtQuick
import Kalimor
import Kalimor.Quran

// Where the selected word's strip stands below its verse, inside the block.
Item {
    implicitHeight: strip.implicitHeight

    InlineWordStrip {
        id: strip
        width: parent.width
    }
}
