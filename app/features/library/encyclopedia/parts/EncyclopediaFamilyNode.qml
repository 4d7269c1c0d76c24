import QtQuick
import Kalimor
import Kalimor.Library

// One member of the family overview: the Arabic name over the German one.
Rectangle {
    id: node

    // The article shown; none: the part stays empty.
    property EncyclopediaViewState viewState: null

    property string valueAr
    property string name

    // At most the row's width: a long name wraps inside the node.
    property real maxWidth: Number.POSITIVE_INFINITY

    objectName: "familyNode"
    implicitWidth: Math.min(maxWidth, Math.max(nodeAr.visible ? nodeAr.implicitWidth : 0, nodeName.visible ? nodeName.implicitWidth : 0) + 20)
    implicitHeight: nodeColumn.implicitHeight + 12
    radius: 8
    color: Theme.withAlpha(Theme.roles.surfaceContainerHighest, 0.5)
    border.width: 1
    border.color: Theme.roles.divider

    Column {
        id: nodeColumn

        anchors.centerIn: parent
        spacing: 1

        PlainText {
            id: nodeAr
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, node.maxWidth - 20)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            visible: node.valueAr !== ""
            text: node.valueAr
            font.family: Theme.arabicFontFamily
            font.pixelSize: 14
            lineHeight: node.viewState?.lineHeightFor(Theme.arabicFontFamily, 14, 1.3) ?? 1
            color: Theme.roles.onSurface
        }
        PlainText {
            id: nodeName
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, node.maxWidth - 20)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            visible: node.name !== ""
            text: node.name
            font: Theme.text.labelSmall.font
            color: Theme.colors.textMuted
        }
    }
}
