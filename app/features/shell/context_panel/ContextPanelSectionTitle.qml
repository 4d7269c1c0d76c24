import QtQuick
import Kalimor

// The title of a section of the context panel: small bold capitals in the
// gold accent.
PlainText {
    font: Qt.font({ family: Theme.fontFamily, weight: Font.Bold, pointSize: Theme.pointSize(10.5),
                    letterSpacing: 1.4, capitalization: Font.AllUppercase })
    color: Qt.alpha(Theme.kalimorGold, 0.85)
    elide: Text.ElideRight
}
