import QtQuick
import QtQuick.Layouts
import Kalimor
import Kalimor.Quran

// The band under the verse of the selected word: gloss, transliteration,
// root and i'rab in a wrapping row, and a button that clears the selection.
// Each newly selected word unfolds it again from its top edge.
Item {
    id: strip

    readonly property font rootFont: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(16), weight: Font.Bold })
    // 0 → 1 during the entrance: the share of the height shown and the opacity.
    property real reveal: 0
    // The line height every item is centred in, so a line stays level
    // whatever its items' fonts.
    readonly property real lineHeight: 30

    objectName: "inlineWordStrip"
    implicitHeight: (band.implicitHeight + 16) * strip.reveal
    clip: true
    opacity: strip.reveal

    InlineWordStripState {
        id: stripState
        context: ScreenContext
        onEntranceKeyChanged: entrance.restart()
    }

    NumberAnimation {
        id: entrance
        target: strip
        property: "reveal"
        from: 0
        to: 1
        duration: 200
        easing.type: Easing.OutQuart
    }
    Component.onCompleted: entrance.start()

    Rectangle {
        id: band
        y: 8
        width: strip.width
        implicitHeight: content.implicitHeight + 18
        height: implicitHeight
        radius: 8
        color: Theme.roles.surfaceContainerHighest

        // The gold line on top, the divider below; inside the rounded ends.
        Rectangle {
            x: band.radius
            width: band.width - 2 * band.radius
            height: 1
            color: Theme.withAlpha(Theme.kalimorGold, 0.35)
        }
        Rectangle {
            x: band.radius
            y: band.height - 1
            width: band.width - 2 * band.radius
            height: 1
            color: Theme.roles.divider
        }

        RowLayout {
            id: content
            x: 14
            y: 9
            width: band.width - 28
            spacing: 8

            // Items 4 apart and each 10 wider than its text: 14 between the
            // items of a line, 4 between lines.
            Flow {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 4

                StripItem {
                    visible: stripState.word.gloss.length > 0
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: stripState.word.gloss
                        font: Theme.withWeight(Theme.text.bodyLarge.font, Font.Bold)
                    }
                }
                StripItem {
                    visible: stripState.word.translit.length > 0
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: stripState.word.translit
                        font.family: Theme.text.bodyMedium.font.family
                        font.pointSize: Theme.text.bodyMedium.font.pointSize
                        font.italic: true
                        color: Theme.roles.onSurfaceVariant
                    }
                }
                StripItem {
                    objectName: "inlineWordStripRoot"
                    visible: stripState.word.showRoot
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Strings.rootShort + ": "
                            font: Theme.text.labelSmall.font
                            color: Theme.roles.onSurfaceVariant
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: stripState.word.rootSpaced
                            font: strip.rootFont
                            color: Theme.kalimorGold
                            LayoutMirroring.enabled: true
                        }
                    }
                }
                StripItem {
                    visible: stripState.word.showIrab
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: stripState.word.irab
                        font: Theme.text.bodySmall.font
                        color: Theme.roles.onSurface
                    }
                }
            }

            IconButton {
                objectName: "inlineWordStripClose"
                Layout.alignment: Qt.AlignVCenter
                name: "close"
                size: 26
                iconSize: 13
                iconColor: Theme.roles.onSurfaceVariant
                tooltip: Strings.close
                onClicked: stripState.clear()
            }
        }
    }

    // One item of the row: as wide as its content and 10 more, one line high.
    component StripItem: Item {
        implicitWidth: childrenRect.width + 10
        implicitHeight: strip.lineHeight
        width: implicitWidth
        height: implicitHeight
    }
}
