pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading
import Kalimor.Quran

// The panel under the reader in the Arabic layout: the selected
// translations of the context verse as markable text, under a badge with
// the verse and a close button. At most 240 high, its list scrolls inside;
// it opens, closes and changes height over 240 ms. When and what it shows
// is BottomTranslationPanelState's.
Item {
    id: panel

    // Where the markings' confirmations show; none shows nothing.
    property ToastHostState toast: null
    readonly property BottomTranslationPanelState controller: panelState
    readonly property color gold: Theme.kalimorGold

    implicitHeight: panelState.shown ? body.height : 0
    clip: true

    Behavior on implicitHeight {
        NumberAnimation {
            duration: 240
            easing.type: Easing.OutQuart
        }
    }

    BottomTranslationPanelState {
        id: panelState
        context: ScreenContext
    }

    Rectangle {
        id: body

        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: Math.min(240, column.implicitHeight)
        color: Theme.colors.surface

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: Theme.withAlpha(panel.gold, 0.45)
        }

        ColumnLayout {
            id: column

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 24
            anchors.rightMargin: 16
            spacing: 0

            RowLayout {
                id: headerRow

                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 6
                spacing: 8

                Rectangle {
                    objectName: "panelBadge"
                    implicitWidth: badgeText.implicitWidth + 16
                    implicitHeight: badgeText.implicitHeight + 6
                    radius: 6
                    color: Theme.withAlpha(panel.gold, 0.14)

                    PlainText {
                        id: badgeText

                        anchors.centerIn: parent
                        text: panelState.badge
                        font: Qt.font({ family: Theme.fontFamily, weight: 800, pixelSize: 11 })
                        color: panel.gold
                    }
                }

                Item { Layout.fillWidth: true }

                IconButton {
                    objectName: "panelClose"
                    size: 26
                    name: "close"
                    iconSize: 15
                    iconColor: Theme.colors.textMuted
                    tooltip: Strings.close
                    onClicked: panelState.close()
                }
            }

            ListView {
                id: list

                objectName: "panelTranslations"
                Layout.fillWidth: true
                // As high as the entries, up to what the panel's limit leaves.
                Layout.preferredHeight: Math.min(contentHeight, 240 - headerRow.implicitHeight - 14)
                Layout.bottomMargin: 4
                model: panelState.entries
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                B.ScrollBar.vertical: B.ScrollBar {}

                delegate: Column {
                    id: entry

                    required property string name
                    required property string text
                    required property string docKey

                    width: ListView.view.width - 12
                    bottomPadding: 10

                    PlainText {
                        text: entry.name
                        font: Qt.font({ family: Theme.fontFamily, weight: 800, pixelSize: 10, letterSpacing: 0.4 })
                        color: Theme.withAlpha(panel.gold, 0.9)
                    }

                    Item { width: 1; height: 2 }

                    AnnotatedText {
                        objectName: "panelTranslationText"
                        width: parent.width
                        text: entry.text
                        docKey: entry.docKey
                        // Sizes between whole pixels (15 × 1.1) as a point size.
                        font.family: Theme.text.bodyLarge.font.family
                        font.weight: Theme.text.bodyLarge.font.weight
                        font.pointSize: Theme.pointSize(panelState.textPixelSize)
                        lineHeight: 1.6
                        textDirection: Qt.LeftToRight
                        textAlign: "start"
                        toast: panel.toast
                    }
                }
            }
        }
    }
}
