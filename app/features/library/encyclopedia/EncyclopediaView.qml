import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Shapes
import Kalimor
import Kalimor.Reading
import Kalimor.Library

// An encyclopedia article: the hero card, the strip of key facts, the text
// in parts under their headings with a bar of part tabs, and a side column
// with every fact and the family overview, beside the article from 940 px
// on and after its last part below that. What it shows is
// EncyclopediaViewState's; the article list is driven by index through an
// IndexScrollController, whose report moves the active part tab.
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

    // ---- Shared pieces --------------------------------------------------------

    // A shadow of a few widening rings of faint black, falling below its card.
    component CardShadow: SoftShadow {
        rings: 3
        spread: 1.5
        bottomSpread: 2
        leftMargin: 0
        rightMargin: 0
        topMargin: 2
        bottomMargin: -4
        radius: 14
        strength: 0.03
    }

    // A card of the side column: its header, a rule, then its content.
    component Panel: Item {
        id: panel

        property string icon
        property string title
        // Without content the panel is its header alone.
        property bool hasContent: true
        default property alias content: panelBody.data

        implicitHeight: panelCard.height

        CardShadow {
            anchors.fill: panelCard
            radius: 14
        }

        Rectangle {
            id: panelCard

            width: parent.width
            height: panel.hasContent ? panelHeader.height + 1 + panelBody.implicitHeight + 10 : panelHeader.height
            radius: 14
            color: Theme.roles.surface
            border.width: 1
            border.color: root.dividerColor

            RowLayout {
                id: panelHeader

                x: 16
                width: parent.width - 32
                height: 44
                spacing: 8

                Icon {
                    name: panel.icon
                    filled: false
                    size: 15
                    color: root.accent
                }
                PlainText {
                    objectName: "panelTitle"
                    Layout.fillWidth: true
                    text: panel.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: root.textColor
                    elide: Text.ElideRight
                }
            }

            Rectangle {
                visible: panel.hasContent
                y: panelHeader.height
                width: parent.width
                height: 1
                color: root.dividerColor
            }

            Column {
                id: panelBody

                visible: panel.hasContent
                x: 16
                y: panelHeader.height + 1
                width: parent.width - 32
            }
        }
    }

    // ---- The hero ---------------------------------------------------------------

    component HeroChip: Rectangle {
        id: chip

        property color chipColor
        property string germanText
        property string arabicText

        objectName: "heroChip"
        implicitWidth: chipRow.implicitWidth + 20
        implicitHeight: 28
        radius: height / 2
        color: Theme.withAlpha(chip.chipColor, 0.12)
        border.width: 1
        border.color: Theme.withAlpha(chip.chipColor, 0.45)

        Row {
            id: chipRow

            anchors.centerIn: parent
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "workspace_premium"
                size: 13
                color: chip.chipColor
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.germanText
                font: Theme.text.labelMedium.font
                color: root.textColor
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.arabicText !== ""
                text: chip.arabicText
                font.family: Theme.arabicFontFamily
                font.pixelSize: 13
                color: chip.chipColor
            }
        }
    }

    component Emblem: Item {
        implicitWidth: 104
        implicitHeight: 104

        Shape {
            anchors.fill: parent
            antialiasing: true

            ShapePath {
                strokeWidth: 1.5
                strokeColor: Theme.withAlpha(root.gold, 0.5)
                fillGradient: RadialGradient {
                    centerX: 52
                    centerY: 52
                    centerRadius: 52
                    focalX: 52
                    focalY: 52
                    GradientStop { position: 0; color: Theme.withAlpha(root.accent, 0.16) }
                    GradientStop { position: 1; color: Theme.withAlpha(root.accent, 0.04) }
                }
                PathAngleArc {
                    centerX: 52
                    centerY: 52
                    radiusX: 51
                    radiusY: 51
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }

        RosetteBadge {
            anchors.centerIn: parent
            size: 78
            color: root.gold
            filled: false

            PlainText {
                objectName: "heroEmblem"
                text: enc.emblem
                font.family: Theme.quranFontFamily
                font.pixelSize: 34
                lineHeight: enc.lineHeightFor(Theme.quranFontFamily, 34, 1.0)
                color: root.gold
            }
        }
    }

    component Hero: Item {
        implicitHeight: heroCard.height

        CardShadow {
            anchors.fill: heroCard
            radius: 20
            rings: 5
            strength: 0.028
        }

        Rectangle {
            id: heroCard

            objectName: "hero"
            width: parent.width
            height: heroRow.implicitHeight + 48
            radius: 20
            color: Theme.roles.surface
            border.width: 1
            border.color: Theme.withAlpha(root.accent, 0.28)

            RowLayout {
                id: heroRow

                x: 24
                y: 24
                width: parent.width - 48
                spacing: 22

                Emblem {
                    Layout.alignment: Qt.AlignTop
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 4

                    PlainText {
                        objectName: "heroTitleAr"
                        visible: enc.titleAr !== ""
                        Layout.fillWidth: true
                        text: enc.titleAr
                        wrapMode: Text.Wrap
                        font.family: Theme.arabicFontFamily
                        font.pixelSize: 34
                        lineHeight: enc.lineHeightFor(Theme.arabicFontFamily, 34, 1.3)
                        horizontalAlignment: Text.AlignLeft
                        color: root.textColor
                    }
                    PlainText {
                        objectName: "heroTitle"
                        Layout.fillWidth: true
                        text: enc.title
                        wrapMode: Text.Wrap
                        font.family: Theme.serifFontFamily
                        font.pointSize: Theme.pointSize(Theme.text.headlineMedium.size)
                        font.weight: Font.DemiBold
                        color: root.textColor
                    }
                    Flow {
                        visible: chipRepeater.count > 0
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        spacing: 8

                        Repeater {
                            id: chipRepeater
                            model: enc.chips

                            HeroChip {
                                required property string tone
                                required property string valueDe
                                required property string valueAr
                                chipColor: tone === "gold" ? root.gold : root.accent
                                germanText: valueDe
                                arabicText: valueAr
                            }
                        }
                    }
                    PlainText {
                        objectName: "heroAuthor"
                        visible: enc.authorLine !== ""
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        text: enc.authorLine
                        wrapMode: Text.Wrap
                        font: Theme.text.bodySmall.font
                        color: root.mutedColor
                    }
                }
            }
        }
    }

    // ---- The fact strip -----------------------------------------------------------

    component StatCard: Item {
        id: card

        property string iconName
        property string labelText
        property string valueText
        property string arabicText

        objectName: "statCard"
        implicitWidth: 184
        implicitHeight: cardColumn.implicitHeight + 28

        CardShadow {
            anchors.fill: parent
            radius: 12
            rings: 2
        }

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.roles.surface
            border.width: 1
            border.color: root.dividerColor
        }

        Column {
            id: cardColumn

            x: 14
            y: 14
            width: parent.width - 28
            spacing: 6

            Row {
                width: parent.width
                spacing: 6

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.iconName
                    filled: false
                    size: 14
                    color: root.accent
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 20
                    text: card.labelText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pointSize: Theme.pointSize(9.5)
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                    color: root.mutedColor
                }
            }
            PlainText {
                objectName: "statValue"
                width: parent.width
                text: card.valueText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Theme.withWeight(Theme.text.bodyMedium.font, Font.DemiBold)
                lineHeight: enc.lineHeightFor(Theme.fontFamily, Theme.text.bodyMedium.size, 1.3)
                color: root.textColor
            }
            PlainText {
                objectName: "statValueAr"
                visible: card.arabicText !== ""
                width: parent.width
                text: card.arabicText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.family: Theme.arabicFontFamily
                font.pixelSize: 14
                horizontalAlignment: Text.AlignLeft
                color: root.mutedColor
            }
        }
    }

    component StatStrip: Flow {
        spacing: 12

        Repeater {
            model: enc.statCards

            StatCard {
                required property string icon
                required property string labelUpper
                required property string cardValue
                required property string cardValueAr
                iconName: icon
                labelText: labelUpper
                valueText: cardValue
                arabicText: cardValueAr
            }
        }
    }

    // ---- The side column ---------------------------------------------------------

    component FactRow: Item {
        id: factRow

        property string labelText
        property string arabicText
        property string germanText
        property bool ruled: false

        objectName: "factRow"
        width: parent ? parent.width : 0
        implicitHeight: Math.max(factLabel.implicitHeight, factValues.implicitHeight) + 20

        PlainText {
            id: factLabel
            y: 10
            width: 92
            text: factRow.labelText
            wrapMode: Text.Wrap
            font: Theme.text.labelSmall.font
            color: root.mutedColor
        }

        Column {
            id: factValues

            x: 92 + 12
            y: 10
            width: parent.width - x
            spacing: 2

            PlainText {
                visible: factRow.arabicText !== ""
                width: parent.width
                text: factRow.arabicText
                wrapMode: Text.Wrap
                font.family: Theme.arabicFontFamily
                font.pixelSize: 16
                lineHeight: enc.lineHeightFor(Theme.arabicFontFamily, 16, 1.45)
                horizontalAlignment: Text.AlignLeft
                color: root.textColor
            }
            PlainText {
                visible: factRow.germanText !== ""
                width: parent.width
                text: factRow.germanText
                wrapMode: Text.Wrap
                font: Theme.text.bodySmall.font
                color: factRow.arabicText === "" ? root.textColor : root.mutedColor
            }
        }

        Rectangle {
            objectName: "factRule"
            visible: factRow.ruled
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.withAlpha(root.dividerColor, root.dividerColor.a * 0.6)
        }
    }

    component FamilyNode: Rectangle {
        id: node

        property string valueAr
        property string name

        // At most the row's width: a long name wraps inside the node.
        property real maxWidth: Number.POSITIVE_INFINITY

        objectName: "familyNode"
        implicitWidth: Math.min(maxWidth, Math.max(nodeAr.visible ? nodeAr.implicitWidth : 0, nodeName.visible ? nodeName.implicitWidth : 0) + 20)
        implicitHeight: nodeColumn.implicitHeight + 12
        radius: 8
        color: Theme.withAlpha(Theme.roles.surfaceContainerHighest, 0.5)
        border.width: 1
        border.color: root.dividerColor

        Column {
            id: nodeColumn

            anchors.centerIn: parent
            spacing: 1

            PlainText {
                id: nodeAr
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, node.maxWidth - 20)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                visible: node.valueAr !== ""
                text: node.valueAr
                font.family: Theme.arabicFontFamily
                font.pixelSize: 14
                lineHeight: enc.lineHeightFor(Theme.arabicFontFamily, 14, 1.3)
                color: root.textColor
            }
            PlainText {
                id: nodeName
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, node.maxWidth - 20)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                visible: node.name !== ""
                text: node.name
                font: Theme.text.labelSmall.font
                color: root.mutedColor
            }
        }
    }

    component Generation: Column {
        id: generation

        property string label
        property var nodes: []

        objectName: "familyGeneration"
        spacing: 6

        PlainText {
            objectName: "familyGenerationLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: generation.label
            font.family: Theme.fontFamily
            font.pixelSize: 9
            font.weight: Font.Bold
            font.letterSpacing: 1.0
            color: root.accent
        }

        // Wrapping rows, centred as a block.
        Item {
            width: parent.width
            height: nodeFlow.implicitHeight

            Flow {
                id: nodeFlow

                x: (parent.width - childrenRect.width) / 2
                width: parent.width
                spacing: 7

                Repeater {
                    model: generation.nodes

                    FamilyNode {
                        required property var modelData
                        maxWidth: nodeFlow.width
                        valueAr: modelData.valueAr
                        name: modelData.name
                    }
                }
            }
        }
    }

    component SubjectNode: Item {
        implicitHeight: subject.height

        Rectangle {
            id: subject

            objectName: "familySubject"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, subjectColumn.implicitWidth + 28)
            height: subjectColumn.implicitHeight + 14
            radius: 10
            color: Theme.withAlpha(root.gold, 0.14)
            border.width: 1
            border.color: Theme.withAlpha(root.gold, 0.55)

            Column {
                id: subjectColumn

                anchors.centerIn: parent

                // A long name wraps inside the box instead of running past it.
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, subject.parent.width - 28)
                    visible: enc.titleAr !== ""
                    text: enc.titleAr
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.arabicFontFamily
                    font.pixelSize: 17
                    color: root.textColor
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, subject.parent.width - 28)
                    text: enc.title
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.withWeight(Theme.text.labelMedium.font, Font.Bold)
                    color: root.textColor
                }
            }
        }
    }

    component Connector: Item {
        objectName: "familyConnector"
        implicitHeight: 18

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            width: 1.5
            height: 14
            color: root.dividerColor
        }
    }

    component FamilyCard: Panel {
        objectName: "familyCard"
        icon: "account_tree"
        title: Strings.encFamily

        Column {
            width: parent.width
            topPadding: 14
            bottomPadding: 6

            Repeater {
                model: enc.family

                Item {
                    id: piece

                    required property string kind
                    required property string label
                    required property var nodes

                    objectName: "familyPiece"
                    width: parent.width
                    height: pieceLoader.height

                    Loader {
                        id: pieceLoader
                        width: parent.width
                        sourceComponent: piece.kind === "generation" ? generationPiece
                                       : piece.kind === "connector" ? connectorPiece
                                       : piece.kind === "gap" ? gapPiece : subjectPiece
                    }

                    Component {
                        id: generationPiece
                        Generation {
                            label: piece.label
                            nodes: piece.nodes
                        }
                    }
                    Component {
                        id: connectorPiece
                        Connector {}
                    }
                    Component {
                        id: gapPiece
                        Item { implicitHeight: 8 }
                    }
                    Component {
                        id: subjectPiece
                        SubjectNode {}
                    }
                }
            }
        }
    }

    component Aside: Column {
        objectName: "encyclopediaAside"
        spacing: 18

        Panel {
            objectName: "factsPanel"
            width: parent.width
            icon: "info"
            title: Strings.encAtAGlance
            hasContent: enc.facts.count > 0

            Repeater {
                model: enc.facts

                FactRow {
                    required property string label
                    required property string valueAr
                    required property string valueDe
                    required property bool divider
                    labelText: label
                    arabicText: valueAr
                    germanText: valueDe
                    ruled: divider
                }
            }
        }

        FamilyCard {
            visible: enc.hasFamily
            width: parent.width
        }
    }

    // ---- The parts ----------------------------------------------------------------

    component PartHeading: RowLayout {
        id: heading

        property string title

        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 3
            implicitHeight: 18
            radius: 1.5
            color: root.gold
        }
        PlainText {
            objectName: "partTitle"
            Layout.maximumWidth: heading.width - 3 - 48
            text: heading.title
            wrapMode: Text.Wrap
            font.family: Theme.serifFontFamily
            font.pointSize: Theme.pointSize(Theme.text.titleLarge.size)
            font.weight: Font.Bold
            color: root.textColor
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.minimumWidth: 24
            Layout.alignment: Qt.AlignVCenter
            implicitHeight: 1
            color: root.dividerColor
        }
    }

    component PartContent: Column {
        id: partContent

        property var sections: []

        Repeater {
            model: partContent.sections

            Column {
                id: sectionText

                required property var modelData

                width: partContent.width

                AnnotatedText {
                    objectName: "encArabic"
                    visible: sectionText.modelData.arabic !== ""
                    width: parent.width
                    text: sectionText.modelData.arabic
                    docKey: sectionText.modelData.arabicKey
                    font.family: Theme.arabicFontFamily
                    font.pointSize: Theme.pointSize(21)
                    lineHeight: 1.95
                    color: root.textColor
                    textDirection: Qt.RightToLeft
                    textAlign: "right"
                    toast: root.toast
                }
                Item {
                    visible: sectionText.modelData.gap
                    width: 1
                    height: 10
                }
                AnnotatedText {
                    objectName: "encGerman"
                    visible: sectionText.modelData.german !== ""
                    width: parent.width
                    text: sectionText.modelData.german
                    docKey: sectionText.modelData.germanKey
                    font.family: Theme.serifFontFamily
                    font.pointSize: Theme.pointSize(15.5)
                    lineHeight: 1.7
                    color: root.textColor
                    textDirection: Qt.LeftToRight
                    textAlign: "start"
                    toast: root.toast
                }
                Item {
                    width: 1
                    height: 18
                }
            }
        }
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
                        Hero {
                            id: hero
                            width: parent.width
                        }
                    }
                }
                Component {
                    id: stripBlock
                    Item {
                        objectName: "statStrip"
                        implicitHeight: strip.implicitHeight + 24
                        StatStrip {
                            id: strip
                            width: parent.width
                        }
                    }
                }
                Component {
                    id: partBlock
                    Column {
                        objectName: "encyclopediaPart"
                        spacing: 14
                        PartHeading {
                            width: parent.width
                            title: block.title
                        }
                        PartContent {
                            width: Math.min(760, parent.width)
                            sections: block.sections
                        }
                    }
                }
                Component {
                    id: asideBlock
                    Item {
                        implicitHeight: aside.implicitHeight + 12
                        Aside {
                            id: aside
                            y: 12
                            width: Math.min(760, parent.width)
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
            sourceComponent: Aside {}
        }
    }
}
