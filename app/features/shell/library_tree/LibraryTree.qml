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
            iconColor: menu.visible ? tree.primary : Theme.colors.textMuted
            onClicked: menu.visible ? menu.close() : menu.open()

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
                SectionHeader { label: row.title }
            }
            Component {
                id: categoryKind
                CategoryHeader {
                    objectName: "category_" + row.slug
                    slug: row.slug
                    title: row.title
                    icon: row.icon
                    iconFilled: row.iconFilled
                    countLabel: row.countLabel
                    expanded: row.expanded
                }
            }
            Component {
                id: quranKind
                QuranBlock {}
            }
            Component {
                id: leafKind
                TreeLeaf {
                    objectName: "leaf_" + row.title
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
                SurahLeaf {
                    objectName: "surah_" + row.number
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

    // A group's title in small letter-spaced capitals.
    component SectionHeader: Item {
        id: section

        property string label

        implicitHeight: 30

        PlainText {
            x: 10
            width: section.width - 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 7
            text: section.label
            font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.Bold, 1.2)
            color: Theme.colors.textFaint
            elide: Text.ElideRight
        }
    }

    // A category's header: icon, name, count and the chevron that turns down
    // while its block is open; a click opens or closes the block.
    component CategoryHeader: Rectangle {
        id: categoryHeader

        property string slug
        property string title
        property string icon
        property bool iconFilled: true
        property string countLabel
        property bool expanded
        readonly property color tint: Theme.categoryColorOr(categoryHeader.slug, tree.primary)

        implicitHeight: 36
        radius: 8
        color: press.pressed ? Theme.roles.highlight
                             : categoryHeader.expanded ? Qt.alpha(categoryHeader.tint, 0.07)
                                                       : hover.hovered ? tree.hoverTint : tree.noTint
        Accessible.role: Accessible.Button
        Accessible.name: categoryHeader.title

        Behavior on color {
            ColorAnimation { duration: 160; easing.type: Easing.OutCubic }
        }

        Icon {
            id: categoryIcon

            x: 10
            anchors.verticalCenter: parent.verticalCenter
            name: categoryHeader.icon
            filled: categoryHeader.iconFilled
            size: 17
            color: categoryHeader.expanded ? categoryHeader.tint : Theme.colors.textMuted
        }

        PlainText {
            anchors.left: categoryIcon.right
            anchors.leftMargin: 10
            anchors.right: count.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: categoryHeader.title
            font: Theme.withWeight(Theme.text.bodyMedium.font, categoryHeader.expanded ? Font.Bold : Font.DemiBold)
            color: Theme.colors.text
            opacity: categoryHeader.expanded ? 1 : 0.9
            elide: Text.ElideRight
        }

        PlainText {
            id: count

            anchors.right: chevron.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: categoryHeader.countLabel
            font: Theme.text.labelSmall.font
            color: Theme.colors.textMuted
        }

        Icon {
            id: chevron

            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 16
            color: Theme.colors.textMuted
            rotation: categoryHeader.expanded ? 90 : 0

            Behavior on rotation {
                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
            }
        }

        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            id: press
            onTapped: treeState.toggleCategory(categoryHeader.slug)
        }
    }

    // The Quran's block: every surah in a list of its own, in a box of fixed height.
    component QuranBlock: Item {
        implicitHeight: treeState.quranBlockHeight

        ListView {
            objectName: "quranSurahList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: treeState.quranSurahs
            B.ScrollBar.vertical: B.ScrollBar {}
            delegate: Item {
                id: surahRow

                required property int index
                required property int number
                required property string title
                required property string nameAr
                required property bool active

                width: ListView.view.width
                implicitHeight: surahLeafInBlock.implicitHeight
                height: implicitHeight

                SurahLeaf {
                    id: surahLeafInBlock

                    objectName: "surah_" + surahRow.number
                    width: surahRow.width
                    number: surahRow.number
                    nameDe: surahRow.title
                    nameAr: surahRow.nameAr
                    active: surahRow.active
                    onTapped: treeState.activateSurah(surahRow.index)
                }
            }
        }
    }

    // A clickable row: the hover and active tints, the accent bar at its left
    // edge, and its content after the bar.
    component LeafShell: Item {
        id: shell

        property bool active
        readonly property bool hovered: shellHover.hovered
        default property alias content: holder.data

        signal tapped()

        Accessible.role: Accessible.Button

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: shell.active ? tree.activeTint : shell.hovered ? tree.hoverTint : tree.noTint

            Behavior on color {
                ColorAnimation { duration: 160; easing.type: Easing.OutCubic }
            }
        }

        Rectangle {
            x: 1
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: shell.active ? 16 : 0
            radius: 1.5
            color: tree.primary

            Behavior on height {
                NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
            }
        }

        Item {
            id: holder

            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 8
        }

        HoverHandler {
            id: shellHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: shell.tapped()
        }
    }

    // A commentary, a book or one of the fixed entries: title over subtitle,
    // an icon before them and a badge after them when given.
    component TreeLeaf: LeafShell {
        id: leaf

        property string title
        property string subtitle
        property string badge
        property string icon

        implicitHeight: 44
        Accessible.name: leaf.title

        Icon {
            id: leafIcon

            visible: leaf.icon.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? 17 : 0
            name: leaf.icon
            filled: false
            size: 17
            color: leaf.hovered || leaf.active ? tree.primary : Theme.colors.textMuted
        }

        Column {
            anchors.left: leafIcon.right
            anchors.leftMargin: leafIcon.visible ? 10 : 0
            anchors.right: badgeChip.visible ? badgeChip.left : parent.right
            anchors.rightMargin: badgeChip.visible ? 6 : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            PlainText {
                width: parent.width
                text: leaf.title
                font: Theme.withWeight(Theme.text.bodyMedium.font, leaf.active ? Font.DemiBold : Font.Medium)
                color: Theme.colors.text
                opacity: leaf.active ? 1 : 0.9
                elide: Text.ElideRight
            }
            PlainText {
                width: parent.width
                visible: leaf.subtitle.length > 0
                text: leaf.subtitle
                font: Theme.text.labelSmall.font
                color: Theme.colors.textMuted
                elide: Text.ElideRight
            }
        }

        Rectangle {
            id: badgeChip

            visible: leaf.badge.length > 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: badgeText.implicitWidth + 10
            height: 18
            radius: 5
            color: Qt.alpha(tree.primary, 0.12)

            PlainText {
                id: badgeText

                anchors.centerIn: parent
                text: leaf.badge
                font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.Bold, 0.5)
                color: tree.primary
            }
        }
    }

    // A surah: its number in a disc, its German and its Arabic name.
    component SurahLeaf: LeafShell {
        id: surahLeaf

        property int number
        property string nameDe
        property string nameAr

        implicitHeight: 36
        Accessible.name: surahLeaf.nameDe

        Rectangle {
            id: disc

            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            color: surahLeaf.active ? tree.primary : tree.noTint
            border.width: surahLeaf.active ? 0 : 1
            border.color: surahLeaf.hovered ? Qt.alpha(tree.primary, 0.55) : Theme.roles.divider

            PlainText {
                anchors.centerIn: parent
                text: String(surahLeaf.number)
                font.family: Theme.fontFamily
                font.pixelSize: 10
                font.weight: Font.DemiBold
                color: surahLeaf.active ? Theme.roles.onPrimary
                                        : surahLeaf.hovered ? tree.primary : Theme.colors.textMuted
            }
        }

        PlainText {
            anchors.left: disc.right
            anchors.leftMargin: 10
            anchors.right: arabicName.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: surahLeaf.nameDe
            font: Theme.withWeight(Theme.text.bodyMedium.font, surahLeaf.active ? Font.DemiBold : Font.Normal)
            color: Theme.colors.text
            opacity: surahLeaf.active ? 1 : 0.9
            elide: Text.ElideRight
        }

        PlainText {
            id: arabicName

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // The Quran face's tall line box would push the row apart.
            height: 22
            verticalAlignment: Text.AlignVCenter
            text: surahLeaf.nameAr
            textFormat: Text.PlainText
            font.family: Theme.quranFontFamily
            font.pixelSize: 15
            horizontalAlignment: Text.AlignRight
            color: surahLeaf.active ? tree.primary : Theme.colors.textMuted
            opacity: surahLeaf.hovered ? 1 : 0.7
        }
    }
}
