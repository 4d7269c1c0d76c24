pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading
import Kalimor.Shell

// The tafsir of the context verse: a section closed at every start, a way
// into a tafsir tab, and while open one chip per commentary over the chosen
// commentary's text as markable text (Arabic right to left in Amiri). What
// shows is ContextPanelTafsirState's.
Column {
    id: section

    // Where the markings' confirmations show; none shows nothing.
    property ToastHostState toast: null
    readonly property ContextPanelTafsirState controller: tafsirState
    readonly property color accent: Theme.categoryColor("tafsir")

    visible: tafsirState.available
    spacing: 0

    ContextPanelTafsirState {
        id: tafsirState
        context: ScreenContext
    }

    RowLayout {
        width: parent.width
        spacing: 4

        ContextPanelCollapsible {
            objectName: "tafsirHeader"
            Layout.fillWidth: true
            label: tafsirState.label
            open: tafsirState.open
            accent: section.accent
            icon: "auto_stories"
            onTapped: tafsirState.toggleOpen()
        }

        ContextPanelMiniAction {
            objectName: "openTafsirTab"
            iconName: "open_in_new"
            tooltip: Strings.panelOpenTafsir
            onClicked: tafsirState.openInTab()
        }
    }

    Item {
        id: body

        width: parent.width
        height: tafsirState.open ? bodyColumn.implicitHeight : 0
        visible: opacity > 0
        opacity: tafsirState.open ? 1 : 0
        clip: true

        Behavior on opacity {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }

        Column {
            id: bodyColumn

            objectName: "tafsirBody"
            width: parent.width
            topPadding: 10
            spacing: 10

            Flow {
                width: parent.width
                spacing: 6

                Repeater {
                    model: tafsirState.sources
                    delegate: Chip {}
                }
            }

            PlainText {
                objectName: "noTafsirText"
                width: parent.width
                visible: !tafsirState.hasText
                text: Strings.noTafsirForVerse
                font: Theme.text.bodySmall.font
                color: Theme.colors.textMuted
                wrapMode: Text.Wrap
            }

            AnnotatedText {
                objectName: "panelTafsirText"
                width: parent.width
                visible: tafsirState.hasText
                text: tafsirState.text
                docKey: tafsirState.docKey
                font: tafsirState.arabic ? Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(17) })
                                   : Theme.text.bodyLarge.font
                lineHeight: tafsirState.arabic ? 1.95 : 1.65
                textDirection: tafsirState.arabic ? Qt.RightToLeft : Qt.LeftToRight
                textAlign: tafsirState.arabic ? "right" : "start"
                toast: section.toast
            }
        }
    }

    // One commentary to choose; the chosen one filled in the accent.
    component Chip: Rectangle {
        id: chip

        required property string key
        required property string label
        required property bool selected
        property bool hovered: false

        implicitWidth: chipText.implicitWidth + 22
        implicitHeight: 26
        radius: 13
        color: chip.selected ? Qt.alpha(section.accent, 0.18) : chip.hovered ? Theme.roles.hover : "transparent"
        border.width: 1
        border.color: chip.selected ? Qt.alpha(section.accent, 0.7) : Theme.roles.divider
        Accessible.role: Accessible.RadioButton
        Accessible.name: chip.label
        Accessible.checked: chip.selected

        PlainText {
            id: chipText

            anchors.centerIn: parent
            text: chip.label
            font: Theme.withWeight(Theme.text.labelMedium.font, chip.selected ? Font.Bold : Font.Medium)
            color: chip.selected ? section.accent : Theme.roles.onSurface
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
            onHoveredChanged: chip.hovered = hovered
        }
        TapHandler { onTapped: tafsirState.choose(chip.key) }
    }
}
