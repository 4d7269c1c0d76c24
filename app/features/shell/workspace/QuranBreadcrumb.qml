pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Shell

// The surah and verse chips in the top bar while a Quran tab is active, each
// opening a menu that jumps the reader.
Item {
    id: crumb

    QuranBreadcrumbState {
        id: crumbState
        context: ScreenContext
    }

    visible: crumbState.shown
    implicitWidth: visible ? surahChip.implicitWidth + 4 + verseChip.implicitWidth : 0
    implicitHeight: visible ? row.implicitHeight : 0

    component CrumbChip: B.AbstractButton {
        id: chip

        property string label
        property bool muted: false

        implicitHeight: 28
        implicitWidth: chipLabel.implicitWidth + 3 + 14 + 18
        padding: 0
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        Accessible.name: chip.label

        background: Rectangle {
            radius: 8
            color: Qt.alpha(Theme.roles.surface, chip.hovered ? 0.7 : 0.4)
            border.width: 1
            border.color: Theme.roles.divider
        }
        contentItem: Item {
            Row {
                id: chipRow
                anchors.verticalCenter: parent.verticalCenter
                x: 9
                spacing: 3
                PlainText {
                    id: chipLabel
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, chip.width - 18 - 17)
                    text: chip.label
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.withWeight(Qt.font({family: Theme.text.labelLarge.font.family, pixelSize: 12}),
                                           Theme.text.labelLarge.font.weight)
                    color: chip.muted ? Theme.colors.textMuted : Theme.colors.text
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "expand_more"
                    size: 14
                    color: Theme.colors.textMuted
                }
            }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, crumb.width)
        spacing: 4

        CrumbChip {
            id: surahChip
            objectName: "crumbSurah"
            // The part that gives way when the bar is short of room.
            width: Math.max(0, Math.min(implicitWidth, crumb.width - verseChip.width - 4))
            label: crumbState.surahName
            onClicked: surahMenuSlot.toggle()

            PopupSlot {
                id: surahMenuSlot

                host: surahChip
                component: Component {
                    AppMenu {
                        id: surahMenu
                        objectName: "crumbSurahMenu"
                        y: surahChip.height + 4
                        width: 300
                        height: Math.min(420, implicitHeight)
                        closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                        // The entries are made when the menu opens: 114 menu items
                        // at every start would cost more than the whole bar.
                        Instantiator {
                            active: surahMenu.visible
                            model: crumbState.surahs
                            delegate: AppMenuItem {
                                id: entry
                                required property var modelData
                                text: entry.modelData.nameDe
                                onTriggered: crumbState.goSurah(entry.modelData.number)
                                contentItem: Row {
                                    width: entry.availableWidth
                                    spacing: 6
                                    PlainText {
                                        width: 28
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: String(entry.modelData.number)
                                        font: Theme.text.labelSmall.font
                                        color: Theme.text.labelSmall.color
                                    }
                                    PlainText {
                                        width: entry.availableWidth - 28 - 12 - arabicName.width
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: entry.modelData.nameDe
                                        elide: Text.ElideRight
                                        font: Theme.text.bodyMedium.font
                                        color: Theme.colors.text
                                    }
                                    PlainText {
                                        id: arabicName
                                        height: 18
                                        anchors.verticalCenter: parent.verticalCenter
                                        verticalAlignment: Text.AlignVCenter
                                        text: entry.modelData.nameAr
                                        textFormat: Text.PlainText
                                        font.family: Theme.quranFontFamily
                                        font.pixelSize: 13
                                        color: Theme.colors.textMuted
                                        LayoutMirroring.enabled: true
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

        CrumbChip {
            id: verseChip
            objectName: "crumbVerse"
            label: crumbState.verseLabel
            muted: crumbState.selectedAyah === 0
            onClicked: verseMenuSlot.toggle()

            PopupSlot {
                id: verseMenuSlot

                host: verseChip
                component: Component {
                    AppMenu {
                        id: verseMenu
                        objectName: "crumbVerseMenu"
                        y: verseChip.height + 4
                        width: 120
                        height: Math.min(360, implicitHeight)
                        closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                        // Made when the menu opens, not at every change of surah.
                        Instantiator {
                            active: verseMenu.visible
                            model: crumbState.ayahCount
                            delegate: AppMenuItem {
                                id: verseEntry
                                required property int index
                                implicitWidth: 70
                                text: Strings.crumbVerse + " " + (verseEntry.index + 1)
                                font: Theme.withWeight(Theme.text.bodyMedium.font,
                                                       verseEntry.index + 1 === crumbState.selectedAyah ? 700 : 400)
                                onTriggered: crumbState.goAyah(verseEntry.index + 1)
                            }
                            onObjectAdded: (index, object) => verseMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => verseMenu.removeItem(object)
                        }
                    }
                }
            }
        }
    }
}
