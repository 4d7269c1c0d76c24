import QtQuick
import Kalimor

// One row of a profile card: the label at the left, the Arabic value and
// its German one beside it, and a faint rule below where another follows.
Item {
    id: profileRow

    property string label
    property string valueAr
    property string valueDe
    property bool divider: false

    implicitHeight: Math.max(labelText.implicitHeight, values.implicitHeight) + 22

    PlainText {
        id: labelText
        objectName: "profileLabel"
        y: 11
        width: 138
        text: profileRow.label
        wrapMode: Text.Wrap
        font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Theme.text.labelSmall.font.weight, 0.6)
        lineHeight: 1.5
        color: Theme.colors.textMuted
    }

    Column {
        id: values
        x: 138 + 16
        y: 11
        width: parent.width - x

        PlainText {
            objectName: "profileValueAr"
            visible: profileRow.valueAr !== ""
            width: parent.width
            text: profileRow.valueAr
            wrapMode: Text.Wrap
            font.family: Theme.arabicFontFamily
            font.pointSize: Theme.pointSize(19)
            lineHeight: 1.7
            horizontalAlignment: Text.AlignLeft
            color: Theme.roles.onSurface
        }
        PlainText {
            objectName: "profileValueDe"
            visible: profileRow.valueDe !== ""
            width: parent.width
            text: profileRow.valueDe
            wrapMode: Text.Wrap
            font: Theme.text.bodyMedium.font
            lineHeight: 1.4
            color: profileRow.valueAr === "" ? Theme.roles.onSurface : Theme.colors.textMuted
        }
    }

    Rectangle {
        objectName: "profileRule"
        visible: profileRow.divider
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.withAlpha(Theme.roles.divider, Theme.roles.divider.a * 0.5)
    }
}
