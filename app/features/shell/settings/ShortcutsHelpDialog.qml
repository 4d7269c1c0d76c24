import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalimor
import Kalimor.Shell

// The shortcut help: the workspace's keys, a tip on marking text, and the
// way on to the handbook. Esc, a click beside the card or the cross close it.
B.Popup {
    id: dialog

    readonly property ShortcutsHelpState help: helpState
    readonly property color gold: Theme.kalimorGold

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, (parent ? parent.width : 440) - 48)
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    leftPadding: 22
    rightPadding: 22
    topPadding: 20
    bottomPadding: 18

    T.Overlay.modal: Rectangle { color: Theme.modalScrim }

    ShortcutsHelpState {
        id: helpState
        context: ScreenContext
    }

    // What the dialog's opener sees of it: asks to open and close, hears it
    // closed.
    DialogLink {
        id: link
        onOpenRequested: dialog.open()
        onCloseRequested: dialog.close()
    }
    onClosed: link.closed()

    background: Rectangle {
        radius: 18
        color: Theme.roles.surface
        border.width: 1
        border.color: Theme.roles.divider
    }

    contentItem: ColumnLayout {
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: Strings.shortcutsTitle

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Icon { name: "keyboard_alt"; filled: false; size: 18; color: dialog.gold }
            PlainText {
                Layout.fillWidth: true
                text: Strings.shortcutsTitle
                font: Theme.text.titleMedium.font
                color: Theme.text.titleMedium.color
                elide: Text.ElideRight
            }
            IconButton {
                name: "close"
                size: 26
                iconSize: 16
                iconColor: Theme.colors.textMuted
                tooltip: Strings.close
                onClicked: dialog.close()
            }
        }

        Item { Layout.preferredHeight: 14 }

        Repeater {
            model: helpState.rows
            delegate: RowLayout {
                id: row
                required property var keys
                required property string description
                Layout.fillWidth: true
                Layout.bottomMargin: 9
                spacing: 14

                Row {
                    Layout.preferredWidth: 92
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Repeater {
                        model: row.keys
                        delegate: KeyCap {
                            required property string modelData
                            label: modelData
                        }
                    }
                }
                PlainText {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: row.description
                    font: Theme.text.bodyMedium.font
                    color: Theme.colors.text
                    lineHeight: 1.35
                    wrapMode: Text.Wrap
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 6
            implicitHeight: tip.implicitHeight + 20
            radius: 8
            color: Qt.alpha(Theme.colors.surfaceHigh, 0.6)
            border.width: 0.8
            border.color: Qt.alpha(dialog.gold, 0.25)

            PlainText {
                id: tip
                anchors.fill: parent
                anchors.margins: 10
                text: Strings.shortcutsTip
                font: Theme.text.bodySmall.font
                color: Theme.colors.text
                lineHeight: 1.5
                wrapMode: Text.Wrap
            }
        }

        B.AbstractButton {
            id: handbook
            objectName: "openHandbook"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 10
            hoverEnabled: true
            leftPadding: 10
            rightPadding: 10
            topPadding: 7
            bottomPadding: 7
            Accessible.role: Accessible.Button
            Accessible.name: Strings.openHandbook
            contentItem: Row {
                spacing: 6
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "import_contacts"
                    filled: false
                    size: 14
                    color: dialog.gold
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.openHandbook
                    font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(12),
                                    weight: Theme.text.labelLarge.font.weight })
                    color: Theme.colors.text
                }
            }
            background: Rectangle {
                radius: 8
                color: handbook.hovered ? Theme.roles.hover : "transparent"
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: {
                dialog.close()
                helpState.openHandbook()
            }
        }
    }

    // One key cap: the label on a raised key with a faint shadow below it.
    component KeyCap: Item {
        id: cap
        property string label
        implicitWidth: capText.implicitWidth + 14
        implicitHeight: capText.implicitHeight + 6

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 1.5
            anchors.bottomMargin: -1.5
            radius: 5
            color: Qt.rgba(0, 0, 0, Theme.isDark ? 0.35 : 0.08)
        }
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: Theme.colors.surfaceHigh
            border.width: 1
            border.color: Theme.roles.divider
        }
        PlainText {
            id: capText
            anchors.centerIn: parent
            text: cap.label
            font: Theme.withWeightAndSpacing(Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(10.5) }),
                                             Font.Bold, 0.3)
            color: Theme.colors.text
        }
    }
}
