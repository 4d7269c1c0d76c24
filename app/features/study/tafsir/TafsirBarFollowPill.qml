pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Study

// "Folgen": on, in the tafsir colour on its tint; off, muted and outlined.
B.AbstractButton {
    id: pill

    // The tab's state, given by the bar.
    property TafsirTabScreenState screenState: null
    property color tafsirColor

    readonly property bool following: pill.screenState !== null && pill.screenState.follow

    objectName: "followPill"
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 24
    leftPadding: 9
    rightPadding: 10
    hoverEnabled: true
    Accessible.name: Strings.tafsirFollow
    onClicked: pill.screenState?.toggleFollow()

    contentItem: Row {
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "my_location"
            size: 12
            color: pill.following ? pill.tafsirColor : Theme.roles.onSurfaceVariant
        }

        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: Strings.tafsirFollow
            font.family: Theme.text.labelMedium.font.family
            font.weight: Theme.text.labelMedium.font.weight
            font.pixelSize: 11
            color: pill.following ? pill.tafsirColor : Theme.roles.onSurfaceVariant
        }
    }

    background: Rectangle {
        radius: height / 2
        color: pill.following ? Theme.withAlpha(pill.tafsirColor, 0.16) : ControlTint.background(Theme.roles, true, pill.hovered,
                                                                                 pill.down, false)
        border.color: pill.following ? Theme.withAlpha(pill.tafsirColor, 0.55) : Theme.roles.divider
    }

    AppToolTip {
        text: pill.following ? Strings.tafsirFollowingTooltip : Strings.tafsirFollowTooltip
        visible: pill.hovered
    }
}
