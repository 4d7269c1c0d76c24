pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Quran

// One segment of the tab bar.
B.AbstractButton {
    id: seg

    property int tab
    // The navigator's state, given by the navigator.
    property QuranNavState navState: null
    property string iconName
    property string label
    readonly property bool selected: seg.navState !== null && seg.navState.tab === seg.tab

    objectName: "navTab" + seg.tab
    readonly property color ink: selected ? Theme.colors.accent : Theme.colors.textMuted

    width: parent ? parent.width / 5 : 0
    height: 34
    hoverEnabled: true
    Accessible.role: Accessible.PageTab
    Accessible.name: seg.label
    onClicked: seg.navState.tab = seg.tab

    background: Rectangle {
        radius: 9
        color: seg.selected ? Theme.colors.accentContainer
                            : seg.hovered ? Theme.roles.hover : "transparent"
        Behavior on color { ColorAnimation { duration: 160 } }
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 8)
            spacing: 6

            Icon {
                id: segIcon
                anchors.verticalCenter: parent.verticalCenter
                name: seg.iconName
                size: 15
                color: seg.ink
                Behavior on color { ColorAnimation { duration: 160 } }
            }

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, seg.width - 8 - segIcon.width - 6)
                text: seg.label
                font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                color: seg.ink
                elide: Text.ElideRight
                Behavior on color { ColorAnimation { duration: 160 } }
            }
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
