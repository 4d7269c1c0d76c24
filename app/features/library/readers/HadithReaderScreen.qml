import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Kalimor
import Kalimor.Reading
import Kalimor.Library

// A hadith collection as one continuous sheet: its header, the table of
// divisions (with more than one), the list of division headers and hadith
// blocks, and in the forty-hadith collection the commentary panel of one
// hadith at the right edge. What it shows and does is
// HadithReaderScreenState's; the list is driven by index.
Item {
    id: root

    property int bookId: 0
    property ToastHostState toast: null

    readonly property HadithReaderScreenState screenState: reader
    readonly property color categoryColor: Theme.categoryColorOr(reader.category, Theme.roles.primary)
    readonly property color sheetColor: Theme.paper
    readonly property color mutedText: Theme.colors.textMuted

    function tint(c, alpha) { return Theme.withAlpha(c, alpha) }

    HadithReaderScreenState {
        id: reader

        context: ScreenContext
        bookId: root.bookId
        scroller: scroll
        viewWidth: root.width
        toast: root.toast
    }

    IndexScrollController {
        id: scroll
        view: list
    }

    Rectangle {
        id: header

        objectName: "hadithHeader"
        width: parent.width
        implicitHeight: headerRow.implicitHeight + 28
        height: implicitHeight
        color: Theme.roles.surface

        RowLayout {
            id: headerRow

            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.topMargin: 14
            anchors.bottomMargin: 14
            anchors.rightMargin: 24
            spacing: 0

            // The table's button where the table gave way; a layout of its
            // own, so that its width with its space is measured as one.
            RowLayout {
                id: headerLead

                spacing: 0

                IconButton {
                    objectName: "divisionTableToggle"
                    Layout.rightMargin: 10
                    visible: reader.tableCollapsed
                    name: "format_list_numbered"
                    tooltip: Strings.hadithDivisionTable
                    checked: reader.tableOverlayShown
                    onClicked: reader.toggleTableOverlay()
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.rightMargin: 12
                spacing: 2

                PlainText {
                    id: headerTitle

                    objectName: "hadithTitle"
                    Layout.fillWidth: true
                    text: reader.title
                    font: Theme.text.titleLarge.font
                    color: Theme.text.titleLarge.color
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                PlainText {
                    Layout.fillWidth: true
                    text: reader.byline
                    font: Theme.text.bodySmall.font
                    color: Theme.text.bodySmall.color
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            FontSizeControl {
                id: headerFontSize

                objectName: "headerFontSize"
                visible: headerFit.showFontSize
            }

            AnnotationToolbar {
                id: headerTools

                objectName: "headerTools"
                Layout.leftMargin: 10
                visible: headerFit.showTools
            }

            ReaderSearchField {
                id: headerSearch

                objectName: "hadithSearch"
                Layout.leftMargin: 12
                Layout.preferredWidth: headerFit.fittedSearchWidth
                hint: Strings.hadithSearchHint
                matchCount: reader.matchCount
                matchPosition: reader.matchPosition
                onChanged: text => reader.runSearch(text)
                onPrevious: reader.previousMatch()
                onNext: reader.nextMatch()
            }

            ReaderHeaderOverflow {
                Layout.leftMargin: 10
                visible: headerFit.showOverflow
                holdsFontSize: !headerFit.showFontSize
                holdsTools: !headerFit.showTools
            }

            PlainText {
                id: headerTitleAr

                objectName: "hadithTitleAr"
                Layout.leftMargin: 14
                visible: headerFit.showArabicTitle
                text: reader.titleAr
                font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(20) })
                color: root.categoryColor
                horizontalAlignment: Text.AlignRight
            }
        }

        // What of the row gives way to the title, from the parts' natural widths.
        ReaderHeaderFit {
            id: headerFit

            available: headerRow.width
            fixedWidth: headerLead.implicitWidth
            titleWidth: headerTitle.implicitWidth
            arabicTitleWidth: headerTitleAr.implicitWidth
            fontSizeWidth: headerFontSize.implicitWidth
            toolsWidth: headerTools.implicitWidth
            searchWidth: headerSearch.implicitWidth
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }
    }

    Rectangle {
        id: table

        objectName: "divisionTable"
        // Docked beside the text, or called up over it when it gave way.
        visible: reader.tableDocked || reader.tableOverlayShown
        z: reader.tableOverlayShown ? 3 : 0
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: 280
        color: Theme.roles.surface

        ListView {
            id: tableList

            anchors.fill: parent
            anchors.rightMargin: 1
            clip: true
            topMargin: 12
            bottomMargin: 12
            boundsBehavior: Flickable.StopAtBounds
            model: reader.divisions
            // The list follows its current entry, as the book's contents do.
            currentIndex: reader.currentGroup
            highlightMoveDuration: 200
            B.ScrollBar.vertical: B.ScrollBar {}
            delegate: DivisionEntry { width: ListView.view.width }
        }

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.roles.divider
        }
    }

    ZoomableReader {
        id: reading

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: reader.tableDocked ? table.right : parent.left
        anchors.right: panelLoader.active && !reader.sharhOverlay ? panelLoader.left : parent.right
        maxScale: 4

        ListView {
            id: list

            objectName: "hadithList"
            anchors.fill: parent
            clip: true
            model: reader.items
            boundsBehavior: Flickable.StopAtBounds
            footer: Item {
                width: list.width
                height: 40
            }
            B.ScrollBar.vertical: B.ScrollBar {}

            delegate: Sheet {
                width: ListView.view.width
            }
        }
    }

    // A click beside the called-up table puts it away.
    MouseArea {
        objectName: "divisionTableScrim"
        visible: reader.tableOverlayShown
        z: 2
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        onClicked: reader.closeTableOverlay()
    }

    Loader {
        id: panelLoader

        active: reader.sharhHadithId !== 0
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: reader.sharhWidth

        sourceComponent: SharhPanel {
            objectName: "sharhPanel"
            hadithNo: reader.sharhHadithNo
            toast: root.toast
            onCloseRequested: reader.closeSharh()
        }
    }

    // One entry of the table of divisions; the current one is bold and tinted.
    component DivisionEntry: Item {
        id: entry

        required property int index
        required property string number
        required property string name
        readonly property bool current: entry.index === reader.currentGroup

        objectName: "divisionEntry"
        implicitHeight: entryRow.implicitHeight + 16

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            radius: 8
            color: entry.current ? root.tint(root.categoryColor, 0.13)
                                 : entryArea.containsMouse ? Theme.roles.hover : "transparent"

            Behavior on color {
                ColorAnimation { duration: 200 }
            }
        }

        RowLayout {
            id: entryRow

            anchors.verticalCenter: parent.verticalCenter
            x: 20
            width: parent.width - 40
            spacing: 10

            PlainText {
                Layout.alignment: Qt.AlignTop
                text: entry.number
                font: Theme.text.labelMedium.font
                color: entry.current ? root.categoryColor : root.mutedText
            }

            PlainText {
                Layout.fillWidth: true
                text: entry.name
                font: Theme.withWeight(Theme.text.bodyMedium.font, entry.current ? Font.Bold : Font.Normal)
                color: Theme.text.bodyMedium.color
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        MouseArea {
            id: entryArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: reader.goToDivision(entry.index)
        }
    }

    // One item on the sheet: the paper runs down the middle, at most 856
    // wide with 32 free on each side, closed at the first and last item.
    component Sheet: Item {
        id: sheet

        required property int index
        required property bool isDivision
        required property string divisionName
        required property bool isFirst
        required property bool isLast
        required property var hadithId
        required property string numberLabel
        required property string grade
        required property string arabic
        required property string arabicKey
        required property string translation
        required property string translationKey
        required property string translationTag

        readonly property real topSpace: sheet.isFirst ? 24 : 0
        readonly property real bottomSpace: sheet.isLast ? 60 : 0

        implicitHeight: sheet.topSpace + paper.height + sheet.bottomSpace

        Rectangle {
            id: paper

            y: sheet.topSpace
            width: Math.min(856, sheet.width - 64)
            anchors.horizontalCenter: parent.horizontalCenter
            height: (sheet.isFirst ? 30 : 0) + body.height + (sheet.isLast ? 46 : 0)
            color: root.sheetColor

            Rectangle { width: 1; height: parent.height; color: Theme.roles.divider }
            Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.roles.divider }
            Rectangle { visible: sheet.isFirst; width: parent.width; height: 1; color: Theme.roles.divider }
            Rectangle {
                visible: sheet.isLast
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.roles.divider
            }

            Loader {
                id: body

                x: 48
                y: sheet.isFirst ? 30 : 0
                width: parent.width - 96
                height: item ? item.implicitHeight : 0
                sourceComponent: sheet.isDivision ? divisionHeader : hadithBlock
            }
        }

        Component {
            id: divisionHeader
            DivisionHeader {
                name: sheet.divisionName
                isFirst: sheet.isFirst
            }
        }

        Component {
            id: hadithBlock
            HadithBlock {
                itemIndex: sheet.index
                hadithId: sheet.hadithId
                numberLabel: sheet.numberLabel
                grade: sheet.grade
                arabic: sheet.arabic
                arabicKey: sheet.arabicKey
                translation: sheet.translation
                translationKey: sheet.translationKey
                translationTag: sheet.translationTag
            }
        }
    }

    // A division's header: the ornament (not above the first), its name and
    // a short bar in the category colour.
    component DivisionHeader: Item {
        id: division

        property string name
        property bool isFirst: false

        implicitHeight: divisionColumn.implicitHeight + (division.isFirst ? 6 : 48) + 22

        Column {
            id: divisionColumn

            y: division.isFirst ? 6 : 48
            width: parent.width
            spacing: 0

            OrnamentDivider {
                visible: !division.isFirst
                width: 150
                anchors.horizontalCenter: parent.horizontalCenter
                color: root.tint(root.categoryColor, 0.55)
            }

            Item { visible: !division.isFirst; width: 1; height: 22 }

            PlainText {
                objectName: "divisionTitle"
                width: parent.width
                text: division.name
                font: Qt.font({ family: Theme.serifFontFamily, pointSize: Theme.pointSize(19), weight: Font.Bold })
                lineHeight: 1.4
                color: Theme.roles.onSurface
                wrapMode: Text.Wrap
            }

            Item { width: 1; height: 10 }

            Rectangle {
                width: 56
                height: 3
                radius: 2
                color: root.categoryColor
            }
        }
    }

    // One hadith: the pill with its number, the grade, the commentary button
    // in the forty, the Arabic text and the preferred translation. A flash
    // tints the frame in place, fading in and out.
    component HadithBlock: Item {
        id: block

        property int itemIndex: 0
        property var hadithId: 0
        property string numberLabel
        property string grade
        property string arabic
        property string arabicKey
        property string translation
        property string translationKey
        property string translationTag
        readonly property bool flashing: block.hadithId === reader.flashId
        readonly property real fontScale: reader.fontScale

        implicitHeight: frame.height + 6

        Rectangle {
            id: frame

            objectName: "hadithFrame"
            width: Math.min(760, parent.width)
            anchors.horizontalCenter: parent.horizontalCenter
            height: blockColumn.implicitHeight + 24
            radius: 12
            color: block.flashing ? root.tint(root.categoryColor, 0.08) : "transparent"
            border.width: 1
            border.color: block.flashing ? root.tint(root.categoryColor, 0.40) : "transparent"

            Behavior on color {
                ColorAnimation { duration: 240; easing.type: Easing.OutQuart }
            }
            Behavior on border.color {
                ColorAnimation { duration: 240; easing.type: Easing.OutQuart }
            }

            Column {
                id: blockColumn

                x: 14
                y: 12
                width: parent.width - 28
                spacing: 0

                RowLayout {
                    width: parent.width
                    spacing: 0

                    Rectangle {
                        objectName: "hadithPill"
                        implicitWidth: pillRow.implicitWidth + 20
                        implicitHeight: pillRow.implicitHeight + 8
                        radius: height / 2
                        color: root.tint(root.categoryColor, 0.10)
                        border.color: root.tint(root.categoryColor, 0.35)

                        Row {
                            id: pillRow

                            anchors.centerIn: parent
                            spacing: 7

                            Rectangle {
                                width: 5
                                height: 5
                                rotation: 45
                                anchors.verticalCenter: parent.verticalCenter
                                color: root.categoryColor
                            }

                            PlainText {
                                objectName: "hadithNumber"
                                text: block.numberLabel
                                font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(11),
                                                weight: Font.ExtraBold, letterSpacing: 0.3 })
                                color: root.categoryColor
                            }
                        }
                    }

                    PlainText {
                        objectName: "hadithGrade"
                        Layout.leftMargin: 10
                        Layout.fillWidth: true
                        visible: block.grade.length > 0
                        text: block.grade
                        font: Theme.text.labelSmall.font
                        color: Theme.text.labelSmall.color
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    Item { Layout.fillWidth: true; visible: block.grade.length === 0 }

                    B.AbstractButton {
                        id: sharhButton

                        objectName: "sharhButton"
                        visible: reader.isForty
                        hoverEnabled: true
                        padding: 4
                        leftPadding: 8
                        rightPadding: 8
                        onClicked: reader.openSharh(block.itemIndex)
                        Accessible.name: Strings.sharh

                        contentItem: Row {
                            spacing: 6

                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "menu_book"
                                size: 15
                                color: Theme.roles.secondary
                            }

                            PlainText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Strings.sharh
                                font: Theme.text.labelMedium.font
                                color: Theme.roles.secondary
                            }
                        }

                        background: Rectangle {
                            radius: 8
                            color: sharhButton.hovered ? Theme.roles.hover : "transparent"
                        }
                    }
                }

                Item { width: 1; height: 12 }

                AnnotatedText {
                    id: arabicText

                    objectName: "hadithArabic"
                    width: parent.width
                    height: implicitHeight - trailingSpace
                    text: block.arabic
                    docKey: block.arabicKey
                    font: Qt.font({ family: Theme.arabicFontFamily, pointSize: Theme.pointSize(20 * block.fontScale) })
                    color: Theme.roles.onSurface
                    lineHeight: 2.0
                    textDirection: Qt.RightToLeft
                    textAlign: "right"
                    toast: root.toast
                }

                Item { visible: block.translation.length > 0; width: 1; height: 10 }

                Item {
                    visible: block.translation.length > 0
                    width: parent.width
                    implicitHeight: translationColumn.implicitHeight
                    height: implicitHeight

                    Rectangle {
                        width: 2.5
                        height: parent.height
                        color: root.tint(root.categoryColor, 0.45)
                    }

                    Column {
                        id: translationColumn

                        x: 2.5 + 14
                        width: parent.width - x
                        spacing: 6

                        Rectangle {
                            objectName: "translationTag"
                            implicitWidth: tagText.implicitWidth + 12
                            implicitHeight: tagText.implicitHeight + 3
                            radius: 4
                            color: root.tint(root.categoryColor, 0.12)

                            PlainText {
                                id: tagText

                                anchors.centerIn: parent
                                text: block.translationTag
                                font: Qt.font({ family: Theme.fontFamily, pointSize: Theme.pointSize(7.5),
                                                weight: Font.ExtraBold, letterSpacing: 0.8 })
                                color: root.categoryColor
                            }
                        }

                        AnnotatedText {
                            id: translationText

                            objectName: "hadithTranslation"
                            width: parent.width
                            height: implicitHeight - trailingSpace
                            text: block.translation
                            docKey: block.translationKey
                            font: Qt.font({ family: Theme.serifFontFamily, pointSize: Theme.pointSize(15 * block.fontScale) })
                            color: root.mutedText
                            lineHeight: 1.72
                            textDirection: Qt.LeftToRight
                            textAlign: "start"
                            toast: root.toast
                        }
                    }
                }

                Item { width: 1; height: 18 }

                OrnamentDivider {
                    width: 90
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: root.tint(root.mutedText, 0.40)
                }
            }
        }

    }
}
