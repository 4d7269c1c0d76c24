import QtQuick
import Kalimor

// A small fact on its own tile: a tiny label over a plain value, or over an
// Arabic value set large in Amiri (shrunk to fit). The accent frames the
// tile in gold and paints the Arabic value gold.
Rectangle {
    id: tile

    property string label
    property string value
    property string arabicValue
    property bool accent: false
    readonly property bool arabic: tile.arabicValue.length > 0

    implicitWidth: 120
    implicitHeight: column.implicitHeight + 18
    radius: 10
    color: Theme.roles.surface
    border.width: 1
    border.color: tile.accent ? Qt.alpha(Theme.kalimorGold, 0.40) : Theme.roles.divider

    Column {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 3

        PlainText {
            width: parent.width
            text: tile.label
            font: Qt.font({ family: Theme.fontFamily, weight: Font.Bold, pointSize: Theme.pointSize(8.5),
                            letterSpacing: 1.0 })
            color: Theme.colors.textMuted
            elide: Text.ElideRight
        }

        PlainText {
            width: parent.width
            visible: !tile.arabic
            text: tile.value.length > 0 ? tile.value : "—"
            font: Qt.font({ family: Theme.fontFamily, weight: Font.DemiBold, pointSize: Theme.pointSize(12.5) })
            color: Theme.roles.onSurface
            wrapMode: Text.Wrap
        }

        PlainText {
            width: parent.width
            height: 30
            visible: tile.arabic
            text: tile.arabicValue
            font: Qt.font({ family: Theme.arabicFontFamily, weight: Font.Bold, pointSize: Theme.pointSize(19) })
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Theme.pointSize(9)
            color: tile.accent ? Theme.kalimorGold : Theme.roles.onSurface
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            LayoutMirroring.enabled: true
        }
    }
}
