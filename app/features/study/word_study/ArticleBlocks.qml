import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Study

// A word article's blocks, in order; the part from its "Vertiefung" heading
// on waits behind a bar that opens and closes it. Which blocks show and how
// each is split into lines and cells is ArticleBlocksState's; this file only
// lays them out. Every text is shown as plain text. Not a bound file: each
// block's look is made by a Loader from the components of its view, which a
// bound component would refuse. Line heights are multiples of the font
// size, as fixed heights: the Arabic fonts' own line spacing is far larger
// than their size.
Column {
    id: article

    // The stored blocks (a JSON list of objects).
    property var blocks: []
    readonly property ArticleBlocksState state: layout
    readonly property color gold: Theme.kalimorGold
    readonly property color primary: Theme.roles.primary
    readonly property color text: Theme.colors.text
    readonly property color muted: Theme.colors.textMuted


    ArticleBlocksState {
        id: layout
        blocks: article.blocks
    }

    Repeater {
        model: layout.headBlocks
        delegate: BlockView {}
    }

    Item {
        width: 1
        height: 16
        visible: layout.hasFold
    }

    B.AbstractButton {
        id: foldBar

        objectName: "wordStudyFoldBar"
        visible: layout.hasFold
        width: article.width
        hoverEnabled: true
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        Accessible.role: Accessible.Button
        Accessible.name: layout.foldTitle
        onClicked: layout.toggle()

        contentItem: RowLayout {
            spacing: 0

            Icon {
                name: "chevron_right"
                size: 18
                color: article.gold
                rotation: layout.expanded ? 90 : 0

                Behavior on rotation {
                    NumberAnimation {
                        duration: 160
                        easing.type: Easing.OutCubic
                    }
                }
            }
            Icon {
                Layout.leftMargin: 6
                name: "menu_book"
                size: 15
                color: article.gold
            }
            PlainText {
                Layout.leftMargin: 8
                Layout.fillWidth: true
                text: layout.foldTitle
                font: Theme.withWeight(Theme.text.titleSmall.font, 800)
                color: article.gold
                elide: Text.ElideRight
            }
        }

        background: Rectangle {
            radius: 8
            color: Theme.withAlpha(article.gold, layout.expanded ? 0.12 : 0.07)
            border.color: Theme.withAlpha(article.gold, 0.40)
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    Column {
        width: article.width
        visible: layout.hasFold && layout.expanded
        topPadding: 10

        Repeater {
            model: layout.tailBlocks
            delegate: BlockView {}
        }
    }

    // One block in the look of its type.
    component BlockView: Item {
        id: view

        required property var modelData

        width: parent ? parent.width : 0
        implicitHeight: loader.implicitHeight
        height: implicitHeight

        readonly property var kinds: ({
            h1: view.h1Kind, h2: view.h2Kind, p: view.paragraphKind, ul: view.listKind, kv: view.pairsKind,
            table: view.tableKind, ex: view.quoteKind, q: view.quoteKind, prose: view.proseKind
        })
        property Component h1Kind: Component { H1Block { block: view.modelData } }
        property Component h2Kind: Component { H2Block { block: view.modelData } }
        property Component paragraphKind: Component { ParagraphBlock { block: view.modelData } }
        property Component listKind: Component { ListBlock { block: view.modelData } }
        property Component pairsKind: Component { PairsBlock { block: view.modelData } }
        property Component tableKind: Component { TableBlock { block: view.modelData } }
        property Component quoteKind: Component { QuoteBlock { block: view.modelData } }
        property Component proseKind: Component { ProseBlock { block: view.modelData } }

        Loader {
            id: loader
            width: view.width
            sourceComponent: view.kinds[view.modelData.type] ?? null
        }
    }

    component H1Block: Item {
        id: heading
        property var block
        implicitHeight: 22 + Math.max(20, h1Text.implicitHeight) + 8

        Rectangle {
            y: 22 + (Math.max(20, h1Text.implicitHeight) - height) / 2
            width: 4
            height: 20
            radius: 2
            color: article.gold
        }
        PlainText {
            id: h1Text
            x: 14
            y: 22
            width: heading.width - 14
            text: heading.block.text
            font: Theme.withWeight(Theme.text.titleLarge.font, 800)
            color: article.text
            wrapMode: Text.Wrap
        }
    }

    component H2Block: Item {
        id: subheading
        property var block
        implicitHeight: 14 + h2Text.implicitHeight + 4

        PlainText {
            id: h2Text
            y: 14
            width: subheading.width
            text: subheading.block.text
            font: Theme.withWeight(Theme.text.titleSmall.font, 700)
            color: article.primary
            wrapMode: Text.Wrap
        }
    }

    component ParagraphBlock: Item {
        id: p
        property var block
        implicitHeight: pText.implicitHeight + 8

        PlainText {
            id: pText
            width: p.width
            text: p.block.text
            font: Theme.text.bodyLarge.font
            color: article.text
            lineHeightMode: Text.FixedHeight
            lineHeight: Theme.text.bodyLarge.size * 1.55
            wrapMode: Text.Wrap
        }
    }

    component ListBlock: Column {
        id: ul
        property var block
        leftPadding: 4
        bottomPadding: 6
        spacing: 4

        Repeater {
            model: ul.block.items
            delegate: Item {
                id: item
                required property string modelData
                width: ul.width - ul.leftPadding
                implicitHeight: itemText.implicitHeight

                Rectangle {
                    y: 8
                    width: 5
                    height: 5
                    radius: 2.5
                    color: article.gold
                }
                PlainText {
                    id: itemText
                    x: 14
                    width: item.width - 14
                    text: item.modelData
                    font: Theme.text.bodyLarge.font
                    color: article.text
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Theme.text.bodyLarge.size * 1.5
                    wrapMode: Text.Wrap
                }
            }
        }
        // The gap below the last item.
        Item { width: 1; height: 4 }
    }

    component PairsBlock: Column {
        id: kv
        property var block
        topPadding: 3
        bottomPadding: 3

        Repeater {
            model: kv.block.pairs
            delegate: RowLayout {
                id: pair
                required property var modelData
                width: kv.width
                spacing: 16

                PlainText {
                    Layout.preferredWidth: 240
                    Layout.maximumWidth: 240
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    Layout.alignment: Qt.AlignVCenter
                    text: pair.modelData.key
                    font: Theme.text.bodyMedium.font
                    color: article.muted
                    wrapMode: Text.Wrap
                }
                PlainText {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    Layout.alignment: Qt.AlignVCenter
                    text: pair.modelData.value
                    font: pair.modelData.arabic ? Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(19) })
                                                : Theme.withWeight(Theme.text.bodyLarge.font, 600)
                    color: article.text
                    lineHeightMode: Text.FixedHeight
                    lineHeight: pair.modelData.arabic ? 19 * 1.5 : Theme.text.bodyLarge.size * 1.4
                    horizontalAlignment: pair.modelData.arabic ? Text.AlignRight : Text.AlignLeft
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    component TableBlock: Item {
        id: tableBlock
        property var block
        implicitHeight: 6 + frame.height + 6

        Rectangle {
            id: frame
            y: 6
            width: tableBlock.width
            height: grid.implicitHeight
            radius: 8
            color: "transparent"
            border.color: Theme.withAlpha(Theme.roles.divider, 0.60)

            // The head row's tint, rounded above only.
            Item {
                width: parent.width
                height: headHeight.height
                clip: true
                Rectangle {
                    width: parent.width
                    height: parent.height + 8
                    radius: 8
                    color: Theme.withAlpha(article.gold, 0.10)
                }
            }

            GridLayout {
                id: grid
                width: parent.width
                columns: Math.max(1, tableBlock.block.columns)
                rowSpacing: 0
                columnSpacing: 0

                Repeater {
                    id: cells
                    model: tableBlock.block.cells
                    delegate: PlainText {
                        id: cell
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        Layout.preferredWidth: grid.width / grid.columns
                        Layout.fillHeight: true
                        leftPadding: 12
                        rightPadding: 12
                        topPadding: 8
                        bottomPadding: 8
                        text: cell.modelData.text
                        font: cell.modelData.head ? Theme.withWeight(Theme.text.labelMedium.font, 800)
                              : cell.modelData.arabic ? Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(18) })
                              : Theme.text.bodyMedium.font
                        color: cell.modelData.head ? article.muted : article.text
                        lineHeightMode: cell.modelData.head ? Text.ProportionalHeight : Text.FixedHeight
                        lineHeight: cell.modelData.head ? 1.0
                                    : (cell.modelData.arabic ? 18 * 1.5 : Theme.text.bodyMedium.size * 1.35)
                        horizontalAlignment: cell.modelData.arabic ? Text.AlignRight : Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                    }
                }
            }

            // Where the head row ends: the tallest head cell.
            Item {
                id: headHeight
                height: {
                    let h = 0
                    for (let i = 0; i < grid.columns && i < cells.count; ++i)
                        h = Math.max(h, cells.itemAt(i) ? cells.itemAt(i).height : 0)
                    return h
                }
            }
        }
    }

    component QuoteBlock: Item {
        id: quote
        property var block
        implicitHeight: 6 + box.height + 6

        Rectangle {
            id: box
            y: 6
            width: quote.width
            height: lines.implicitHeight + 20
            radius: 8
            color: Theme.withAlpha(article.primary, 0.05)

            // The bar follows the box's rounded left corners.
            Item {
                width: 3
                height: box.height
                clip: true
                Rectangle {
                    width: 16
                    height: parent.height
                    radius: 8
                    color: Theme.withAlpha(article.primary, 0.55)
                }
            }

            Column {
                id: lines
                x: 12
                y: 10
                width: box.width - 12 - 14
                spacing: 4

                PlainText {
                    visible: quote.block.ar.length > 0
                    width: lines.width
                    text: quote.block.ar
                    font: Qt.font({ family: Theme.quranFontFamily, pointSize: Theme.pointSize(22) })
                    color: article.text
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 22 * 2.0
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.Wrap
                }
                PlainText {
                    visible: quote.block.ref.length > 0
                    width: lines.width
                    text: quote.block.ref
                    font: Theme.withWeight(Theme.text.labelMedium.font, 700)
                    color: article.primary
                    wrapMode: Text.Wrap
                }
                PlainText {
                    visible: quote.block.tr.length > 0
                    width: lines.width
                    text: quote.block.tr
                    font: Qt.font({ family: Theme.text.bodyMedium.font.family, pointSize: Theme.text.bodyMedium.font.pointSize,
                                    weight: Theme.text.bodyMedium.font.weight, italic: true })
                    color: article.text
                    wrapMode: Text.Wrap
                }
                PlainText {
                    visible: quote.block.de.length > 0
                    width: lines.width
                    text: quote.block.de
                    font: Theme.text.bodyLarge.font
                    color: article.text
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Theme.text.bodyLarge.size * 1.45
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    component ProseBlock: Column {
        id: prose
        property var block

        Repeater {
            model: prose.block.lines
            delegate: Item {
                id: line
                required property var modelData
                width: prose.width
                implicitHeight: line.modelData.gap ? 8 : lineText.implicitHeight

                PlainText {
                    id: lineText
                    visible: !line.modelData.gap
                    width: line.width
                    topPadding: 2.5
                    bottomPadding: 2.5
                    text: line.modelData.text
                    font: line.modelData.arabic ? Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(19) })
                                                : Theme.text.bodyMedium.font
                    color: line.modelData.arabic ? article.text : Theme.withAlpha(article.text, 0.92)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: line.modelData.arabic ? 19 * 1.95 : Theme.text.bodyMedium.size * 1.55
                    horizontalAlignment: line.modelData.arabic ? Text.AlignRight : Text.AlignLeft
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
