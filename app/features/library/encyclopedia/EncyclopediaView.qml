import QtQuick
import QtQuick.Controls.Basic as B
import Kalimor
import Kalimor.Library

// An encyclopedia article: the hero card, the strip of key facts, the text
// in parts under their headings with a bar of part tabs, and a side column
// with every fact and the family overview, beside the article from 940 px
// on and after its last part below that. What it shows is
// EncyclopediaViewState's; the article list is driven by index through an
// IndexScrollController, whose report moves the active part tab. Its parts
// are in parts/.
Rectangle {
    id: root

    property int bookId
    // Where the markings' confirmations show; none: no toast.
    property ToastHostState toast: null

    readonly property EncyclopediaViewState viewState: enc

    // Taken by the fixed slug, whatever the book's own category.
    readonly property color accent: Theme.categoryColor("encyclopedia")
    readonly property color gold: Theme.kalimorGold
    readonly property color textColor: Theme.roles.onSurface
    readonly property color mutedColor: Theme.colors.textMuted
    readonly property color dividerColor: Theme.roles.divider


    objectName: "encyclopediaView"
    color: Theme.paper

    EncyclopediaViewState {
        id: enc
        context: ScreenContext
        bookId: root.bookId
        scroller: scroll
        availableWidth: root.width
    }

    IndexScrollController {
        id: scroll
        view: list
    }

    // ---- The page -------------------------------------------------------------------

    Item {
        id: articleColumn

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: enc.twoColumns ? sideDivider.left : parent.right

        Rectangle {
            id: partTabs

            objectName: "partTabs"
            visible: enc.showPartTabs
            width: parent.width
            height: visible ? 38 : 0
            color: Theme.withAlpha(Theme.roles.surface, 0.6)

            ListView {
                id: tabRow

                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: enc.parts

                delegate: Item {
                    id: tab

                    required property int partIndex
                    required property string title
                    readonly property bool active: enc.activePart === tab.partIndex

                    objectName: "partTab"
                    width: tabLabel.implicitWidth + 24
                    height: ListView.view.height

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 26
                        radius: 8
                        color: tab.active ? Theme.withAlpha(root.accent, 0.14) : "transparent"
                        border.width: 1
                        border.color: tab.active ? Theme.withAlpha(root.accent, 0.5) : root.dividerColor

                        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
                        Behavior on border.color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
                    }

                    PlainText {
                        id: tabLabel
                        anchors.centerIn: parent
                        text: tab.title
                        font.family: Theme.fontFamily
                        font.pointSize: Theme.pointSize(12.5)
                        font.weight: tab.active ? Font.Bold : Font.DemiBold
                        color: tab.active ? root.textColor : root.mutedColor

                        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
                    }

                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    TapHandler { onTapped: enc.jumpTo(tab.partIndex) }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: root.dividerColor
            }
        }

        ListView {
            id: list

            objectName: "encyclopediaList"
            anchors.top: partTabs.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            clip: true
            model: enc.blocks
            boundsBehavior: Flickable.StopAtBounds
            header: Item {
                width: list.width
                height: 28
            }
            footer: Item {
                width: list.width
                height: 48
            }

            B.ScrollBar.vertical: B.ScrollBar {}

            delegate: Item {
                id: block

                required property string kind
                required property int partIndex
                required property string title
                required property var sections

                objectName: "encyclopediaBlock"
                width: ListView.view.width
                height: body.y + body.height

                Loader {
                    id: body

                    x: 32
                    y: block.kind === "part" ? 6 : 0
                    width: Math.max(0, block.width - 64)
                    sourceComponent: block.kind === "hero" ? heroBlock
                                   : block.kind === "strip" ? stripBlock
                                   : block.kind === "aside" ? asideBlock : partBlock
                }

                Component {
                    id: heroBlock
                    Item {
                        implicitHeight: hero.implicitHeight + 20
                        EncyclopediaHero {
                            id: hero
                            width: parent.width
                            viewState: root.viewState
                        }
                    }
                }
                Component {
                    id: stripBlock
                    Item {
                        objectName: "statStrip"
                        implicitHeight: strip.implicitHeight + 24
                        EncyclopediaStatStrip {
                            id: strip
                            width: parent.width
                            viewState: root.viewState
                        }
                    }
                }
                Component {
                    id: partBlock
                    Column {
                        objectName: "encyclopediaPart"
                        spacing: 14
                        EncyclopediaPartHeading {
                            width: parent.width
                            title: block.title
                        }
                        EncyclopediaPartContent {
                            width: Math.min(760, parent.width)
                            sections: block.sections
                            toast: root.toast
                        }
                    }
                }
                Component {
                    id: asideBlock
                    Item {
                        implicitHeight: aside.implicitHeight + 12
                        EncyclopediaAside {
                            id: aside
                            y: 12
                            width: Math.min(760, parent.width)
                            viewState: root.viewState
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: sideDivider

        visible: enc.twoColumns
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: side.left
        width: 1
        color: root.dividerColor
    }

    Flickable {
        id: side

        objectName: "encyclopediaSide"
        visible: enc.twoColumns
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: enc.twoColumns ? enc.sideColumnWidth : 0
        clip: true
        contentHeight: sideAside.implicitHeight + 56
        boundsBehavior: Flickable.StopAtBounds

        B.ScrollBar.vertical: B.ScrollBar {}

        Loader {
            id: sideAside

            x: 20
            y: 28
            width: side.width - 40
            active: enc.twoColumns
            sourceComponent: EncyclopediaAside {
                viewState: root.viewState
            }
        }
    }
}
