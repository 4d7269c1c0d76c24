import QtQuick
import Kalimor
import Kalimor.Library

// One fact of "Auf einen Blick": its label beside the Arabic and the
// German value, ruled off from the next.
Item {
    id: factRow

    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    property string labelText
    property string arabicText
    property string germanText
    property bool ruled: false

    objectName: "factRow"
    width: parent ? parent.width : 0
    implicitHeight: Math.max(factLabel.implicitHeight, factValues.implicitHeight) + 20

    PlainText {
        id: factLabel
        y: 10
        width: 92
        text: factRow.labelText
        wrapMode: Text.Wrap
        font: Theme.text.labelSmall.font
        color: Theme.colors.textMuted
    }

    Column {
        id: factValues

        x: 92 + 12
        y: 10
        width: parent.width - x
        spacing: 2

        PlainText {
            visible: factRow.arabicText !== ""
            width: parent.width
            text: factRow.arabicText
            wrapMode: Text.Wrap
            font.family: Theme.arabicFontFamily
            font.pixelSize: 16
            lineHeight: factRow.viewState?.lineHeightFor(Theme.arabicFontFamily, 16, 1.45) ?? 1
            horizontalAlignment: Text.AlignLeft
            color: Theme.roles.onSurface
        }
        PlainText {
            visible: factRow.germanText !== ""
            width: parent.width
            text: factRow.germanText
            wrapMode: Text.Wrap
            font: Theme.text.bodySmall.font
            color: factRow.arabicText === "" ? Theme.roles.onSurface : Theme.colors.textMuted
        }
    }

    Rectangle {
        objectName: "factRule"
        visible: factRow.ruled
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.withAlpha(Theme.roles.divider, Theme.roles.divider.a * 0.6)
    }
}
