import QtQuick
import Kalimor
import Kalimor.Library

// A card of the fact strip: a group icon and label, the value, and the
// Arabic value below it when there are both.
Item {
    id: card

    // Taken by the fixed slug, whatever the book's own category.
    property color accent: Theme.categoryColor("encyclopedia")
    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    property string iconName
    property string labelText
    property string valueText
    property string arabicText

    objectName: "statCard"
    implicitWidth: 184
    implicitHeight: cardColumn.implicitHeight + 28

    EncyclopediaCardShadow {
        anchors.fill: parent
        radius: 12
        rings: 2
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.roles.surface
        border.width: 1
        border.color: Theme.roles.divider
    }

    Column {
        id: cardColumn

        x: 14
        y: 14
        width: parent.width - 28
        spacing: 6

        Row {
            width: parent.width
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: card.iconName
                filled: false
                size: 14
                color: card.accent
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 20
                text: card.labelText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pointSize: Theme.pointSize(9.5)
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                color: Theme.colors.textMuted
            }
        }
        PlainText {
            objectName: "statValue"
            width: parent.width
            text: card.valueText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Theme.withWeight(Theme.text.bodyMedium.font, Font.DemiBold)
            lineHeight: card.viewState?.lineHeightFor(Theme.fontFamily, Theme.text.bodyMedium.size, 1.3) ?? 1
            color: Theme.roles.onSurface
        }
        PlainText {
            objectName: "statValueAr"
            visible: card.arabicText !== ""
            width: parent.width
            text: card.arabicText
            maximumLineCount: 1
            elide: Text.ElideRight
            font.family: Theme.arabicFontFamily
            font.pixelSize: 14
            horizontalAlignment: Text.AlignLeft
            color: Theme.colors.textMuted
        }
    }
}
