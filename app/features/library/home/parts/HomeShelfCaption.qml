pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor

// A shelf's caption: an icon, the label in small capitals and an optional count.
RowLayout {
    id: caption

    property string glyph: "bookmark"
    property string label
    property string count

    spacing: 7

    Icon {
        name: caption.glyph
        size: 13
        color: Theme.kalimorGold
    }
    PlainText {
        text: caption.label
        font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.ExtraBold, 1.8)
        color: Theme.roles.onSurfaceVariant
    }
    PlainText {
        visible: caption.count.length > 0
        text: caption.count
        font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(10), weight: Font.Bold })
        color: Theme.kalimorGold
    }
}
