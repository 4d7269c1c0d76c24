pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading
import Kalimor.Shell

// The handbook tab: the table of contents (always left to right) and one
// chapter as a book page, right to left and in Amiri for Arabic. The page is
// made anew for every chapter and language, so it starts at its top. What
// it shows is HelpScreenState's; taps go to it.
Rectangle {
    id: screen

    readonly property HelpScreenState screenState: help
    readonly property color gold: Theme.kalimorGold
    readonly property color muted: Theme.colors.textMuted
    // Sepia counts as light.
    readonly property color pageColor: Theme.paper
    readonly property color tocColor: Theme.paperShade

    color: screen.pageColor

    HelpScreenState {
        id: help
        context: ScreenContext
    }

    Toc {
        id: toc
        width: 232
        height: parent.height
    }

    Item {
        anchors.left: toc.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true

        Repeater {
            model: [help.pageKey]
            delegate: BookPage {}
        }

        // The fold beside the contents, still while the page scrolls.
        Rectangle {
            width: 16
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, Theme.isDark ? 0.35 : 0.10) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0) }
            }
        }
    }

    component Toc: Rectangle {
        objectName: "helpToc"
        color: screen.tocColor

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            anchors.topMargin: 22
            anchors.bottomMargin: 14
            spacing: 0

            Row {
                Layout.leftMargin: 6
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "import_contacts"
                    filled: false
                    size: 15
                    color: screen.gold
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.handbookCaption
                    font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Font.ExtraBold, 2.4)
                    color: screen.muted
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 14
                Layout.bottomMargin: 10
                implicitHeight: 1
                color: Qt.alpha(screen.gold, 0.25)
            }

            ListView {
                objectName: "helpContents"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: help.contents
                delegate: TocRow {}
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 12
                implicitHeight: 1
                color: Theme.roles.divider
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: help.languages
                    delegate: LangChip {}
                }
            }
        }
    }

    component TocRow: Rectangle {
        id: row

        required property int number
        required property string title
        required property string icon
        required property bool current

        objectName: "helpContentsRow"
        width: ListView.view.width
        implicitHeight: 36
        radius: 8
        color: row.current ? Qt.alpha(screen.gold, 0.13)
                           : hover.hovered ? Qt.alpha(screen.muted, 0.07) : "transparent"

        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 0

            PlainText {
                text: row.number
                font.pixelSize: 10
                font.weight: Font.DemiBold
                color: row.current ? screen.gold : Qt.alpha(screen.muted, 0.6)
            }
            Icon {
                Layout.leftMargin: 10
                name: row.icon
                filled: false
                size: 14
                color: row.current ? screen.gold : screen.muted
            }
            PlainText {
                objectName: "helpContentsTitle"
                Layout.fillWidth: true
                Layout.leftMargin: 9
                text: row.title
                maximumLineCount: 1
                elide: Text.ElideRight
                font.family: help.rightToLeft ? Theme.arabicFontFamily : Theme.fontFamily
                font.pointSize: Theme.pointSize(12.5)
                font.weight: row.current ? Font.Bold : Font.Medium
                color: row.current ? Theme.roles.onSurface : screen.muted
            }
        }

        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: help.showChapter(row.number - 1) }
    }

    component LangChip: Rectangle {
        id: chip

        required property string code
        required property string label
        required property bool selected
        required property bool arabic

        objectName: "helpLanguageChip"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.leftMargin: 2
        Layout.rightMargin: 2
        implicitHeight: 28
        radius: 7
        border.width: 0.8
        border.color: chip.selected ? Qt.alpha(screen.gold, 0.5) : Theme.roles.divider
        color: chip.selected ? Qt.alpha(screen.gold, 0.15) : Theme.roles.surfaceContainerHigh

        PlainText {
            anchors.centerIn: parent
            text: chip.label
            font.family: chip.arabic ? Theme.arabicFontFamily : Theme.fontFamily
            font.pointSize: Theme.pointSize(chip.arabic ? 11.5 : 9.5)
            font.weight: chip.selected ? Font.ExtraBold : Font.DemiBold
            color: chip.selected ? Theme.roles.onSurface : screen.muted
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: help.setLanguage(chip.code) }
    }

    component BookPage: Flickable {
        id: page

        required property string modelData

        objectName: "helpPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: sheet.implicitHeight + 36 + 56
        boundsBehavior: Flickable.StopAtBounds
        B.ScrollBar.vertical: B.ScrollBar {}

        Column {
            id: sheet

            LayoutMirroring.enabled: help.rightToLeft
            LayoutMirroring.childrenInherit: true
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            width: Math.max(0, Math.min(660, page.width - 96))
            spacing: 0

            RowLayout {
                width: parent.width
                spacing: 14
                PlainText {
                    objectName: "helpChapterLabel"
                    text: help.chapterLabel
                    font.family: help.labelFamily
                    font.pointSize: Theme.pointSize(help.labelSize)
                    font.weight: Font.ExtraBold
                    font.letterSpacing: help.labelSpacing
                    color: screen.gold
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Qt.alpha(screen.gold, 0.3)
                }
            }

            Item { width: 1; height: 18 }

            PlainText {
                objectName: "helpChapterTitle"
                width: parent.width
                text: help.chapterTitle
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                font.family: help.pageFamily
                font.pointSize: Theme.pointSize(help.titleSize)
                font.weight: Font.Bold
                lineHeightMode: Text.FixedHeight
                lineHeight: help.titleLineHeight
            }

            Item { width: 1; height: 10 }

            Row {
                spacing: 8
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    rotation: 45
                    color: screen.gold
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 54
                    height: 1
                    color: Qt.alpha(screen.gold, 0.5)
                }
            }

            Item { width: 1; height: 30 }

            Repeater {
                model: help.rows
                delegate: PageRow { width: sheet.width }
            }

            Item { width: 1; height: 8 }
            Rectangle {
                width: parent.width
                height: 1
                color: Qt.alpha(screen.gold, 0.2)
            }
            Item { width: 1; height: 14 }

            RowLayout {
                width: parent.width
                spacing: 0
                PageTurn {
                    objectName: "helpBackTurn"
                    visible: help.backLabel.length > 0
                    label: help.backLabel
                    arrow: help.backArrow
                    step: -1
                }
                Item { Layout.fillWidth: true }
                PageTurn {
                    objectName: "helpForwardTurn"
                    visible: help.forwardLabel.length > 0
                    label: help.forwardLabel
                    arrow: help.forwardArrow
                    step: 1
                }
            }
        }
    }

    component PageRow: Column {
        id: row

        required property string text
        required property bool heading
        required property bool bullet
        required property bool gap
        required property bool line
        required property real spaceBelow

        PlainText {
            objectName: "helpSectionTitle"
            visible: row.heading
            width: row.width
            text: row.text
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            font.family: help.pageFamily
            font.pointSize: Theme.pointSize(help.sectionTitleSize)
            font.weight: Font.Bold
            lineHeightMode: Text.FixedHeight
            lineHeight: help.sectionTitleLineHeight
        }

        BodyText {
            objectName: "helpParagraph"
            visible: row.line
            width: row.width
            text: row.text
        }

        Item {
            objectName: "helpBullet"
            visible: row.bullet
            width: row.width
            height: bulletText.height

            Rectangle {
                anchors.left: parent.left
                anchors.leftMargin: 4
                y: help.bulletTop
                width: 5
                height: 5
                rotation: 45
                color: screen.gold
            }
            BodyText {
                id: bulletText
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: parent.right
                text: row.text
            }
        }

        Item {
            objectName: "helpGap"
            visible: row.gap
            width: row.width
            height: 10
        }

        Item { width: 1; height: row.spaceBelow }
    }

    component BodyText: SelectableText {
        id: body

        horizontalAlignment: TextEdit.AlignLeft
        font.family: help.pageFamily
        font.pointSize: Theme.pointSize(help.bodySize)
        color: Qt.alpha(Theme.roles.onSurface, 0.94)

        LineSpacing {
            document: body.textDocument
            factor: help.bodyLineFactor
        }
    }

    component PageTurn: Rectangle {
        id: turn

        property string label
        property string arrow
        property int step

        implicitWidth: turnRow.implicitWidth + 12
        implicitHeight: turnRow.implicitHeight + 12
        radius: 8
        color: hover.hovered ? Qt.alpha(screen.gold, 0.10) : "transparent"

        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }

        Row {
            id: turnRow
            anchors.centerIn: parent
            spacing: 7
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: turn.step < 0
                name: turn.arrow
                size: 13
                color: screen.gold
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 240)
                text: turn.label
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: help.pageFamily
                font.pointSize: Theme.pointSize(12)
                color: screen.muted
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: turn.step > 0
                name: turn.arrow
                size: 13
                color: screen.gold
            }
        }

        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: help.turn(turn.step) }
    }
}
