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
        pageJump.clearPage()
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
                QuranNavSegTab { navState: nav.controller; tab: 0; iconName: "format_list_numbered"; label: Strings.navTabVerse }
                QuranNavSegTab { navState: nav.controller; tab: 1; iconName: "grid_view"; label: Strings.juz }
                QuranNavSegTab { navState: nav.controller; tab: 2; iconName: "menu_book"; label: Strings.page }
                QuranNavSegTab { navState: nav.controller; tab: 3; iconName: "bookmark"; label: Strings.navTabBookmarks }
                QuranNavSegTab { navState: nav.controller; tab: 4; iconName: "history"; label: Strings.navTabHistory }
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
            QuranNavVersePicker {
                id: versePicker

                navState: nav.controller
                bodyPadding: nav.bodyPadding
            }

            // Juz tab: thirty chips.
            QuranNavTabBody {
                id: juzGrid

                navState: nav.controller
                bodyPadding: nav.bodyPadding

                tab: 1

                Flow {
                    // As many whole chips as fit, the rows centred.
                    width: Math.floor((parent.width + spacing) / (84 + spacing)) * (84 + spacing) - spacing
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    Repeater {
                        model: navState.juzCount

                        QuranNavJuzChip {
                            required property int index
                            number: index + 1
                            onClicked: navState.goToJuz(number)
                        }
                    }
                }
            }

            // Page tab: a page number and its button.
            QuranNavPageJump {
                id: pageJump

                navState: nav.controller
                bodyPadding: nav.bodyPadding
            }

            // Bookmarks tab.
            QuranNavTabBody {
                id: bookmarkList

                navState: nav.controller
                bodyPadding: nav.bodyPadding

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

                        QuranNavRow {
                            removable: true
                            onClicked: navState.go(surah, ayah)
                            onRemoveClicked: navState.removeBookmark(surah, ayah)
                        }
                    }
                }
            }

            // History tab.
            QuranNavTabBody {
                id: historyList

                navState: nav.controller
                bodyPadding: nav.bodyPadding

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

                        QuranNavRow {
                            onClicked: navState.go(surah, ayah)
                        }
                    }
                }
            }
        }
    }
}
