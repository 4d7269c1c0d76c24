pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Library

// The library home: the greeting and the number of works, the Quran card,
// the verse of the day, the verse bookmarks, the works read last and one
// shelf of covers per category. What it shows and does is
// LibraryScreenState's; every card opens a tab. Its parts are in parts/.
Rectangle {
    id: screen

    // The home's tab, so that the screen reads anew when it is shown again.
    property string tabId
    // Where the share confirmation shows; none: no toast.
    property ToastHostState toast: null

    readonly property LibraryScreenState screenState: home
    readonly property color gold: Theme.kalimorGold
    readonly property color muted: Theme.roles.onSurfaceVariant
    readonly property real margin: 36
    readonly property int hoverMs: 160


    color: Theme.colors.background

    LibraryScreenState {
        id: home
        context: ScreenContext
        tabId: screen.tabId
        toast: screen.toast
    }

    Flickable {
        id: flick

        objectName: "libraryPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        B.ScrollBar.vertical: B.ScrollBar {}

        ColumnLayout {
            id: page

            width: flick.width
            spacing: 0

            HomeHeader {
                Layout.fillWidth: true
                Layout.leftMargin: screen.margin
                Layout.rightMargin: screen.margin
                Layout.topMargin: 34
                home: screen.screenState
            }

            HomeQuranCard {
                Layout.fillWidth: true
                Layout.leftMargin: screen.margin
                Layout.rightMargin: screen.margin
                Layout.topMargin: 26
                home: screen.screenState
                hoverMs: screen.hoverMs
            }

            HomeDailyVerse {
                Layout.fillWidth: true
                Layout.leftMargin: screen.margin
                Layout.rightMargin: screen.margin
                Layout.topMargin: 18
                home: screen.screenState
            }

            HomeBookmarkShelf {
                Layout.fillWidth: true
                Layout.topMargin: 26
                visible: home.bookmarks.count > 0
                home: screen.screenState
                margin: screen.margin
                hoverMs: screen.hoverMs
            }

            HomeContinueShelf {
                Layout.fillWidth: true
                Layout.topMargin: 22
                visible: home.continueBooks.count > 0
                home: screen.screenState
                margin: screen.margin
                hoverMs: screen.hoverMs
            }

            Repeater {
                model: home.shelves

                HomeCategoryShelf {
                    required slug
                    required name
                    required count
                    required covers

                    Layout.fillWidth: true
                    Layout.topMargin: 30
                    home: screen.screenState
                    margin: screen.margin
                    hoverMs: screen.hoverMs
                }
            }

            Item {
                Layout.preferredHeight: 44
            }
        }
    }
}
