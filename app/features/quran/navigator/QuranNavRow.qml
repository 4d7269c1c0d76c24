pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor

// A bookmark or history row: the verse as a badge, the surah and a line
// below; a removable row offers its remove button under the pointer.
B.AbstractButton {
    id: row

    required property int surah
    required property int ayah
    required property string badge
    required property string title
    required property string subtitle
    property bool removable: false
    readonly property color tone: Theme.kalimorGold

    signal removeClicked()

    width: parent ? parent.width : 0
    height: 56
    hoverEnabled: true
    Accessible.name: row.title + " " + row.badge

    background: Rectangle {
        radius: 12
        color: row.hovered ? Theme.withAlpha(row.tone, 0.10) : "transparent"
        border.color: row.hovered ? Theme.withAlpha(row.tone, 0.30) : "transparent"
        Behavior on color { ColorAnimation { duration: 160 } }
        Behavior on border.color { ColorAnimation { duration: 160 } }
    }

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            Layout.leftMargin: 8
            Layout.preferredWidth: Math.max(48, badgeText.implicitWidth + 16)
            Layout.preferredHeight: 30
            radius: 8
            color: Theme.withAlpha(row.tone, 0.16)

            PlainText {
                id: badgeText
                anchors.centerIn: parent
                text: row.badge
                font: Theme.withWeight(Theme.text.labelMedium.font, Font.ExtraBold)
                color: row.tone
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 1

            PlainText {
                width: parent.width
                text: row.title
                font: Theme.withWeight(Theme.text.bodyMedium.font, Font.DemiBold)
                color: Theme.colors.text
                elide: Text.ElideRight
            }

            PlainText {
                width: parent.width
                visible: row.subtitle.length > 0
                text: row.subtitle
                font: Theme.text.labelSmall.font
                color: Theme.colors.textMuted
                elide: Text.ElideRight
            }
        }

        IconButton {
            Layout.rightMargin: 8
            visible: row.removable && row.hovered
            name: "close"
            size: 26
            iconSize: 16
            tooltip: Strings.navRemove
            onClicked: row.removeClicked()
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
