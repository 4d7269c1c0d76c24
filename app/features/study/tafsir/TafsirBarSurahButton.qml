pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Study

// The surah's German name; a click opens the menu of every surah, a
// second click closes it.
B.AbstractButton {
    id: anchor

    // The tab's state, given by the bar.
    property TafsirTabScreenState screenState: null

    objectName: "surahMenuButton"
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 28
    leftPadding: 8
    rightPadding: 6
    hoverEnabled: true
    Accessible.name: anchor.screenState ? anchor.screenState.surahNameDe : ""
    onClicked: surahMenuSlot.toggle()

    contentItem: Row {
        spacing: 3

        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: anchor.screenState ? anchor.screenState.surahNameDe : ""
            font.family: Theme.text.labelLarge.font.family
            font.weight: Theme.text.labelLarge.font.weight
            font.pixelSize: 12
            color: Theme.roles.onSurface
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "expand_more"
            size: 13
            color: Theme.roles.onSurfaceVariant
        }
    }

    background: Rectangle {
        radius: 8
        color: ControlTint.background(Theme.roles, anchor.enabled, anchor.hovered || surahMenuSlot.visible, anchor.down,
                                      false)
    }

    PopupSlot {
        id: surahMenuSlot

        host: anchor
        component: Component {
            AppMenu {
                id: surahMenu

                objectName: "surahMenu"
                y: anchor.height + 4
                width: Math.min(300, implicitWidth)
                height: Math.min(420, implicitHeight)
                closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                // The entries are made when the menu opens, not with every tab.
                Instantiator {
                    active: surahMenu.visible
                    model: anchor.screenState ? anchor.screenState.surahList : []
                    delegate: AppMenuItem {
                        id: surahRow

                        required property var modelData

                        text: surahRow.modelData.nameDe
                        onTriggered: anchor.screenState.chooseSurah(surahRow.modelData.number)

                        contentItem: RowLayout {
                            implicitWidth: 220
                            spacing: 6

                            PlainText {
                                Layout.preferredWidth: 28
                                text: String(surahRow.modelData.number)
                                font: Theme.text.labelSmall.font
                                color: Theme.text.labelSmall.color
                            }

                            PlainText {
                                Layout.fillWidth: true
                                text: surahRow.modelData.nameDe
                                font: Theme.text.bodyMedium.font
                                color: Theme.text.bodyMedium.color
                                elide: Text.ElideRight
                            }
                        }
                    }
                    onObjectAdded: (index, object) => surahMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => surahMenu.removeItem(object)
                }
            }
        }
    }
}
