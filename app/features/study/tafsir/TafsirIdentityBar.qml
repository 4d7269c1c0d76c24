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
        searchDialogSlot.open()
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

                TafsirBarMtBadge {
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

            TafsirBarIcon {
                objectName: "previousSurah"
                glyph: "chevron_left"
                tooltip: Strings.prevSurah
                active: bar.screenState !== null && bar.screenState.canGoPrevious
                onActivated: bar.screenState.chooseSurah(bar.screenState.surah - 1)
            }

            TafsirBarSurahButton {
                screenState: bar.screenState
            }

            TafsirBarIcon {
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

        TafsirBarTextButton {
            id: toolsButton

            objectName: "toolsButton"
            tafsirColor: bar.tafsirColor
            Layout.leftMargin: 6
            iconName: "tune"
            iconSize: 15
            text: Strings.tafsirTools
            showLabel: fit.toolsLabelShown
            onClicked: toolsMenuSlot.toggle()

            PopupSlot {
                id: toolsMenuSlot

                host: toolsButton
                component: Component {
                    AppMenu {
                        id: toolsMenu

                        objectName: "toolsMenu"
                        x: parent.width - width
                        y: parent.height + 4
                        width: 340
                        height: Math.min(540, implicitHeight)
                        closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent
                        delegate: TafsirBarToolItem {
                            glyph: subMenu && subMenu.glyph ? subMenu.glyph : ""
                            ink: bar.tafsirColor
                        }

                        TafsirBarToolItem {
                            objectName: "followItem"
                            readonly property bool following: bar.screenState !== null && bar.screenState.follow
                            glyph: following ? "gps_fixed" : "gps_not_fixed"
                            ink: following ? bar.tafsirColor : Theme.icon.color
                            text: following ? Strings.tafsirFollowingItem : Strings.tafsirFollowTooltip
                            onTriggered: bar.screenState?.toggleFollow()
                        }

                        TafsirBarToolItem {
                            objectName: "searchItem"
                            glyph: "search"
                            text: Strings.tafsirFilterHint
                            onTriggered: bar.openSearchDialog()
                        }

                        TafsirBarToolSeparator {}

                        TafsirBarToolItem {
                            glyph: "text_increase"
                            text: Strings.tafsirFontLarger
                            onTriggered: bar.screenState?.fontLarger()
                        }

                        TafsirBarToolItem {
                            glyph: "text_decrease"
                            text: Strings.tafsirFontSmaller
                            onTriggered: bar.screenState?.fontSmaller()
                        }

                        TafsirBarToolSeparator {}

                        TafsirBarToolSubMenu {
                            id: sourceSubMenu

                            objectName: "sourceSubMenu"

                            title: Strings.tafsirChooseSource
                            glyph: "swap_horiz"

                            Instantiator {
                                model: bar.screenState ? bar.screenState.tafsirs : []
                                delegate: TafsirBarSourceItem {
                                    screenState: bar.screenState
                                }
                                onObjectAdded: (index, object) => sourceSubMenu.insertItem(index, object)
                                onObjectRemoved: (index, object) => sourceSubMenu.removeItem(object)
                            }
                        }

                        TafsirBarToolSubMenu {
                            id: compareSubMenu

                            objectName: "compareSubMenu"

                            title: Strings.tafsirCompareSplit
                            glyph: "compare"

                            Instantiator {
                                model: bar.screenState ? bar.screenState.tafsirs : []
                                delegate: TafsirBarCompareItem {
                                    screenState: bar.screenState
                                }
                                onObjectAdded: (index, object) => compareSubMenu.insertItem(index, object)
                                onObjectRemoved: (index, object) => compareSubMenu.removeItem(object)
                            }
                        }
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

        TafsirBarFollowPill {
            screenState: bar.screenState
            tafsirColor: bar.tafsirColor
        }

        TafsirBarTextButton {
            id: sourceButton

            objectName: "sourceButton"
            tafsirColor: bar.tafsirColor
            Layout.leftMargin: 6
            iconName: "swap_horiz"
            text: Strings.tafsirSource
            onClicked: sourceMenuSlot.toggle()

            PopupSlot {
                id: sourceMenuSlot

                host: sourceButton
                component: Component {
                    AppMenu {
                        id: sourceMenu

                        objectName: "sourceMenu"
                        y: parent.height + 4
                        closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                        Instantiator {
                            active: sourceMenu.visible
                            model: bar.screenState ? bar.screenState.tafsirs : []
                            delegate: TafsirBarSourceItem {
                                screenState: bar.screenState
                            }
                            onObjectAdded: (index, object) => sourceMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => sourceMenu.removeItem(object)
                        }
                    }
                }
            }
        }

        TafsirBarTextButton {
            id: compareButton

            objectName: "compareButton"
            tafsirColor: bar.tafsirColor
            Layout.leftMargin: 6
            iconName: "compare"
            text: Strings.tafsirCompare
            onClicked: compareMenuSlot.toggle()

            PopupSlot {
                id: compareMenuSlot

                host: compareButton
                component: Component {
                    AppMenu {
                        id: compareMenu

                        y: parent.height + 4
                        closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                        Instantiator {
                            active: compareMenu.visible
                            model: bar.screenState ? bar.screenState.tafsirs : []
                            delegate: TafsirBarCompareItem {
                                screenState: bar.screenState
                            }
                            onObjectAdded: (index, object) => compareMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => compareMenu.removeItem(object)
                        }
                    }
                }
            }
        }

        AnnotationToolbar {
            Layout.leftMargin: 8
        }

        TafsirBarFilterField {
            objectName: "filterField"
            screenState: bar.screenState
            tafsirColor: bar.tafsirColor
            Layout.leftMargin: 8
            Layout.preferredWidth: 180
            Layout.preferredHeight: 28
            hint: Strings.tafsirFilterHint
        }

        TafsirBarIcon {
            objectName: "fontSmaller"
            Layout.leftMargin: 8
            glyph: "text_decrease"
            tooltip: Strings.tafsirFontSmaller
            onActivated: bar.screenState?.fontSmaller()
        }

        TafsirBarIcon {
            objectName: "fontLarger"
            glyph: "text_increase"
            tooltip: Strings.tafsirFontLarger
            onActivated: bar.screenState?.fontLarger()
        }
    }

    // The narrow bar's filter: a dialog on the same filter text as the wide field.
    PopupSlot {
        id: searchDialogSlot

        host: bar
        component: Component {
            DialogFrame {
                id: searchDialog

                objectName: "tafsirSearchDialog"
                title: Strings.tafsirSearchTitle
                icon: "search"
                iconColor: bar.tafsirColor
                onOpened: dialogField.focusField()

                TafsirBarFilterField {
                    id: dialogField

                    objectName: "dialogFilterField"
                    screenState: bar.screenState
                    tafsirColor: bar.tafsirColor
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
        }
    }
}
