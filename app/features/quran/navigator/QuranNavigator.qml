pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalimor
import Kalimor.Quran

// The Quran navigator: a modal panel near the top of the window for jumping
// by verse, juz, page, bookmark or history. Its whole interface is `open()`
// (and `close()`); each opening starts on the verse tab with nothing picked.
// Every jump goes through QuranNavState, which closes the panel after it.
B.Popup {
    id: nav

    readonly property QuranNavState controller: navState
    // Where a refused removal of a bookmark is explained; none shows nothing.
    property ToastHostState toast: null
    readonly property color gold: Theme.kalimorGold
    readonly property int bodyPadding: 18

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: 84
    width: 580
    height: Math.min(540, implicitContentHeight)
    padding: 0
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    transformOrigin: T.Popup.Top

    onAboutToShow: {
        navState.reset()
        pageField.text = ""
    }

    QuranNavState {
        id: navState
        context: ScreenContext
        toast: nav.toast
        onCloseRequested: nav.close()
    }

    T.Overlay.modal: Rectangle {
        // Black at 38 %; it fades with the panel.
        color: Theme.deepScrim
        Accessible.name: Strings.navigation
    }

    // Opacity, 14 px of travel and a slight scale, eased out; the way out
    // runs the same curve backwards.
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 240; easing.type: Easing.OutQuint }
        NumberAnimation { property: "y"; from: 98; to: 84; duration: 240; easing.type: Easing.OutQuint }
        NumberAnimation { property: "scale"; from: 0.97; to: 1; duration: 240; easing.type: Easing.OutQuint }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 240; easing.type: Easing.InQuint }
        NumberAnimation { property: "y"; from: 84; to: 98; duration: 240; easing.type: Easing.InQuint }
        NumberAnimation { property: "scale"; from: 1; to: 0.97; duration: 240; easing.type: Easing.InQuint }
    }

    background: Item {
        // Two soft shadows: a wide one that falls below and a close one around.
        SoftShadow {
            anchors.fill: parent
            rings: 6
            spread: 2
            bottomSpread: 3
            leftMargin: 0
            rightMargin: 0
            topMargin: 8
            bottomMargin: -10
            radius: 18
            strength: Theme.isDark ? 0.07 : 0.025
        }
        SoftShadow {
            anchors.fill: parent
            rings: 2
            spread: 1
            bottomSpread: 2
            leftMargin: -1
            rightMargin: -1
            topMargin: -1
            bottomMargin: -2
            radius: 19
            strength: Theme.isDark ? 0.16 : 0.05
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.colors.surface
            border.width: 1
            border.color: Theme.roles.divider
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: Strings.navigation

        // Title bar.
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.leftMargin: 20
            Layout.rightMargin: 12
            spacing: 10

            Icon {
                name: "explore"
                size: 20
                color: Theme.colors.accent
            }

            PlainText {
                Layout.fillWidth: true
                text: Strings.navigation
                font: Theme.withWeightAndSpacing(Theme.text.titleMedium.font, Font.Bold, -0.2)
                color: Theme.colors.text
                elide: Text.ElideRight
            }

            IconButton {
                objectName: "navClose"
                name: "close"
                tooltip: Strings.navCloseHint
                onClicked: nav.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.roles.divider
        }

        // The segmented tab bar.
        Rectangle {
            id: track

            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.leftMargin: nav.bodyPadding
            Layout.rightMargin: nav.bodyPadding
            Layout.preferredHeight: 34 + 8
            radius: 12
            color: Theme.withAlpha(Theme.colors.surfaceHigh, 0.7)
            border.color: Theme.roles.divider

            Row {
                anchors.fill: parent
                anchors.margins: 4

                // In the order of QuranNavState.NavTab.
                SegTab { tab: 0; iconName: "format_list_numbered"; label: Strings.navTabVerse }
                SegTab { tab: 1; iconName: "grid_view"; label: Strings.juz }
                SegTab { tab: 2; iconName: "menu_book"; label: Strings.page }
                SegTab { tab: 3; iconName: "bookmark"; label: Strings.navTabBookmarks }
                SegTab { tab: 4; iconName: "history"; label: Strings.navTabHistory }
            }
        }

        // The bodies, cross-fading on a tab change; the panel takes the
        // height of the one shown.
        Item {
            id: bodies

            readonly property Item shown: [versePicker, juzGrid, pageJump, bookmarkList, historyList][navState.tab]

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: shown.implicitHeight

            // Verse tab: the surah menu's anchor and the chips of its verses.
            Item {
                id: versePicker

                readonly property int tab: 0

                anchors.fill: parent
                implicitHeight: verseTop.implicitHeight + ayahChips.implicitHeight
                opacity: navState.tab === tab ? 1 : 0
                visible: opacity > 0
                enabled: navState.tab === tab
                Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutQuart } }

                Column {
                    id: verseTop

                    anchors.left: parent.left
                    anchors.right: parent.right
                    topPadding: 16
                    leftPadding: nav.bodyPadding
                    rightPadding: nav.bodyPadding
                    spacing: 14

                    B.AbstractButton {
                        id: surahAnchor

                        objectName: "surahAnchor"
                        width: parent.width - parent.leftPadding - parent.rightPadding
                        height: 52
                        hoverEnabled: true
                        Accessible.name: navState.shownSurahName
                        onClicked: surahMenu.visible ? surahMenu.close() : surahMenu.open()

                        background: Rectangle {
                            radius: 12
                            color: surahAnchor.hovered ? Theme.roles.hover
                                                       : Theme.withAlpha(Theme.colors.surfaceHigh, 0.5)
                            border.color: surahMenu.visible ? Theme.colors.accent : Theme.roles.divider
                            Behavior on color { ColorAnimation { duration: 160 } }
                        }

                        contentItem: RowLayout {
                            spacing: 10

                            PlainText {
                                Layout.leftMargin: 6
                                Layout.preferredWidth: 30
                                text: navState.shownSurah
                                font: Theme.withWeight(Theme.text.labelMedium.font, Font.ExtraBold)
                                color: Theme.colors.accent
                                horizontalAlignment: Text.AlignHCenter
                            }

                            PlainText {
                                Layout.fillWidth: true
                                text: navState.shownSurahName
                                font: Theme.text.titleMedium.font
                                color: Theme.colors.text
                                elide: Text.ElideRight
                            }

                            PlainText {
                                text: navState.shownVerseCountLabel
                                font: Theme.text.labelSmall.font
                                color: Theme.colors.textFaint
                            }

                            Icon {
                                Layout.rightMargin: 6
                                name: "expand_more"
                                size: 20
                                color: Theme.colors.textFaint
                                rotation: surahMenu.visible ? 180 : 0
                                Behavior on rotation { NumberAnimation { duration: 160 } }
                            }
                        }

                        HoverHandler { cursorShape: Qt.PointingHandCursor }

                        SurahMenu { id: surahMenu }
                    }

                    PlainText {
                        text: Strings.navPickVerse
                        font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.Bold, 0.4)
                        color: Theme.colors.textFaint
                    }
                }

                Flickable {
                    id: ayahChips

                    anchors.top: verseTop.bottom
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.topMargin: 10
                    implicitHeight: contentHeight + 10
                    contentWidth: width
                    contentHeight: chipFlow.implicitHeight + nav.bodyPadding
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    B.ScrollBar.vertical: B.ScrollBar {}

                    Flow {
                        id: chipFlow

                        x: nav.bodyPadding
                        width: parent.width - 2 * nav.bodyPadding
                        spacing: 8

                        Repeater {
                            model: navState.shownAyahCount

                            AyahChip {
                                required property int index
                                objectName: "ayahChip" + number
                                number: index + 1
                                onClicked: navState.go(navState.shownSurah, number)
                            }
                        }
                    }
                }
            }

            // Juz tab: thirty chips.
            TabBody {
                id: juzGrid

                tab: 1

                Flow {
                    // As many whole chips as fit, the rows centred.
                    width: Math.floor((parent.width + spacing) / (84 + spacing)) * (84 + spacing) - spacing
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    Repeater {
                        model: navState.juzCount

                        JuzChip {
                            required property int index
                            number: index + 1
                            onClicked: navState.goToJuz(number)
                        }
                    }
                }
            }

            // Page tab: a page number and its button.
            TabBody {
                id: pageJump

                tab: 2

                Column {
                    width: parent.width
                    topPadding: 18
                    bottomPadding: 8
                    spacing: 12

                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: navState.pageLabel
                        font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                        color: Theme.colors.textMuted
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 12

                        B.TextField {
                            id: pageField

                            objectName: "pageField"
                            // The tab's one field takes the keyboard as the tab opens, so
                            // that the digits typed next land in it.
                            Connections {
                                target: navState
                                function onTabChanged() { if (navState.tab === pageJump.tab) pageField.forceActiveFocus() }
                            }
                            width: 140
                            height: 52
                            horizontalAlignment: TextInput.AlignHCenter
                            verticalAlignment: TextInput.AlignVCenter
                            font: Theme.text.titleLarge.font
                            color: Theme.colors.text
                            placeholderText: Strings.navPageHint
                            placeholderTextColor: Theme.colors.textFaint
                            selectionColor: Theme.roles.primaryContainer
                            selectedTextColor: Theme.roles.onSurface
                            inputMethodHints: Qt.ImhDigitsOnly
                            // Typed or pasted, only the digits stay.
                            onTextEdited: text = navState.digitsOnly(text)
                            onAccepted: navState.submitPage(text)

                            background: Rectangle {
                                radius: 12
                                color: Theme.withAlpha(Theme.colors.surfaceHigh, 0.6)
                                border.width: pageField.activeFocus ? 1.6 : 1
                                border.color: pageField.activeFocus ? nav.gold : Theme.roles.divider
                            }
                        }

                        B.AbstractButton {
                            id: openButton

                            objectName: "openPage"
                            height: 52
                            implicitWidth: openRow.implicitWidth + 40
                            hoverEnabled: true
                            Accessible.name: Strings.navOpenPage
                            onClicked: navState.submitPage(pageField.text)

                            background: Rectangle {
                                radius: 12
                                color: openButton.down ? Qt.darker(nav.gold, 1.12)
                                                       : openButton.hovered ? Qt.lighter(nav.gold, 1.08) : nav.gold
                                Behavior on color { ColorAnimation { duration: 160 } }
                            }

                            contentItem: Item {
                                Row {
                                    id: openRow

                                    anchors.centerIn: parent
                                    spacing: 8

                                    PlainText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: Strings.navOpenPage
                                        font: Theme.withWeight(Theme.text.labelLarge.font, Font.Bold)
                                        color: "white"
                                    }

                                    Icon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "arrow_forward"
                                        size: 18
                                        color: "white"
                                    }
                                }
                            }

                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                        }
                    }
                }
            }

            // Bookmarks tab.
            TabBody {
                id: bookmarkList

                tab: 3

                EmptyState {
                    objectName: "noBookmarks"
                    width: parent.width
                    height: 200
                    visible: navState.bookmarks.count === 0
                    icon: "bookmark_border"
                    title: Strings.navNoBookmarks
                    hint: Strings.navNoBookmarksHint
                }

                Column {
                    width: parent.width
                    visible: navState.bookmarks.count > 0
                    spacing: 4

                    Repeater {
                        model: navState.bookmarks

                        NavRow {
                            removable: true
                            onClicked: navState.go(surah, ayah)
                            onRemoveClicked: navState.removeBookmark(surah, ayah)
                        }
                    }
                }
            }

            // History tab.
            TabBody {
                id: historyList

                tab: 4

                EmptyState {
                    objectName: "noHistory"
                    width: parent.width
                    height: 200
                    visible: navState.history.count === 0
                    icon: "history"
                    title: Strings.navNoHistory
                    hint: Strings.navNoHistoryHint
                }

                Column {
                    width: parent.width
                    visible: navState.history.count > 0
                    spacing: 4

                    Repeater {
                        model: navState.history

                        NavRow {
                            onClicked: navState.go(surah, ayah)
                        }
                    }
                }
            }
        }
    }

    // A scrolling body of one tab; its children stack in a column.
    component TabBody: Flickable {
        id: body

        required property int tab
        property real sidePadding: nav.bodyPadding
        default property alias content: column.data

        anchors.fill: parent
        implicitHeight: contentHeight
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        opacity: navState.tab === tab ? 1 : 0
        visible: opacity > 0
        enabled: navState.tab === tab
        Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutQuart } }
        B.ScrollBar.vertical: B.ScrollBar {}

        Column {
            id: column

            x: body.sidePadding
            width: body.width - 2 * body.sidePadding
            topPadding: 16
            bottomPadding: nav.bodyPadding
            spacing: 8
        }
    }

    // One segment of the tab bar.
    component SegTab: B.AbstractButton {
        id: seg

        required property int tab
        property string iconName
        property string label
        readonly property bool selected: navState.tab === tab

        objectName: "navTab" + seg.tab
        readonly property color ink: selected ? Theme.colors.accent : Theme.colors.textMuted

        width: parent ? parent.width / 5 : 0
        height: 34
        hoverEnabled: true
        Accessible.role: Accessible.PageTab
        Accessible.name: label
        onClicked: navState.tab = tab

        background: Rectangle {
            radius: 9
            color: seg.selected ? Theme.colors.accentContainer
                                : seg.hovered ? Theme.roles.hover : "transparent"
            Behavior on color { ColorAnimation { duration: 160 } }
        }

        contentItem: Item {
            Row {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 8)
                spacing: 6

                Icon {
                    id: segIcon
                    anchors.verticalCenter: parent.verticalCenter
                    name: seg.iconName
                    size: 15
                    color: seg.ink
                    Behavior on color { ColorAnimation { duration: 160 } }
                }

                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, seg.width - 8 - segIcon.width - 6)
                    text: seg.label
                    font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                    color: seg.ink
                    elide: Text.ElideRight
                    Behavior on color { ColorAnimation { duration: 160 } }
                }
            }
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    // A verse number in the verse tab.
    component AyahChip: B.AbstractButton {
        id: chip

        property int number

        width: 42
        height: 38
        hoverEnabled: true
        Accessible.name: Strings.navTabVerse + " " + number

        background: Rectangle {
            radius: 8
            color: chip.hovered ? Theme.colors.accentContainer
                                : Theme.withAlpha(Theme.colors.surfaceHigh, 0.5)
            border.color: chip.hovered ? Theme.withAlpha(Theme.colors.accent, 0.5)
                                       : Theme.roles.divider
            Behavior on color { ColorAnimation { duration: 160 } }
            Behavior on border.color { ColorAnimation { duration: 160 } }
        }

        contentItem: PlainText {
            text: chip.number
            font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
            color: chip.hovered ? Theme.colors.accent : Theme.colors.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Behavior on color { ColorAnimation { duration: 160 } }
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    // A juz number in the juz tab; it lifts under the pointer.
    component JuzChip: B.AbstractButton {
        id: juz

        property int number

        width: 84
        height: 52
        hoverEnabled: true
        Accessible.name: Strings.juz + " " + number

        background: Item {
            Rectangle {
                width: parent.width
                height: parent.height
                y: juz.hovered ? -3 : 0
                radius: 12
                color: juz.hovered ? Theme.colors.accentContainer
                                   : Theme.withAlpha(Theme.colors.surfaceHigh, 0.5)
                border.color: juz.hovered ? Theme.withAlpha(Theme.colors.accent, 0.5)
                                          : Theme.roles.divider
                Behavior on y { NumberAnimation { duration: 160; easing.type: Easing.OutQuart } }
                Behavior on color { ColorAnimation { duration: 160 } }
                Behavior on border.color { ColorAnimation { duration: 160 } }
            }
        }

        contentItem: Item {
            Column {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: juz.hovered ? -3 : 0
                spacing: -2
                Behavior on anchors.verticalCenterOffset { NumberAnimation { duration: 160; easing.type: Easing.OutQuart } }

                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: juz.number
                    font: Theme.withWeight(Theme.text.titleLarge.font, Font.ExtraBold)
                    color: juz.hovered ? Theme.colors.accent : Theme.colors.text
                    Behavior on color { ColorAnimation { duration: 160 } }
                }

                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.juz
                    font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.Normal, 0.3)
                    color: Theme.colors.textMuted
                }
            }
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    // A bookmark or history row: the verse as a badge, the surah and a line
    // below; a removable row offers its remove button under the pointer.
    component NavRow: B.AbstractButton {
        id: row

        required property int surah
        required property int ayah
        required property string badge
        required property string title
        required property string subtitle
        property bool removable: false
        readonly property color tone: nav.gold

        signal removeClicked()

        width: parent ? parent.width : 0
        height: 56
        hoverEnabled: true
        Accessible.name: title + " " + badge

        background: Rectangle {
            radius: 12
            color: row.hovered ? Theme.withAlpha(row.tone, 0.10) : "transparent"
            border.color: row.hovered ? Theme.withAlpha(row.tone, 0.30) : "transparent"
            Behavior on color { ColorAnimation { duration: 160 } }
            Behavior on border.color { ColorAnimation { duration: 160 } }
        }

        contentItem: RowLayout {
            spacing: 12

            Rectangle {
                Layout.leftMargin: 8
                Layout.preferredWidth: Math.max(48, badgeText.implicitWidth + 16)
                Layout.preferredHeight: 30
                radius: 8
                color: Theme.withAlpha(row.tone, 0.16)

                PlainText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: row.badge
                    font: Theme.withWeight(Theme.text.labelMedium.font, Font.ExtraBold)
                    color: row.tone
                }
            }

            Column {
                Layout.fillWidth: true
                spacing: 1

                PlainText {
                    width: parent.width
                    text: row.title
                    font: Theme.withWeight(Theme.text.bodyMedium.font, Font.DemiBold)
                    color: Theme.colors.text
                    elide: Text.ElideRight
                }

                PlainText {
                    width: parent.width
                    visible: row.subtitle.length > 0
                    text: row.subtitle
                    font: Theme.text.labelSmall.font
                    color: Theme.colors.textMuted
                    elide: Text.ElideRight
                }
            }

            IconButton {
                Layout.rightMargin: 8
                visible: row.removable && row.hovered
                name: "close"
                size: 26
                iconSize: 16
                tooltip: Strings.navRemove
                onClicked: row.removeClicked()
            }
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    // The surah menu below its anchor: number and German name per row.
    component SurahMenu: B.Popup {
        id: menu

        y: parent ? parent.height + 4 : 0
        width: 260 + 2 * padding
        height: Math.min(420, surahRows.contentHeight + 2 * padding)
        padding: 6
        // Holds the focus while open, so that Esc closes the menu, not the panel.
        focus: true
        // A press on the anchor is its own toggle, not a press outside.
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onOpened: surahRows.positionViewAtIndex(Math.max(0, navState.shownSurah - 1), ListView.Center)

        background: Item {
            SoftShadow {
                anchors.fill: parent
                rings: 1
                leftMargin: -1
                rightMargin: -1
                topMargin: 2
                bottomMargin: -3
                radius: 12
                color: Theme.popupShadow
            }
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: Theme.roles.surfaceContainerHigh
                border.color: Theme.roles.outlineVariant
            }
        }

        contentItem: ListView {
            id: surahRows

            objectName: "surahRows"

            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: navState.surahs
            B.ScrollBar.vertical: B.ScrollBar {}

            delegate: B.AbstractButton {
                id: entry

                required property int number
                required property string name

                width: 260
                height: 34
                hoverEnabled: true
                Accessible.name: name
                onClicked: {
                    navState.pickSurah(number)
                    menu.close()
                }

                background: Rectangle {
                    radius: 8
                    color: entry.number === navState.shownSurah ? Theme.colors.accentContainer
                                                                 : entry.hovered ? Theme.roles.hover : "transparent"
                }

                contentItem: RowLayout {
                    spacing: 6

                    PlainText {
                        Layout.preferredWidth: 30
                        text: entry.number
                        font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                        color: Theme.colors.accent
                        horizontalAlignment: Text.AlignHCenter
                    }

                    PlainText {
                        Layout.fillWidth: true
                        text: entry.name
                        font: Theme.text.bodyMedium.font
                        color: Theme.colors.text
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
