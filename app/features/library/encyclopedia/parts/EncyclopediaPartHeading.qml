import QtQuick
import QtQuick.Layouts
import Kalimor

// A part's heading: a gold bar, the title and a rule to the end.
RowLayout {
    id: heading

    property string title

    spacing: 12

    Rectangle {
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: 3
        implicitHeight: 18
        radius: 1.5
        color: Theme.kalimorGold
    }
    PlainText {
        objectName: "partTitle"
        Layout.maximumWidth: heading.width - 3 - 48
        text: heading.title
        wrapMode: Text.Wrap
        font.family: Theme.serifFontFamily
        font.pointSize: Theme.pointSize(Theme.text.titleLarge.size)
        font.weight: Font.Bold
        color: Theme.roles.onSurface
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.minimumWidth: 24
        Layout.alignment: Qt.AlignVCenter
        implicitHeight: 1
        color: Theme.roles.divider
    }
}
