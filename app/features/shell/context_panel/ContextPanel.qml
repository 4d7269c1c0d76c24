pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Shell

// The context panel at the workspace's right: a bar of four tabs over their
// pages, which slide into view. "Ressourcen" shows the context verse's
// header, translations, tafsir and the selected word, or the overview of
// the active tab's surah; "Parallel" is a placeholder; "Notizen" and
// "Suche" lead into their tabs. Which page shows is ContextPanelState's,
// kept in step with the panel's page cell.
Item {
    id: panel

    // Where the panel's notices show; none shows nothing.
    property ToastHostState toast: null
    readonly property ContextPanelState controller: frame
    // Pages slide only once the panel stands, not into its first page.
    property bool ready: false

    implicitWidth: 360
    implicitHeight: 640

    ContextPanelState {
        id: frame
        context: ScreenContext
    }

    Component.onCompleted: panel.ready = true

    Item {
        id: bar

        objectName: "panelTabBar"
        width: parent.width
        height: 42

        Row {
            anchors.fill: parent

            Repeater {
                model: frame.pageTitles
                delegate: TabButton {}
            }
        }

        Rectangle {
            objectName: "panelTabIndicator"
            x: pages.position * bar.width / 4
            y: bar.height - 3
            width: bar.width / 4
            height: 2
            radius: 1
            color: Theme.colors.accent
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }
    }

    Item {
        id: pages

        // The page index the pages stand at; between two while they slide.
        property real position: frame.page

        objectName: "panelPages"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        onPositionChanged: frame.viewMovedTo(pages.position)

        Behavior on position {
            enabled: panel.ready
            NumberAnimation {
                duration: 260
                easing.type: Easing.OutCubic
            }
        }

        Row {
            x: -pages.position * pages.width
            height: parent.height

            ResourcesPage {
                width: pages.width
                height: pages.height
            }

            ContextPanelEmpty {
                objectName: "panelParallelPage"
                width: pages.width
                height: pages.height
                icon: "vertical_split"
                title: Strings.panelParallelTitle
                body: Strings.panelParallelBody
            }

            ContextPanelEmpty {
                objectName: "panelNotesPage"
                width: pages.width
                height: pages.height
                icon: "edit_note"
                title: Strings.panelNotesTitle
                body: Strings.panelNotesBody
                actionLabel: Strings.panelOpenNotes
                onActionTriggered: frame.openNotes()
            }

            SearchPage {
                width: pages.width
                height: pages.height
            }
        }
    }

    // One tab of the bar; the selected one in the accent colour and bold.
    component TabButton: Item {
        id: tab

        required property int index
        required property string modelData
        readonly property bool selected: frame.page === tab.index
        property bool hovered: false

        objectName: "panelTab" + tab.index
        width: bar.width / 4
        height: bar.height
        Accessible.role: Accessible.PageTab
        Accessible.name: tab.modelData

        PlainText {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: 2
            text: tab.modelData
            font: Theme.withWeight(Theme.text.labelLarge.font, tab.selected ? Font.Bold : Font.Medium)
            color: tab.selected ? Theme.colors.accent : tab.hovered ? Theme.roles.onSurface : Theme.colors.textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // The drawer's narrowest width still shows every title whole.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Theme.pointSize(10)

            Behavior on color {
                ColorAnimation {
                    duration: 160
                    easing.type: Easing.OutCubic
                }
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
            onHoveredChanged: tab.hovered = hovered
        }
        TapHandler { onTapped: frame.selectPage(tab.index) }
    }

    // Page 0: the verse's resources, or the surah overview.
    component ResourcesPage: Item {
        objectName: "panelResourcesPage"

        ContextPanelIntro {
            anchors.fill: parent
            visible: !frame.showsVerse
        }

        VerseResources {
            anchors.fill: parent
            visible: frame.showsVerse
        }
    }

    // The context verse's header over its translations, its tafsir and the
    // selected word, which scroll beneath it.
    component VerseResources: ColumnLayout {
        spacing: 0

        ContextPanelAyahHeader {
            Layout.fillWidth: true
            toast: panel.toast
        }

        Flickable {
            id: flick

            objectName: "panelResourcesFlick"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: resources.implicitHeight + 36
            boundsBehavior: Flickable.StopAtBounds
            B.ScrollBar.vertical: B.ScrollBar {}

            Column {
                id: resources

                x: 16
                y: 14
                width: flick.width - 32

                ContextPanelTranslations {
                    width: parent.width
                    toast: panel.toast
                }

                Item { width: 1; height: 14 }

                ContextPanelTafsir {
                    width: parent.width
                    toast: panel.toast
                }

                Item { width: 1; height: 14; visible: word.shown }

                ContextPanelWord {
                    id: word
                    width: parent.width
                }
            }
        }
    }

    // Page 3: a field that opens a search tab on Enter.
    component SearchPage: Item {
        objectName: "panelSearchPage"

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 12

            Rectangle {
                width: parent.width
                height: 44
                radius: 10
                color: Theme.roles.surfaceContainerHigh
                border.width: 1
                border.color: field.activeFocus ? Qt.alpha(Theme.colors.accent, 0.6) : Theme.roles.divider

                Icon {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    size: 18
                    color: Theme.colors.textMuted
                }

                B.TextField {
                    id: field

                    objectName: "panelSearchField"
                    anchors.fill: parent
                    leftPadding: 38
                    rightPadding: 12
                    topPadding: 0
                    bottomPadding: 0
                    background: null
                    verticalAlignment: TextInput.AlignVCenter
                    font: Theme.text.bodyMedium.font
                    color: Theme.roles.onSurface
                    placeholderText: Strings.panelSearchHint
                    placeholderTextColor: Theme.colors.textFaint
                    selectionColor: Theme.roles.primaryContainer
                    selectedTextColor: Theme.roles.onSurface
                    onAccepted: frame.search(field.text)
                }
            }

            PlainText {
                width: parent.width
                text: Strings.panelSearchBody
                font: Theme.text.bodySmall.font
                color: Theme.colors.textMuted
                wrapMode: Text.Wrap
                lineHeight: 1.3
            }
        }
    }
}
