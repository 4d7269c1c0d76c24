pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading
import Kalimor.Study

// The bar across the top of a tafsir tab: the tafsir and the surah shown,
// the surah chevrons and menu, and the tab's tools. From 880 of the bar's own
// width (the tab's column, not the window) the tools sit in the bar; below
// it everything but the annotation toolbar moves into the "Werkzeuge" menu.
// TafsirBarFit decides how the tools give way to the title. Every action is
// the screen state's.
Rectangle {
    id: bar

    property TafsirTabScreenState screenState: null
    property color tafsirColor: Theme.categoryColor("tafsir")

    readonly property bool wide: fit.wide
    readonly property bool twoRows: fit.twoRows
    readonly property color muted: Theme.roles.onSurfaceVariant
    readonly property color gold: Theme.kalimorGold

    function openSearchDialog() {
        searchDialog.open()
    }

    implicitHeight: bar.twoRows ? 88 : 52
    color: Theme.colors.surface

    TafsirBarFit {
        id: fit

        barWidth: bar.width
        navWidth: surahNav.implicitWidth
        wideToolsWidth: wideTools.implicitWidth
        annotationWidth: narrowAnnotation.implicitWidth
        toolsIconWidth: toolsButton.iconWidth
        toolsLabelWidth: toolsButton.labelWidth
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.withAlpha(bar.tafsirColor, 0.1)
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.withAlpha(bar.tafsirColor, 0.45)
    }

    RowLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14
        anchors.rightMargin: 12
        height: 52
        spacing: 0

        Icon {
            name: "menu_book"
            size: 16
            color: bar.tafsirColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 8
            spacing: 1

            // The title at its whole length when there is room, the badge right after it.
            Item {
                id: titleRow

                Layout.fillWidth: true
                implicitHeight: title.implicitHeight

                PlainText {
                    id: title

                    objectName: "tafsirTitle"
                    width: Math.min(implicitWidth, titleRow.width - (badge.visible ? badge.implicitWidth + 8 : 0))
                    text: bar.screenState ? bar.screenState.tafsirTitle : ""
                    font: Theme.text.titleMedium.font
                    color: Theme.text.titleMedium.color
                    elide: Text.ElideRight
                }

                MtBadge {
                    id: badge

                    x: title.width + 8
                    anchors.verticalCenter: title.verticalCenter
                    visible: bar.screenState !== null && bar.screenState.machineTranslated
                }
            }

            PlainText {
                objectName: "tafsirSubtitle"
                Layout.fillWidth: true
                text: bar.screenState ? bar.screenState.tafsirAuthor + " · " + bar.screenState.surahNameDe + " · " + bar.screenState.entryCount
                                  + "/" + bar.screenState.ayahCount + " " + Strings.verses : ""
                font.family: Theme.text.labelSmall.font.family
                font.weight: Theme.text.labelSmall.font.weight
                font.pointSize: Theme.pointSize(10.5)
                color: Theme.text.labelSmall.color
                elide: Text.ElideRight
            }
        }

        RowLayout {
            id: surahNav

            spacing: 0

            BarIcon {
                objectName: "previousSurah"
                glyph: "chevron_left"
                tooltip: Strings.prevSurah
                active: bar.screenState !== null && bar.screenState.canGoPrevious
                onActivated: bar.screenState.chooseSurah(bar.screenState.surah - 1)
            }

            SurahButton {}

            BarIcon {
                objectName: "nextSurah"
                glyph: "chevron_right"
                tooltip: Strings.nextSurah
                active: bar.screenState !== null && bar.screenState.canGoNext
                onActivated: bar.screenState.chooseSurah(bar.screenState.surah + 1)
            }
        }

        // Where the wide tools sit when they fit beside the title.
        Item {
            id: toolSlot

            visible: bar.wide && !bar.twoRows
            Layout.leftMargin: 10
            implicitWidth: wideTools.implicitWidth
            implicitHeight: wideTools.implicitHeight
        }

        // Where the narrow tools sit when they fit beside the title.
        Item {
            id: narrowSlot

            visible: !bar.wide && !bar.twoRows
            Layout.leftMargin: 8
            implicitWidth: narrowTools.implicitWidth
            implicitHeight: narrowTools.implicitHeight
        }
    }

    // The narrow tools: beside the title while it keeps its room, else on a
    // second line of the bar, to the right.
    RowLayout {
        id: narrowTools

        objectName: "narrowTools"
        parent: bar.twoRows ? secondRow : narrowSlot
        visible: !bar.wide
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        AnnotationToolbar {
            id: narrowAnnotation
        }

        BarTextButton {
            id: toolsButton

            objectName: "toolsButton"
            Layout.leftMargin: 6
            iconName: "tune"
            iconSize: 15
            text: Strings.tafsirTools
            showLabel: fit.toolsLabelShown
            onClicked: toolsMenu.visible ? toolsMenu.close() : toolsMenu.open()

            AppMenu {
                id: toolsMenu

                objectName: "toolsMenu"
                x: parent.width - width
                y: parent.height + 4
                width: 340
                height: Math.min(540, implicitHeight)
                closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent
                delegate: ToolItem {
                    glyph: subMenu && subMenu.glyph ? subMenu.glyph : ""
                    ink: bar.tafsirColor
                }

                ToolItem {
                    objectName: "followItem"
                    readonly property bool following: bar.screenState !== null && bar.screenState.follow
                    glyph: following ? "gps_fixed" : "gps_not_fixed"
                    ink: following ? bar.tafsirColor : Theme.icon.color
                    text: following ? Strings.tafsirFollowingItem : Strings.tafsirFollowTooltip
                    onTriggered: bar.screenState?.toggleFollow()
                }

                ToolItem {
                    objectName: "searchItem"
                    glyph: "search"
                    text: Strings.tafsirFilterHint
                    onTriggered: bar.openSearchDialog()
                }

                ToolSeparator {}

                ToolItem {
                    glyph: "text_increase"
                    text: Strings.tafsirFontLarger
                    onTriggered: bar.screenState?.fontLarger()
                }

                ToolItem {
                    glyph: "text_decrease"
                    text: Strings.tafsirFontSmaller
                    onTriggered: bar.screenState?.fontSmaller()
                }

                ToolSeparator {}

                ToolSubMenu {
                    id: sourceSubMenu

                    title: Strings.tafsirChooseSource
                    glyph: "swap_horiz"

                    Instantiator {
                        model: bar.screenState ? bar.screenState.tafsirs : []
                        delegate: SourceItem {}
                        onObjectAdded: (index, object) => sourceSubMenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => sourceSubMenu.removeItem(object)
                    }
                }

                ToolSubMenu {
                    id: compareSubMenu

                    title: Strings.tafsirCompareSplit
                    glyph: "compare"

                    Instantiator {
                        model: bar.screenState ? bar.screenState.tafsirs : []
                        delegate: CompareItem {}
                        onObjectAdded: (index, object) => compareSubMenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => compareSubMenu.removeItem(object)
                    }
                }
            }
        }
    }

    Item {
        id: secondRow

        visible: bar.twoRows
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14
        anchors.rightMargin: 12
        y: 50
        height: 32
    }

    // The wide tools: beside the title when the bar is wide enough for
    // both, else on a second line of the bar, to the right.
    RowLayout {
        id: wideTools

        objectName: "wideTools"
        parent: bar.twoRows ? secondRow : toolSlot
        visible: bar.wide
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        FollowPill {}

        BarTextButton {
            objectName: "sourceButton"
            Layout.leftMargin: 6
            iconName: "swap_horiz"
            text: Strings.tafsirSource
            onClicked: sourceMenu.visible ? sourceMenu.close() : sourceMenu.open()

            AppMenu {
                id: sourceMenu

                objectName: "sourceMenu"
                y: parent.height + 4
                closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                Instantiator {
                    active: sourceMenu.visible
                    model: bar.screenState ? bar.screenState.tafsirs : []
                    delegate: SourceItem {}
                    onObjectAdded: (index, object) => sourceMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => sourceMenu.removeItem(object)
                }
            }
        }

        BarTextButton {
            objectName: "compareButton"
            Layout.leftMargin: 6
            iconName: "compare"
            text: Strings.tafsirCompare
            onClicked: compareMenu.visible ? compareMenu.close() : compareMenu.open()

            AppMenu {
                id: compareMenu

                y: parent.height + 4
                closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                Instantiator {
                    active: compareMenu.visible
                    model: bar.screenState ? bar.screenState.tafsirs : []
                    delegate: CompareItem {}
                    onObjectAdded: (index, object) => compareMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => compareMenu.removeItem(object)
                }
            }
        }

        AnnotationToolbar {
            Layout.leftMargin: 8
        }

        FilterField {
            objectName: "filterField"
            Layout.leftMargin: 8
            Layout.preferredWidth: 180
            Layout.preferredHeight: 28
            hint: Strings.tafsirFilterHint
        }

        BarIcon {
            objectName: "fontSmaller"
            Layout.leftMargin: 8
            glyph: "text_decrease"
            tooltip: Strings.tafsirFontSmaller
            onActivated: bar.screenState?.fontSmaller()
        }

        BarIcon {
            objectName: "fontLarger"
            glyph: "text_increase"
            tooltip: Strings.tafsirFontLarger
            onActivated: bar.screenState?.fontLarger()
        }
    }

    // The narrow bar's filter: a dialog on the same filter text as the wide field.
    DialogFrame {
        id: searchDialog

        objectName: "tafsirSearchDialog"
        title: Strings.tafsirSearchTitle
        icon: "search"
        iconColor: bar.tafsirColor
        onOpened: dialogField.focusField()

        FilterField {
            id: dialogField

            objectName: "dialogFilterField"
            Layout.preferredWidth: 360
            Layout.preferredHeight: 36
            hint: Strings.searchFieldHint
            outlined: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 8

            Item { Layout.fillWidth: true }

            DialogButton {
                objectName: "searchReset"
                accent: bar.tafsirColor
                text: Strings.tafsirSearchReset
                onClicked: {
                    dialogField.clear()
                    bar.screenState?.setFilterText("")
                    searchDialog.close()
                }
            }

            DialogButton {
                objectName: "searchDone"
                accent: bar.tafsirColor
                text: Strings.tafsirSearchDone
                tonal: true
                onClicked: searchDialog.close()
            }
        }
    }

    // An icon of 16 with its tooltip in a small rounded click area; inactive
    // it is dimmed and ignores clicks, but still shows its tooltip.
    component BarIcon: Item {
        id: icon

        property string glyph
        property string tooltip
        property bool active: true

        signal activated()

        implicitWidth: 28
        implicitHeight: 28
        Accessible.role: Accessible.Button
        Accessible.name: icon.tooltip

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: ControlTint.background(Theme.roles, icon.active, iconArea.containsMouse, iconArea.pressed && icon.active,
                                          false)
        }

        Icon {
            anchors.centerIn: parent
            name: icon.glyph
            size: 16
            color: Theme.withAlpha(bar.muted, icon.active ? 1 : 0.3)
        }

        MouseArea {
            id: iconArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: icon.active ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (icon.active) icon.activated()
        }

        AppToolTip {
            text: icon.tooltip
            visible: iconArea.containsMouse
        }
    }

    // "Maschinell übersetzt": a small gold pill after the title.
    component MtBadge: Rectangle {
        id: badge

        objectName: "mtBadge"
        implicitWidth: badgeRow.implicitWidth + 14
        implicitHeight: badgeRow.implicitHeight + 4
        radius: 20
        color: Theme.withAlpha(bar.gold, 0.14)
        border.color: Theme.withAlpha(bar.gold, 0.5)

        Row {
            id: badgeRow

            anchors.centerIn: parent
            spacing: 4

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "translate"
                size: 11
                color: bar.gold
            }

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.tafsirMachineTranslated
                font: Theme.withWeightAndSpacing(Qt.font({ family: Theme.text.labelSmall.font.family, pointSize: Theme.pointSize(9.5) }),
                                                 800, 0.2)
                color: bar.gold
            }
        }

        HoverHandler { id: badgeHover }

        AppToolTip {
            text: Strings.tafsirMachineTranslatedTooltip
            visible: badgeHover.hovered
        }
    }

    // The bar's text buttons: in the tafsir colour, an icon of 14 before the
    // label, 28 high.
    component BarTextButton: TextButton {
        iconSize: 14
        ink: bar.tafsirColor
        implicitHeight: 28
        leftPadding: 8
        rightPadding: 8
        spacing: 5
    }

    // The surah's German name; a click opens the menu of every surah, a
    // second click closes it.
    component SurahButton: B.AbstractButton {
        id: anchor

        objectName: "surahMenuButton"
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: 28
        leftPadding: 8
        rightPadding: 6
        hoverEnabled: true
        Accessible.name: bar.screenState ? bar.screenState.surahNameDe : ""
        onClicked: surahMenu.visible ? surahMenu.close() : surahMenu.open()

        contentItem: Row {
            spacing: 3

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: bar.screenState ? bar.screenState.surahNameDe : ""
                font.family: Theme.text.labelLarge.font.family
                font.weight: Theme.text.labelLarge.font.weight
                font.pixelSize: 12
                color: Theme.roles.onSurface
            }

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "expand_more"
                size: 13
                color: bar.muted
            }
        }

        background: Rectangle {
            radius: 8
            color: ControlTint.background(Theme.roles, anchor.enabled, anchor.hovered || surahMenu.visible, anchor.down,
                                          false)
        }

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
                model: bar.screenState ? bar.screenState.surahList : []
                delegate: AppMenuItem {
                    id: surahRow

                    required property var modelData

                    text: surahRow.modelData.nameDe
                    onTriggered: bar.screenState.chooseSurah(surahRow.modelData.number)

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

    // "Folgen": on, in the tafsir colour on its tint; off, muted and outlined.
    component FollowPill: B.AbstractButton {
        id: pill

        readonly property bool following: bar.screenState !== null && bar.screenState.follow

        objectName: "followPill"
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: 24
        leftPadding: 9
        rightPadding: 10
        hoverEnabled: true
        Accessible.name: Strings.tafsirFollow
        onClicked: bar.screenState?.toggleFollow()

        contentItem: Row {
            spacing: 4

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "my_location"
                size: 12
                color: pill.following ? bar.tafsirColor : bar.muted
            }

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.tafsirFollow
                font.family: Theme.text.labelMedium.font.family
                font.weight: Theme.text.labelMedium.font.weight
                font.pixelSize: 11
                color: pill.following ? bar.tafsirColor : bar.muted
            }
        }

        background: Rectangle {
            radius: height / 2
            color: pill.following ? Theme.withAlpha(bar.tafsirColor, 0.16) : ControlTint.background(Theme.roles, true, pill.hovered,
                                                                                     pill.down, false)
            border.color: pill.following ? Theme.withAlpha(bar.tafsirColor, 0.55) : Theme.roles.divider
        }

        AppToolTip {
            text: pill.following ? Strings.tafsirFollowingTooltip : Strings.tafsirFollowTooltip
            visible: pill.hovered
        }
    }

    // The filter text of the state, edited here: it always follows the state,
    // so the bar's field and the dialog's show the same filter, and a jump
    // that clears the filter clears the field even while it has the focus.
    component FilterField: B.TextField {
        id: field

        property string hint
        property bool outlined: false

        function focusField() {
            field.forceActiveFocus()
            field.selectAll()
        }

        leftPadding: 28
        rightPadding: 8
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        placeholderText: field.hint
        placeholderTextColor: Theme.colors.textFaint
        font: Theme.text.bodySmall.font
        color: Theme.roles.onSurface
        selectionColor: Theme.roles.primaryContainer
        selectedTextColor: Theme.roles.onSurface
        onTextEdited: bar.screenState?.setFilterText(field.text)

        Binding {
            target: field
            property: "text"
            value: bar.screenState ? bar.screenState.filterText : ""
            restoreMode: Binding.RestoreNone
        }

        Icon {
            anchors.left: parent.left
            anchors.leftMargin: 9
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 13
            color: bar.muted
        }

        background: Rectangle {
            radius: 8
            color: Theme.roles.surface
            border.color: field.activeFocus ? bar.tafsirColor : Theme.roles.divider
        }
    }

    // A radio entry per tafsir: choosing the one shown changes nothing.
    component SourceItem: AppMenuItem {
        id: source

        required property var modelData

        text: source.modelData.title
        iconName: source.modelData.current ? "radio_button_checked" : "radio_button_unchecked"
        // The choice rebuilds the list of entries, this one too, and an entry
        // taken out of its menu no longer closes it: close it first.
        onTriggered: {
            source.menu?.dismiss()
            if (!source.modelData.current)
                bar.screenState.chooseTafsir(source.modelData.key)
        }
    }

    // An entry per tafsir but the one shown: opens it beside this tab.
    component CompareItem: AppMenuItem {
        id: other

        required property var modelData

        visible: !other.modelData.current
        height: other.visible ? implicitHeight : 0
        text: other.modelData.title
        onTriggered: bar.screenState.compareWith(other.modelData.key)
    }

    // An entry of the tools menu: an icon of 16 in its own colour, the label,
    // and a chevron when it opens a submenu.
    component ToolItem: B.MenuItem {
        id: tool

        property string glyph
        property color ink: bar.muted

        topPadding: 7
        bottomPadding: 7
        leftPadding: 10
        rightPadding: 10
        spacing: 10
        indicator: null
        arrow: null
        font: Theme.text.bodyMedium.font

        contentItem: RowLayout {
            spacing: tool.spacing

            Icon {
                name: tool.glyph
                size: 16
                color: tool.ink
            }

            PlainText {
                Layout.fillWidth: true
                text: tool.text
                font: tool.font
                color: Theme.roles.onSurface
                elide: Text.ElideRight
            }

            Icon {
                visible: tool.subMenu !== null
                name: "chevron_right"
                size: 16
                color: bar.muted
            }
        }

        background: Rectangle {
            implicitWidth: 310
            implicitHeight: 34
            radius: 6
            color: ControlTint.background(Theme.roles, tool.enabled, tool.highlighted, tool.down, false)
        }
    }

    component ToolSubMenu: AppMenu {
        property string glyph
        cascade: true
    }

    component ToolSeparator: B.MenuSeparator {
        topPadding: 0
        bottomPadding: 0
        leftPadding: 6
        rightPadding: 6
        contentItem: Item {
            implicitHeight: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: Theme.roles.divider
            }
        }
    }
}
