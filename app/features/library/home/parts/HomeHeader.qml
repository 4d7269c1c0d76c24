pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// The home's head: the greeting, the title, the number of works and the
// name in Arabic script.
RowLayout {
    id: header

    // What the part shows and where its taps go; none: it stays empty.
    property LibraryScreenState home: null

    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        PlainText {
            objectName: "homeGreeting"
            Layout.fillWidth: true
            text: header.home?.greeting ?? ""
            font: Theme.withWeightAndSpacing(Theme.text.labelMedium.font, Font.Bold, 0.3)
            color: Theme.kalimorGold
            elide: Text.ElideRight
        }
        PlainText {
            Layout.fillWidth: true
            text: Strings.library
            font: Qt.font({ family: Theme.serifFontFamily, pixelSize: 36, weight: Font.DemiBold })
            color: Theme.roles.onSurface
        }
        PlainText {
            objectName: "homeWorksLine"
            Layout.fillWidth: true
            text: header.home?.worksLine ?? ""
            font: Theme.text.bodyMedium.font
            color: Theme.roles.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }

    PlainText {
        Layout.alignment: Qt.AlignBottom
        text: "كاليمور"
        font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(34) })
        color: Theme.kalimorGold
        opacity: 0.55
        horizontalAlignment: Text.AlignRight
    }
}
