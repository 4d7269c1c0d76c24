import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Shell

// The left pane of the workspace: the title with the translations menu, the
// filter field and one list of everything the user can open (the full tree,
// or the matching surahs, commentaries and books while a filter is set). The
// rows, the clicks and the menu's choices are LibraryTreeState's; the view
// draws each row by its kind.
Item {
    id: tree

    readonly property LibraryTreeState controller: treeState
    readonly property color primary: Theme.roles.primary
    readonly property color activeTint: Qt.alpha(tree.primary, Theme.isDark ? 0.15 : 0.12)
    readonly property color hoverTint: Qt.alpha(Theme.colors.text, Theme.isDark ? 0.055 : 0.045)
    readonly property color noTint: Qt.alpha(Theme.colors.text, 0)

    LibraryTreeState {
        id: treeState
        context: ScreenContext
    }

    Item {
        id: header

        width: tree.width
        height: 48

        Icon {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            name: "auto_stories"
            size: 18
            color: Theme.kalimorGold
        }

        PlainText {
            x: 42
            width: globe.x - x - 8
            anchors.verticalCenter: parent.verticalCenter
            text: Strings.library
            font: Theme.withWeight(Theme.text.titleMedium.font, Font.Bold)
            color: Theme.colors.text
            elide: Text.ElideRight
        }

        IconButton {
            id: globe

            objectName: "translationsButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            size: 30
            iconSize: 17
            name: "language"
            tooltip: Strings.chooseTranslations
            iconColor: menuSlot.visible ? tree.primary : Theme.colors.textMuted
            onClicked: menuSlot.toggle()

            PopupSlot {
                id: menuSlot

                host: globe
                component: Component {
                    AppMenu {
                        id: menu

                        objectName: "translationsMenu"
                        y: globe.height + 4
                        width: Math.max(240, implicitWidth)
                        // A press on the button is left to its click, which closes the menu.
                        closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                        Instantiator {
                            model: treeState.translations
                            delegate: AppMenuItem {
                                id: entry

                                required property string key
                                required property string name
                                required property bool ticked

                                objectName: "translation_" + entry.key
                                text: entry.name
                                checkable: true
                                checked: entry.ticked
                                // The tick shows the selection, also when the last one refuses to go.
                                onToggled: entry.checked = treeState.toggleTranslation(entry.key, entry.checked)
                                onTickedChanged: entry.checked = entry.ticked
                            }
                            onObjectAdded: (index, object) => menu.insertItem(index, object)
                            onObjectRemoved: (index, object) => menu.removeItem(object)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: filterBox

        x: 12
        y: header.height
        width: tree.width - 24
        height: 34
        radius: 9
        color: Theme.roles.surface
        border.color: field.activeFocus ? Qt.alpha(tree.primary, 0.6) : Theme.roles.divider

        Icon {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 16
            color: Theme.colors.textMuted
        }

        B.TextField {
            id: field

            objectName: "treeFilterField"
            anchors.fill: parent
            leftPadding: 33
            rightPadding: 10
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            background: null
            font: Theme.text.bodyMedium.font
            color: Theme.colors.text
            placeholderText: Strings.treeFilterHint
            placeholderTextColor: Qt.alpha(Theme.colors.textMuted, 0.75)
            selectionColor: Theme.roles.primaryContainer
            selectedTextColor: Theme.colors.text
            onTextEdited: treeState.setFilter(field.text)
            // A tree made again (the pane shown anew) starts with the filter set before.
            Component.onCompleted: field.text = treeState.filterText
        }
    }

    ListView {
        id: list

        objectName: "treeList"
        anchors.top: filterBox.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        width: tree.width
        leftMargin: 8
        rightMargin: 8
        bottomMargin: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: treeState.rows
        B.ScrollBar.vertical: B.ScrollBar {}

        delegate: Item {
            id: row

            required property int index
            required property string rowKind
            required property string title
            required property string subtitle
            required property string badge
            required property string icon
            required property bool iconFilled
            required property string slug
            required property string countLabel
            required property bool expanded
            required property bool shown
            required property bool indented
            required property bool active
            required property int number
            required property string nameAr

            // 1 at full height, 0 folded away with its closed block.
            property real reveal: row.shown ? 1 : 0

            readonly property var kinds: ({
                section: sectionKind, category: categoryKind, quranBlock: quranKind, leaf: leafKind,
                surah: surahKind, space: spaceKind, gap: gapKind, divider: dividerKind, message: messageKind
            })

            width: list.width - list.leftMargin - list.rightMargin
            height: loader.implicitHeight * row.reveal
            opacity: row.reveal
            visible: row.reveal > 0
            clip: row.reveal < 1

            Behavior on reveal {
                enabled: !treeState.reducedMotion
                NumberAnimation { duration: 200; easing.type: Easing.OutQuart }
            }

            Loader {
                id: loader
                // A block's leaves stand in from its header.
                x: row.indented ? 10 : 0
                width: row.width - x
                sourceComponent: row.kinds[row.rowKind] ?? null
            }

            Component {
                id: sectionKind
                LibraryTreeSectionHeader { label: row.title }
            }
            Component {
                id: categoryKind
                LibraryTreeCategoryHeader {
                    objectName: "category_" + row.slug
                    primary: tree.primary
                    hoverTint: tree.hoverTint
                    noTint: tree.noTint
                    slug: row.slug
                    title: row.title
                    icon: row.icon
                    iconFilled: row.iconFilled
                    countLabel: row.countLabel
                    expanded: row.expanded
                    onToggled: treeState.toggleCategory(row.slug)
                }
            }
            Component {
                id: quranKind
                LibraryTreeQuranBlock {
                    treeState: tree.controller
                    primary: tree.primary
                    activeTint: tree.activeTint
                    hoverTint: tree.hoverTint
                    noTint: tree.noTint
                }
            }
            Component {
                id: leafKind
                LibraryTreeLeaf {
                    objectName: "leaf_" + row.title
                    primary: tree.primary
                    activeTint: tree.activeTint
                    hoverTint: tree.hoverTint
                    noTint: tree.noTint
                    title: row.title
                    subtitle: row.subtitle
                    badge: row.badge
                    icon: row.icon
                    active: row.active
                    onTapped: treeState.activate(row.index)
                }
            }
            Component {
                id: surahKind
                LibraryTreeSurahLeaf {
                    objectName: "surah_" + row.number
                    primary: tree.primary
                    activeTint: tree.activeTint
                    hoverTint: tree.hoverTint
                    noTint: tree.noTint
                    number: row.number
                    nameDe: row.title
                    nameAr: row.nameAr
                    active: row.active
                    onTapped: treeState.activate(row.index)
                }
            }
            Component {
                id: spaceKind
                Item { implicitHeight: 2 }
            }
            Component {
                id: gapKind
                Item { implicitHeight: 14 }
            }
            Component {
                id: dividerKind
                Item {
                    implicitHeight: 17
                    Rectangle {
                        x: 8
                        width: parent.width - 16
                        height: 1
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.roles.divider
                    }
                }
            }
            Component {
                id: messageKind
                PlainText {
                    objectName: "treeMessage"
                    topPadding: 10
                    bottomPadding: 10
                    leftPadding: 10
                    rightPadding: 10
                    text: row.title
                    font: Theme.text.bodySmall.font
                    color: Theme.colors.textMuted
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
