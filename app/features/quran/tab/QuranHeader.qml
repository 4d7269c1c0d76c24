pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Shapes
import Kalimor
import Kalimor.Quran

// The Quran tab's header bar: the navigation pill, the surah chevrons and
// menu on the left; script, layout, "Tafsir", recitation, the juz and page
// label and the Arabic surah name on the right. What it shows and does is
// QuranHeaderState's; the compact form (below 1280 of window width) turns
// the text buttons into icons, and a bar narrower than its controls (a split
// column, the context panel beside it) lets them give way one by one before
// the surah title is cut.
Rectangle {
    id: header

    readonly property QuranHeaderState controller: headerState
    // The tab's reader, which knows the verses in view.
    property MushafViewState reader: null
    // Where the header's messages show; none shows nothing.
    property ToastHostState toast: null
    readonly property bool compact: headerState.compact
    readonly property color gold: Theme.kalimorGold
    readonly property color emerald: Theme.annotationColor("emerald", Theme.isDark)

    // The navigation pill was clicked.
    signal navigatorRequested()

    implicitHeight: 40
    color: Theme.colors.surface
    // Nothing of the bar draws over the panel beside it.
    clip: true

    QuranHeaderState {
        id: headerState
        context: ScreenContext
        windowWidth: header.Window.width
        barWidth: controls.width
        rowWidth: controls.implicitWidth
        juzPageWidth: juzPageLabel.implicitWidth
        surahNameArWidth: surahNameAr.implicitWidth
        reciteTextWidth: reciteButton.implicitWidth
        reciteIconWidth: reciteIcon.implicitWidth
        menuTextWidth: scriptMenu.textWidth + layoutMenu.textWidth
        menuIconWidth: scriptMenu.iconWidth + layoutMenu.iconWidth
        pillLabelWidth: navigationPill.labelWidth
        reader: header.reader
        toast: header.toast
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.colors.line
    }

    RowLayout {
        id: controls
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 14
        spacing: 0

        NavigationPill {
            id: navigationPill
        }

        Item { implicitWidth: 10 }

        NavButton {
            objectName: "previousSurah"
            iconName: "chevron_left"
            tooltip: Strings.prevSurah
            enabled: headerState.canGoPrevious
            onClicked: headerState.goToPrevious()
        }

        NavButton {
            objectName: "nextSurah"
            iconName: "chevron_right"
            tooltip: Strings.nextSurah
            enabled: headerState.canGoNext
            onClicked: headerState.goToNext()
        }

        Item { implicitWidth: 10 }

        SurahAnchor {
            visible: headerState.hasSurah
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Layout.minimumWidth: 48
        }

        Item { Layout.fillWidth: true }

        MenuAnchor {
            id: scriptMenu
            objectName: "scriptMenu"
            iconName: "text_fields"
            label: headerState.scriptLabel
            tooltip: headerState.scriptTooltip
            ink: Theme.colors.textMuted
            choices: headerState.scripts
            onChosen: name => headerState.chooseScript(name)
        }

        MenuAnchor {
            id: layoutMenu
            objectName: "layoutMenu"
            iconName: "view_agenda"
            label: headerState.layoutLabel
            tooltip: headerState.layoutTooltip
            ink: headerState.layoutIsArabic ? Theme.colors.textMuted : Theme.colors.accent
            choices: headerState.layouts
            onChosen: name => headerState.chooseLayout(name)
        }

        Item { implicitWidth: 4 }

        HeaderTextButton {
            objectName: "tafsirButton"
            visible: headerState.hasTafsir
            iconName: "menu_book"
            text: Strings.tafsir
            ink: header.gold
            fill: Theme.withAlpha(header.gold, 0.16)
            onClicked: headerState.openTafsir()
        }

        Item {
            visible: headerState.canRecite
            implicitWidth: 4
        }

        IconButton {
            id: reciteIcon
            objectName: "reciteIcon"
            visible: headerState.canRecite && !headerState.reciteLabelled
            size: 30
            name: headerState.playsHere ? "stop" : "play_arrow"
            tooltip: headerState.playsHere ? Strings.stop : Strings.recitation
            iconColor: headerState.playsHere ? Theme.colors.accent : Theme.colors.textMuted
            onClicked: headerState.toggleRecitation()
        }

        HeaderTextButton {
            id: reciteButton
            objectName: "reciteButton"
            visible: headerState.canRecite && headerState.reciteLabelled
            iconName: headerState.playsHere ? "stop" : "play_arrow"
            text: headerState.playsHere ? Strings.stop : Strings.recitation
            ink: headerState.playsHere ? Theme.colors.accent : Theme.colors.textMuted
            onClicked: headerState.toggleRecitation()
        }

        PlainText {
            id: juzPageLabel
            objectName: "juzPageLabel"
            visible: headerState.showJuzPage && headerState.hasSurah
            Layout.leftMargin: headerState.juzPageGap
            text: headerState.juzPageText
            font: Theme.text.labelSmall.font
            color: Theme.text.labelSmall.color
        }

        PlainText {
            id: surahNameAr
            objectName: "surahNameAr"
            visible: headerState.showSurahNameAr && headerState.hasSurah
            Layout.leftMargin: headerState.surahNameArGap
            // The Quran face sits low in its line box; lifted to the buttons' middle.
            Layout.bottomMargin: 4
            text: headerState.surahNameAr
            font.family: Theme.quranFontFamily
            font.pixelSize: 16
            color: header.gold
            horizontalAlignment: Text.AlignRight
        }
    }

    // Opens the navigator: a gold to emerald pill, the compass alone when
    // compact or short of room.
    component NavigationPill: B.AbstractButton {
        id: pill

        readonly property real labelWidth: pillLabel.implicitWidth

        objectName: "navigationPill"
        implicitHeight: 30
        leftPadding: headerState.pillLeftPadding
        rightPadding: headerState.pillRightPadding
        hoverEnabled: true
        Accessible.name: Strings.navigation
        onClicked: header.navigatorRequested()

        contentItem: Row {
            spacing: headerState.pillSpacing

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "explore"
                size: 16
                color: "white"
            }

            PlainText {
                id: pillLabel
                objectName: "navigationLabel"
                visible: headerState.pillLabelled
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.navigation
                color: "white"
                font.family: Theme.fontFamily
                font.weight: 700
                font.pointSize: Theme.pointSize(12.5)
            }
        }

        background: Item {
            implicitWidth: 30
            implicitHeight: 30

            // A soft gold glow under the pill.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -2
                anchors.topMargin: 0
                radius: height / 2
                color: Theme.withAlpha(header.gold, 0.10)
            }
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 2
                anchors.bottomMargin: -2
                radius: height / 2
                color: Theme.withAlpha(header.gold, 0.22)
            }

            Shape {
                id: fillShape

                anchors.fill: parent
                antialiasing: true
                readonly property real r: height / 2

                ShapePath {
                    strokeWidth: -1
                    fillGradient: LinearGradient {
                        x1: 0
                        y1: 0
                        x2: fillShape.width
                        y2: fillShape.height
                        GradientStop { position: 0; color: header.gold }
                        GradientStop { position: 1; color: header.emerald }
                    }
                    startX: fillShape.r
                    startY: 0
                    PathLine { x: fillShape.width - fillShape.r; y: 0 }
                    PathArc {
                        x: fillShape.width - fillShape.r
                        y: fillShape.height
                        radiusX: fillShape.r
                        radiusY: fillShape.r
                    }
                    PathLine { x: fillShape.r; y: fillShape.height }
                    PathArc {
                        x: fillShape.r
                        y: 0
                        radiusX: fillShape.r
                        radiusY: fillShape.r
                    }
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(1, 1, 1, pill.down ? 0.18 : pill.hovered ? 0.10 : 0)
            }
        }

        AppToolTip {
            text: Strings.navigationTooltip
            visible: pill.hovered
        }
    }

    // A chevron: a plain icon of 17 in a round click area, dimmed while
    // disabled.
    component NavButton: B.AbstractButton {
        id: nav

        property string iconName
        property string tooltip

        implicitWidth: 28
        implicitHeight: 28
        padding: 0
        hoverEnabled: true
        Accessible.name: nav.tooltip

        contentItem: Icon {
            name: nav.iconName
            size: 17
            color: nav.enabled ? Theme.colors.textMuted
                               : Theme.withAlpha(Theme.colors.textMuted, 0.35)
        }

        background: Rectangle {
            radius: height / 2
            color: ControlTint.background(Theme.roles, nav.enabled, nav.hovered, nav.down, false)
        }

        AppToolTip {
            text: nav.tooltip
            visible: nav.hovered
        }
    }

    // A compact text button of the header, with an optional icon before the text.
    component HeaderTextButton: B.AbstractButton {
        id: button

        property string iconName
        property color ink: Theme.colors.textMuted
        property color fill: "transparent"

        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: 30
        leftPadding: 10
        rightPadding: 10
        hoverEnabled: true
        Accessible.name: button.text

        contentItem: Row {
            spacing: 6

            Icon {
                visible: button.iconName.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: button.iconName
                size: 16
                color: button.ink
            }

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                // The label role at 12.
                font.family: Theme.text.labelLarge.font.family
                font.weight: Theme.text.labelLarge.font.weight
                font.pixelSize: 12
                color: button.ink
            }
        }

        background: Rectangle {
            radius: 8
            color: button.fill

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: ControlTint.background(Theme.roles, button.enabled, button.hovered, button.down, false)
            }
        }
    }

    // The current surah's title; a click opens the menu of every surah, a
    // second click closes it.
    component SurahAnchor: B.AbstractButton {
        id: anchor

        objectName: "surahMenuAnchor"
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: 30
        leftPadding: 8
        rightPadding: 6
        hoverEnabled: true
        Accessible.name: headerState.surahTitle
        onClicked: surahMenuSlot.toggle()

        contentItem: RowLayout {
            spacing: 4

            PlainText {
                objectName: "surahTitle"
                Layout.fillWidth: true
                text: headerState.surahTitle
                font: Theme.text.titleMedium.font
                color: Theme.text.titleMedium.color
                elide: Text.ElideRight
            }

            Icon {
                name: "expand_more"
                size: 16
                color: Theme.colors.textMuted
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
                    // A press on the anchor is left to its click, which closes the menu.
                    closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                    // The entries are made when the menu opens, not with every header.
                    Instantiator {
                        active: surahMenu.visible
                        model: headerState.surahs
                        delegate: AppMenuItem {
                            id: row

                            required property int number
                            required property string nameDe
                            required property string nameAr

                            text: row.nameDe
                            onTriggered: headerState.goToSurah(row.number)

                            contentItem: RowLayout {
                                implicitWidth: 240
                                spacing: 6

                                PlainText {
                                    Layout.preferredWidth: 28
                                    text: String(row.number)
                                    font: Theme.text.labelSmall.font
                                    color: row.number === headerState.currentSurah ? header.gold : Theme.text.labelSmall.color
                                }

                                PlainText {
                                    Layout.fillWidth: true
                                    text: row.nameDe
                                    font: Theme.text.bodyMedium.font
                                    color: Theme.text.bodyMedium.color
                                    elide: Text.ElideRight
                                }

                                PlainText {
                                    // The Quran face's tall line box would double the row.
                                    Layout.preferredHeight: 18
                                    verticalAlignment: Text.AlignVCenter
                                    text: row.nameAr
                                    font.family: Theme.quranFontFamily
                                    font.pixelSize: 13
                                    color: Theme.colors.textMuted
                                    horizontalAlignment: Text.AlignRight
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

    // The anchor of the script or the layout menu: an icon button when
    // compact, else a text button with the current value. The menu marks the
    // current entry with a filled radio mark.
    component MenuAnchor: Item {
        id: menuAnchor

        property string iconName
        property string label
        property string tooltip
        property color ink
        property ReadingChoiceList choices

        readonly property real textWidth: textForm.implicitWidth
        readonly property real iconWidth: iconForm.implicitWidth

        signal chosen(string name)

        function toggle() {
            menuSlot.toggle()
        }

        implicitWidth: headerState.menusLabelled ? textForm.implicitWidth : iconForm.implicitWidth
        implicitHeight: 30

        IconButton {
            id: iconForm

            visible: !headerState.menusLabelled
            anchors.verticalCenter: parent.verticalCenter
            size: 30
            name: menuAnchor.iconName
            tooltip: menuAnchor.tooltip
            iconColor: menuAnchor.ink
            onClicked: menuAnchor.toggle()
        }

        HeaderTextButton {
            id: textForm

            visible: headerState.menusLabelled
            anchors.verticalCenter: parent.verticalCenter
            text: menuAnchor.label
            ink: menuAnchor.ink
            onClicked: menuAnchor.toggle()
        }

        PopupSlot {
            id: menuSlot

            host: menuAnchor
            component: Component {
                AppMenu {
                    id: menu

                    y: menuAnchor.height + 4
                    closePolicy: B.Popup.CloseOnEscape | B.Popup.CloseOnPressOutsideParent

                    Instantiator {
                        model: menuAnchor.choices
                        delegate: AppMenuItem {
                            id: entry

                            required property string name
                            required property string entryText
                            required property bool current

                            text: entry.entryText
                            iconName: entry.current ? "radio_button_checked" : "radio_button_unchecked"
                            onTriggered: menuAnchor.chosen(entry.name)
                        }
                        onObjectAdded: (index, object) => menu.insertItem(index, object)
                        onObjectRemoved: (index, object) => menu.removeItem(object)
                    }
                }
            }
        }
    }
}
