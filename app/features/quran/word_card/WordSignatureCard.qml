pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalimor
import Kalimor.Quran

// The word card over the window, at the tap on a word of the running text.
// While it is open an invisible layer under it takes every press outside the
// card and closes it, so nothing below (the reader included) sees that
// press; Escape closes it too. A card without anything to show (no root, no
// gloss) never opens. Its maker (the verse block) keeps it and drops it.
B.Popup {
    id: card

    // The word, and the tap in window coordinates.
    property int surah: 0
    property int ayah: 0
    property int pos: 0
    property point tap: Qt.point(0, 0)

    readonly property WordSignatureState controller: signature
    readonly property cardPlacement place: signature.placement(parent ? parent.width : 0, parent ? parent.height : 0)
    readonly property font arabicFont: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(26) })
    readonly property font rootFont: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(18), weight: Font.Bold })

    WordSignatureState {
        id: signature
        context: ScreenContext
        surah: card.surah
        ayah: card.ayah
        pos: card.pos
        tap: card.tap
        onCloseRequested: card.close()
    }

    objectName: "wordSignatureCard"
    parent: T.Overlay.overlay
    // Placed from the stored tap in the window as it is now, so a resized
    // window keeps the card inside.
    x: card.place.x
    y: card.place.y
    width: 340
    padding: 0
    // The card stays where it was put, even partly outside a tiny window.
    margins: -1
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    Component.onCompleted: if (signature.opens) card.open()

    // The layer that takes the presses outside the card: invisible.
    T.Overlay.modal: Item {}

    // Opacity and 8 px of travel towards the word.
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160; easing.type: Easing.OutQuint }
        NumberAnimation { property: "y"; from: card.place.enterY; to: card.place.y; duration: 160; easing.type: Easing.OutQuint }
    }

    background: Item {
        // Deeper below.
        SoftShadow {
            anchors.fill: parent
            rings: 5
            spread: 2
            bottomSpread: 3
            leftMargin: 0
            rightMargin: 0
            topMargin: 6
            bottomMargin: -8
            radius: 18
            strength: Theme.isDark ? 0.07 : 0.03
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.colors.surface
        }
    }

    contentItem: Item {
        implicitHeight: column.implicitHeight
        Accessible.role: Accessible.Dialog
        Accessible.name: signature.word.textAr

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            // Header band: the word, its gloss and transliteration, the close button.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: header.implicitHeight + 28
                radius: 18
                color: Theme.colors.accentContainer

                // Square lower corners: only the card's top is rounded.
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }

                RowLayout {
                    id: header
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 18
                    anchors.rightMargin: 8
                    spacing: 12

                    PlainText {
                        objectName: "wordCardArabic"
                        text: signature.word.textAr
                        font: card.arabicFont
                        color: Theme.colors.text
                        horizontalAlignment: Text.AlignRight
                        LayoutMirroring.enabled: true
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1

                        PlainText {
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: signature.word.gloss
                            font: Theme.withWeight(Theme.text.titleSmall.font, Font.Bold)
                            color: Theme.colors.text
                            elide: Text.ElideRight
                        }
                        PlainText {
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: signature.word.translit
                            font.family: Theme.text.bodySmall.font.family
                            font.pointSize: Theme.text.bodySmall.font.pointSize
                            font.italic: true
                            color: Theme.colors.textFaint
                            elide: Text.ElideRight
                        }
                    }

                    IconButton {
                        objectName: "wordCardClose"
                        Layout.alignment: Qt.AlignTop
                        name: "close"
                        size: 28
                        iconSize: 16
                        iconColor: Theme.colors.textFaint
                        tooltip: Strings.close
                        onClicked: card.close()
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.roles.divider
            }

            // The rows: root, i'rab, occurrences; each only with its data.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 14
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                spacing: 0

                SigRow {
                    objectName: "wordCardRootRow"
                    visible: signature.word.showRoot
                    label: Strings.rootShort
                    // Right to left by its letters; it starts next to its label.
                    PlainText {
                        text: signature.word.rootSpaced
                        font: card.rootFont
                        color: Theme.colors.gold
                    }
                    Item { Layout.fillWidth: true }
                }
                SigRow {
                    objectName: "wordCardIrabRow"
                    visible: signature.word.showIrab
                    label: Strings.wordCardIrab
                    PlainText {
                        Layout.fillWidth: true
                        text: signature.word.irab
                        color: Theme.colors.text
                        wrapMode: Text.Wrap
                    }
                }
                SigRow {
                    objectName: "wordCardCountRow"
                    visible: signature.word.showCount
                    label: Strings.occurrences
                    VorkommenBar {
                        Layout.fillWidth: true
                        fraction: signature.word.barFraction
                        countText: signature.word.countText
                    }
                }
            }

            // The actions, sharing the row's width.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.bottomMargin: 18
                spacing: 8

                SigAction {
                    objectName: "wordCardAllForms"
                    visible: signature.word.showAllForms
                    glyph: "account_tree"
                    text: Strings.wordCardAllForms
                    onClicked: signature.openRootStudy()
                }
                SigAction {
                    objectName: "wordCardDictionary"
                    glyph: "book"
                    text: Strings.wordCardDictionary
                    onClicked: signature.openDictionary()
                }
            }
        }

        // The outline above everything, so the header band does not cover it.
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "transparent"
            border.width: 1
            border.color: Theme.roles.divider
        }
    }

    // One labelled row: the label in small capitals in a column 86 wide, then
    // the value (the children); 10 below it.
    component SigRow: RowLayout {
        id: row

        property string label
        default property alias value: valueSlot.data

        Layout.fillWidth: true
        Layout.bottomMargin: 10
        spacing: 0

        PlainText {
            Layout.preferredWidth: 86
            Layout.alignment: Qt.AlignVCenter
            text: row.label.toUpperCase()
            font: Theme.withWeightAndSpacing(Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(10) }), Font.Bold, 0.8)
            color: Theme.colors.textFaint
        }
        RowLayout {
            id: valueSlot
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
    }

    // How often the root occurs: a rounded bar 7 high, filled from the left
    // by count ÷ 600, and the count.
    component VorkommenBar: RowLayout {
        id: bar

        property real fraction: 0
        property string countText

        spacing: 10

        Rectangle {
            id: track
            objectName: "wordCardBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 7
            radius: 3.5
            color: Theme.colors.line

            Rectangle {
                objectName: "wordCardBarFill"
                width: track.width * bar.fraction
                height: parent.height
                radius: 3.5
                color: Theme.colors.accent
            }
        }
        PlainText {
            text: bar.countText
            font: Theme.withWeight(Theme.text.bodyMedium.font, Font.Bold)
            color: Theme.colors.text
        }
    }

    // A tonal action button: icon 15 and a bold small label, cut with an ellipsis.
    component SigAction: B.AbstractButton {
        id: action

        property string glyph

        Layout.fillWidth: true
        Layout.preferredWidth: 1 // equal shares of the row
        implicitHeight: 38
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: action.text

        implicitWidth: 100
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 6

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: action.glyph
                    size: 15
                    color: Theme.colors.accent
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, action.width - 45)
                    text: action.text
                    font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                    color: Theme.colors.accent
                    elide: Text.ElideRight
                }
            }
        }

        background: Rectangle {
            radius: 10
            color: Theme.colors.accentContainer

            // Pointer and press tints over the tonal fill.
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Theme.colors.accent
                opacity: action.down ? 0.16 : action.hovered ? 0.08 : 0
            }
            Rectangle {
                anchors.fill: parent
                visible: action.visualFocus
                radius: parent.radius
                color: "transparent"
                border.width: 2
                border.color: Theme.colors.accent
            }
        }
    }
}
