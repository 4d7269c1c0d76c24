import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalimor
import Kalimor.Shell

// The settings: the account card with the sign-out, the theme, the Quran's
// script, the Arabic font size, word audio and the translations shown. Every
// control writes its cell at once; the dialog itself keeps nothing. Esc, a
// click beside the card, the cross or the sign-out close it.
B.Popup {
    id: dialog

    readonly property SettingsDialogState settings: settingsState
    readonly property color gold: Theme.kalimorGold
    readonly property real sidePadding: 22

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(460, (parent ? parent.width : 460) - 48)
    height: Math.min(620, implicitHeight, (parent ? parent.height : 620) - 48)
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 0

    T.Overlay.modal: Rectangle { color: Theme.modalScrim }

    SettingsDialogState {
        id: settingsState
        context: ScreenContext
        onCloseRequested: dialog.close()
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
        Accessible.name: Strings.settingsTitle

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: dialog.sidePadding
            Layout.rightMargin: dialog.sidePadding - 6
            Layout.topMargin: 16
            Layout.bottomMargin: 12
            spacing: 10

            Icon { name: "tune"; size: 17; color: dialog.gold }
            PlainText {
                Layout.fillWidth: true
                text: Strings.settingsTitle
                font: Theme.text.titleMedium.font
                color: Theme.text.titleMedium.color
                elide: Text.ElideRight
            }
            IconButton {
                objectName: "closeSettings"
                name: "close"
                size: 28
                iconSize: 17
                iconColor: Theme.colors.textMuted
                tooltip: Strings.close
                onClicked: dialog.close()
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.roles.divider }

        Flickable {
            id: scroller
            objectName: "settingsScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            contentHeight: sections.implicitHeight + 36
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            B.ScrollBar.vertical: B.ScrollBar {}

            ColumnLayout {
                id: sections
                x: dialog.sidePadding
                y: 16
                width: scroller.width - 2 * dialog.sidePadding
                spacing: 0

                SectionLabel { text: Strings.settingsAccount; first: true }
                AccountCard { Layout.fillWidth: true }

                SectionLabel { text: Strings.settingsAppearance }
                SettingRow {
                    label: Strings.settingsTheme
                    Segmented {
                        objectName: "themeSegments"
                        current: Theme.appTheme
                        segments: [
                            { value: "light", label: Strings.themeLight, icon: "light_mode" },
                            { value: "sepia", label: Strings.themeSepia, icon: "menu_book" },
                            { value: "dark", label: Strings.themeDark, icon: "dark_mode" },
                            { value: "system", label: Strings.themeSystem, icon: "brightness_auto" }
                        ]
                        onChosen: value => Theme.appTheme = value
                    }
                }
                SettingRow {
                    label: Strings.settingsScript
                    Segmented {
                        objectName: "scriptSegments"
                        current: QuranState.quranScript
                        segments: [
                            { value: "uthmani", label: Strings.scriptUthmaniShort, icon: "" },
                            { value: "indopak", label: Strings.scriptIndopakShort, icon: "" },
                            { value: "amiri", label: Strings.scriptAmiriShort, icon: "" }
                        ]
                        onChosen: value => QuranState.quranScript = value
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    PlainText {
                        Layout.fillWidth: true
                        text: Strings.settingsFontSize
                        font: Theme.text.bodyMedium.font
                        color: Theme.colors.text
                    }
                    PlainText {
                        objectName: "scalePercent"
                        text: settingsState.scalePercent
                        font: Theme.text.labelLarge.font
                        color: dialog.gold
                    }
                }
                T.Slider {
                    id: slider
                    objectName: "fontScaleSlider"
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                    implicitHeight: 28
                    from: settingsState.sliderMin
                    to: settingsState.sliderMax
                    stepSize: 0.05
                    snapMode: T.Slider.SnapAlways
                    value: settingsState.sliderValue
                    onMoved: settingsState.moveSlider(slider.value)
                    Accessible.name: Strings.settingsFontSize

                    background: Item {
                        Rectangle {
                            x: slider.leftPadding
                            width: slider.availableWidth
                            y: slider.topPadding + (slider.availableHeight - height) / 2
                            height: 4
                            radius: 2
                            color: Qt.alpha(dialog.gold, 0.22)
                            Rectangle {
                                width: slider.visualPosition * parent.width
                                height: parent.height
                                radius: 2
                                color: dialog.gold
                            }
                        }
                        // The twelve stops of 5 per cent.
                        Repeater {
                            model: 12
                            delegate: Rectangle {
                                required property int index
                                x: slider.leftPadding + 8 + index * (slider.availableWidth - 16) / 11 - 1.5
                                y: slider.topPadding + slider.availableHeight / 2 - 1.5
                                width: 3
                                height: 3
                                radius: 1.5
                                color: index / 11 <= slider.visualPosition ? Theme.roles.surface : dialog.gold
                                opacity: 0.7
                            }
                        }
                    }
                    handle: Rectangle {
                        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                        y: slider.topPadding + (slider.availableHeight - height) / 2
                        width: 16
                        height: 16
                        radius: 8
                        color: dialog.gold
                        border.width: 2
                        border.color: Theme.roles.surface
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }

                SectionLabel { text: Strings.settingsAudio }
                T.Switch {
                    id: wordAudio
                    objectName: "wordAudioSwitch"
                    Layout.fillWidth: true
                    checked: QuranState.wordAudioEnabled
                    onToggled: QuranState.wordAudioEnabled = wordAudio.checked
                    hoverEnabled: true
                    implicitHeight: Math.max(switchTexts.implicitHeight, 24)
                    Accessible.name: Strings.settingsWordAudio

                    contentItem: ColumnLayout {
                        id: switchTexts
                        spacing: 2
                        PlainText {
                            Layout.fillWidth: true
                            Layout.rightMargin: 52
                            text: Strings.settingsWordAudio
                            font: Theme.text.bodyMedium.font
                            color: Theme.colors.text
                            wrapMode: Text.Wrap
                        }
                        PlainText {
                            Layout.fillWidth: true
                            Layout.rightMargin: 52
                            text: Strings.settingsWordAudioHint
                            font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(11) })
                            color: Theme.colors.textMuted
                            wrapMode: Text.Wrap
                        }
                    }
                    indicator: Rectangle {
                        x: wordAudio.width - width
                        y: (wordAudio.height - height) / 2
                        width: 38
                        height: 22
                        radius: 11
                        color: wordAudio.checked ? dialog.gold : Theme.colors.surfaceHigh
                        border.width: wordAudio.checked ? 0 : 1
                        border.color: Theme.switchOffOutline
                        Rectangle {
                            x: wordAudio.checked ? parent.width - width - 3 : 3
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            radius: 8
                            color: wordAudio.checked ? Theme.roles.surface : Theme.switchOffHandle
                            Behavior on x { NumberAnimation { duration: 120 } }
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }

                SectionLabel { text: Strings.settingsTranslations }
                Repeater {
                    model: settingsState.translations
                    delegate: TranslationLine { Layout.fillWidth: true }
                }
            }
        }
    }

    // A section caption in small capitals.
    component SectionLabel: PlainText {
        property bool first: false
        Layout.fillWidth: true
        Layout.topMargin: first ? 0 : 22
        Layout.bottomMargin: 10
        font: Theme.withWeightAndSpacing(Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(9.5) }),
                                         Font.DemiBold, 1.2)
        color: Theme.colors.textMuted
    }

    // A label at the left taking the free width, its control at the right.
    component SettingRow: RowLayout {
        property string label
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        spacing: 12
        PlainText {
            Layout.fillWidth: true
            text: parent.label
            font: Theme.text.bodyMedium.font
            color: Theme.colors.text
            elide: Text.ElideRight
        }
    }

    // Segments side by side in one outline; exactly one is selected.
    component Segmented: Rectangle {
        id: seg
        property var segments: []
        property string current
        signal chosen(string value)

        implicitWidth: segRow.implicitWidth + 2
        implicitHeight: 30
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.roles.divider

        Row {
            id: segRow
            x: 1
            y: 1
            height: parent.height - 2
            Repeater {
                model: seg.segments
                delegate: B.AbstractButton {
                    id: segment
                    required property var modelData
                    required property int index
                    readonly property bool selected: seg.current === modelData.value
                    height: segRow.height
                    hoverEnabled: true
                    leftPadding: 9
                    rightPadding: 9
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.label
                    Accessible.checked: selected
                    contentItem: Row {
                        spacing: 4
                        Icon {
                            visible: segment.modelData.icon.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            name: segment.modelData.icon
                            size: 13
                            color: segment.selected ? dialog.gold : Theme.colors.textMuted
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.modelData.label
                            font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(11.5),
                                            weight: segment.selected ? Font.DemiBold : Font.Normal })
                            color: segment.selected ? Theme.colors.text : Theme.colors.textMuted
                        }
                    }
                    background: Item {
                        Rectangle {
                            anchors.fill: parent
                            radius: 7
                            color: segment.selected ? Qt.alpha(dialog.gold, 0.18)
                                                    : segment.hovered ? Theme.roles.hover : "transparent"
                        }
                        // The divider between two segments.
                        Rectangle {
                            visible: segment.index > 0
                            width: 1
                            height: parent.height
                            color: Theme.roles.divider
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    onClicked: seg.chosen(modelData.value)
                }
            }
        }
    }

    // The account card: avatar, name, e-mail and the sign-out.
    component AccountCard: Rectangle {
        implicitHeight: cardColumn.implicitHeight + 28
        radius: 12
        color: Qt.alpha(Theme.roles.surfaceContainerHighest, 0.4)
        border.width: 1
        border.color: Theme.roles.divider

        ColumnLayout {
            id: cardColumn
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 18
                    color: Qt.alpha(dialog.gold, 0.16)
                    PlainText {
                        objectName: "avatarLetter"
                        anchors.centerIn: parent
                        text: settingsState.avatarLetter
                        font: Theme.withWeight(Theme.text.titleMedium.font, Font.Bold)
                        color: dialog.gold
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    PlainText {
                        objectName: "accountName"
                        Layout.fillWidth: true
                        text: settingsState.accountName
                        font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(14),
                                        weight: Theme.text.titleSmall.font.weight })
                        color: Theme.colors.text
                        elide: Text.ElideRight
                    }
                    PlainText {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: settingsState.accountEmail
                        font: Theme.text.bodySmall.font
                        color: Theme.colors.textMuted
                        elide: Text.ElideRight
                    }
                }
            }

            B.AbstractButton {
                id: signOut
                objectName: "signOut"
                hoverEnabled: true
                leftPadding: 14
                rightPadding: 14
                topPadding: 6
                bottomPadding: 6
                Accessible.role: Accessible.Button
                Accessible.name: Strings.signOut
                contentItem: PlainText {
                    text: Strings.signOut
                    font: Theme.text.labelLarge.font
                    color: Theme.roles.error
                }
                background: Rectangle {
                    radius: 8
                    color: signOut.hovered ? Qt.alpha(Theme.roles.error, 0.08) : "transparent"
                    border.width: 1
                    border.color: Qt.alpha(Theme.roles.error, 0.6)
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: settingsState.signOut()
            }
        }
    }

    // A language caption, or a translation with its box.
    component TranslationLine: Item {
        id: line
        required property bool caption
        required property string key
        required property string text
        required property bool checked
        implicitHeight: caption ? captionText.implicitHeight + 12 : 32

        PlainText {
            id: captionText
            visible: line.caption
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            text: line.text
            font: Theme.withWeight(Theme.text.labelMedium.font, Font.DemiBold)
            color: Theme.colors.textMuted
        }

        B.AbstractButton {
            id: box
            objectName: "translation_" + line.key
            visible: !line.caption
            anchors.fill: parent
            hoverEnabled: true
            // The box shows the stored selection; a click asks for a change,
            // which the last selected translation refuses.
            checkable: false
            Accessible.role: Accessible.CheckBox
            Accessible.name: line.text
            Accessible.checked: line.checked
            contentItem: Item {}
            background: Rectangle {
                radius: 6
                color: box.hovered ? Theme.roles.hover : "transparent"
                Rectangle {
                    id: tick
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    radius: 4
                    color: line.checked ? dialog.gold : "transparent"
                    border.width: line.checked ? 0 : 1.5
                    border.color: Theme.roles.outline
                    Icon {
                        anchors.centerIn: parent
                        visible: line.checked
                        name: "check"
                        size: 14
                        color: Theme.roles.surface
                    }
                }
                PlainText {
                    anchors.left: tick.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.text
                    font: Theme.text.bodyMedium.font
                    color: Theme.colors.text
                    elide: Text.ElideRight
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: settingsState.toggleTranslation(line.key, !line.checked)
        }
    }
}
