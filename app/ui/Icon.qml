import QtQuick
import Kalimor

// One icon of the icon font by its name (see `Icons`), in a square of `size`.
Item {
    id: icon

    property string name
    // false draws the outlined style.
    property bool filled: true
    property real size: Theme.icon.size
    property color color: Theme.icon.color

    implicitWidth: icon.size
    implicitHeight: icon.size
    Accessible.ignored: true

    Text {
        anchors.fill: parent
        text: Icons.glyph(icon.name)
        textFormat: Text.PlainText
        font.family: Icons.family(icon.filled)
        font.pixelSize: icon.size
        color: icon.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
