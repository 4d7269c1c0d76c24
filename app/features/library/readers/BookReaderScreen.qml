import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import QtQuick.Shapes
import Kalimor
import Kalimor.Reading
import Kalimor.Library

// A book tab: the header with the book's title and tools, the table of
// contents for a book of more than one chapter, and the whole book as one
// sheet of paper: every chapter's header followed by its sections, built
// only near the view. What it shows and does is BookReaderScreenState's; the
// list is driven by index through an IndexScrollController.
Rectangle {
    id: root

    property int bookId
    // Where the markings' confirmations show; none: no toast.
    property ToastHostState toast: null

    readonly property BookReaderScreenState screenState: reader

    readonly property color categoryColor: Theme.categoryColorOr(reader.category, Theme.roles.primary)
    // The sheet; sepia counts as light.
    readonly property color sheetColor: Theme.paper
    readonly property color textColor: Theme.roles.onSurface
    readonly property color mutedColor: Theme.colors.textMuted
    readonly property bool arabic: reader.isArabic

    function tint(c, a) { return Theme.withAlpha(c, a) }

    color: Theme.colors.background

    BookReaderScreenState {
        id: reader
        context: ScreenContext
        bookId: root.bookId
        scroller: scroll
        toast: root.toast
    }

    IndexScrollController {
        id: scroll
        view: list
    }

    // ---- The header ---------------------------------------------------------

    component ReaderHeader: Rectangle {
        id: bar

        color: Theme.roles.surface
        implicitHeight: headerRow.implicitHeight + 28

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.roles.divider
        }

        RowLayout {
            id: headerRow

            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.topMargin: 14
            anchors.bottomMargin: 14
            anchors.rightMargin: 24
            spacing: 0

            // The badge with its space, measured as one.
            RowLayout {
                id: headerLead

                spacing: 0

                // The badge: the Arabic title's first letter on the category's colour.
                Item {
                    objectName: "bookBadge"
                    Layout.preferredWidth: 30
                    Layout.rightMargin: 14
                    Layout.preferredHeight: 40

                    Shape {
                        id: badge
                        anchors.fill: parent
                        antialiasing: true
                        readonly property real r: 6

                        ShapePath {
                            strokeWidth: -1
                            fillGradient: LinearGradient {
                                x1: 0
                                y1: 0
                                x2: badge.width
                                y2: badge.height
                                GradientStop { position: 0; color: root.categoryColor }
                                GradientStop { position: 1; color: Qt.rgba(root.categoryColor.r * 0.65, root.categoryColor.g * 0.65, root.categoryColor.b * 0.65, 1) }
                            }
                            startX: badge.r
                            startY: 0
                            PathLine { x: badge.width - badge.r; y: 0 }
                            PathArc { x: badge.width; y: badge.r; radiusX: badge.r; radiusY: badge.r }
                            PathLine { x: badge.width; y: badge.height - badge.r }
                            PathArc { x: badge.width - badge.r; y: badge.height; radiusX: badge.r; radiusY: badge.r }
                            PathLine { x: badge.r; y: badge.height }
                            PathArc { x: 0; y: badge.height - badge.r; radiusX: badge.r; radiusY: badge.r }
                            PathLine { x: 0; y: badge.r }
                            PathArc { x: badge.r; y: 0; radiusX: badge.r; radiusY: badge.r }
                        }
                    }

                    PlainText {
                        anchors.centerIn: parent
                        text: reader.badgeLetter
                        font.family: Theme.arabicFontFamily
                        font.pointSize: Theme.pointSize(16)
                        color: "white"
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.rightMargin: 12
                spacing: 2

                PlainText {
                    id: headerTitle

                    objectName: "bookTitle"
                    Layout.fillWidth: true
                    text: reader.title
                    font: Theme.text.titleLarge.font
                    color: root.textColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                PlainText {
                    objectName: "bookAuthorLine"
                    Layout.fillWidth: true
                    text: reader.authorLine
                    font: Theme.text.bodySmall.font
                    color: root.mutedColor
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

                objectName: "bookSearchField"
                Layout.leftMargin: 12
                Layout.preferredWidth: headerFit.fittedSearchWidth
                hint: Strings.bookSearchHint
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

            // The sample mark with its space, measured as one.
            RowLayout {
                id: headerTrail

                spacing: 0

                Rectangle {
                    objectName: "sampleBadge"
                    visible: reader.isSample
                    Layout.leftMargin: 12
                    implicitWidth: sampleText.implicitWidth + 16
                    implicitHeight: sampleText.implicitHeight + 8
                    radius: 7
                    color: root.tint(Theme.roles.secondary, 0.12)
                    border.width: 1
                    border.color: root.tint(Theme.roles.secondary, 0.4)

                    PlainText {
                        id: sampleText
                        anchors.centerIn: parent
                        text: Strings.sampleContent
                        font.family: Theme.fontFamily
                        font.pointSize: 10
                        font.weight: Font.ExtraBold
                        font.letterSpacing: 1
                        color: Theme.roles.secondary
                    }
                }
            }
        }

        // What of the row gives way to the title, from the parts' natural widths.
        ReaderHeaderFit {
            id: headerFit

            available: headerRow.width
            fixedWidth: headerLead.implicitWidth + headerTrail.implicitWidth
            titleWidth: headerTitle.implicitWidth
            fontSizeWidth: headerFontSize.implicitWidth
            toolsWidth: headerTools.implicitWidth
            searchWidth: headerSearch.implicitWidth
        }
    }

    // ---- The section views --------------------------------------------------

    component ChapterHeader: Item {
        id: chapterHeader

        property string title
        property bool isFirst: false

        implicitHeight: chapterColumn.y + chapterColumn.implicitHeight + 22

        Column {
            id: chapterColumn

            y: chapterHeader.isFirst ? 6 : 48
            width: parent.width
            spacing: 0

            Item {
                visible: !chapterHeader.isFirst
                width: parent.width
                height: ornament.implicitHeight + 22

                OrnamentDivider {
                    id: ornament
                    objectName: "chapterOrnament"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 150
                    color: root.tint(root.categoryColor, 0.55)
                }
            }

            PlainText {
                objectName: "chapterTitle"
                width: parent.width
                text: chapterHeader.title
                wrapMode: Text.Wrap
                font.family: root.arabic ? Theme.arabicFontFamily : Theme.serifFontFamily
                font.pointSize: Theme.pointSize(root.arabic ? 30 : 26)
                font.bold: true
                lineHeight: root.arabic ? 1.6 : 1.3
                horizontalAlignment: root.arabic ? Text.AlignRight : Text.AlignLeft
                color: root.textColor
            }

            Item { width: 1; height: 10 }

            Rectangle {
                x: root.arabic ? parent.width - width : 0
                width: 56
                height: 3
                radius: 2
                color: root.categoryColor
            }
        }
    }

    // The flash frame both text views share: tinted and 16 inward while flashing.
    component FlashFrame: Rectangle {
        property bool flashing: false

        radius: 12
        color: flashing ? root.tint(root.categoryColor, 0.08) : "transparent"
        border.width: flashing ? 1 : 0
        border.color: root.tint(root.categoryColor, 0.4)
    }

    component SectionView: Item {
        id: sectionView

        property string heading
        property string content
        property string docKey
        property bool flashing: false

        implicitHeight: frame.height + 8

        FlashFrame {
            id: frame

            objectName: "sectionFrame"
            width: parent.width
            height: sectionColumn.implicitHeight + 2 * sectionColumn.y
            flashing: sectionView.flashing

            Column {
                id: sectionColumn

                x: sectionView.flashing ? 16 : 0
                y: sectionView.flashing ? 16 : 0
                width: parent.width - 2 * x
                spacing: 0

                Item { visible: sectionView.heading !== ""; width: 1; height: 14 }
                PlainText {
                    objectName: "sectionHeading"
                    visible: sectionView.heading !== ""
                    width: parent.width
                    text: sectionView.heading
                    wrapMode: Text.Wrap
                    font.family: root.arabic ? Theme.arabicFontFamily : Theme.serifFontFamily
                    font.pointSize: Theme.pointSize(reader.headingSize)
                    font.bold: true
                    lineHeight: root.arabic ? 1.6 : 1.45
                    horizontalAlignment: root.arabic ? Text.AlignRight : Text.AlignLeft
                    color: root.categoryColor
                }
                Item { visible: sectionView.heading !== ""; width: 1; height: 8 }

                AnnotatedText {
                    objectName: "sectionText"
                    width: parent.width
                    text: sectionView.content
                    docKey: sectionView.docKey
                    font.family: root.arabic ? Theme.arabicFontFamily : Theme.serifFontFamily
                    font.pointSize: Theme.pointSize(reader.contentSize)
                    lineHeight: root.arabic ? 2.05 : 1.82
                    color: root.arabic ? root.textColor : root.tint(root.textColor, 0.94)
                    textDirection: root.arabic ? Qt.RightToLeft : Qt.LeftToRight
                    textAlign: "justify"
                    toast: root.toast
                }

                Item { width: 1; height: 14 }
            }
        }
    }

    component BilingualUnit: Item {
        id: unit

        property string heading
        property string content
        property string contentAr
        property string docKey
        property string arabicDocKey
        property bool flashing: false

        implicitHeight: frame.height + 4 + 20 + unitOrnament.implicitHeight + 8

        FlashFrame {
            id: frame

            objectName: "sectionFrame"
            width: parent.width
            height: unitColumn.implicitHeight + 2 * unitColumn.y
            flashing: unit.flashing

            Column {
                id: unitColumn

                x: unit.flashing ? 16 : 0
                y: unit.flashing ? 16 : 4
                width: parent.width - 2 * x
                spacing: 0

                Item { visible: unit.heading !== ""; width: 1; height: 18 }
                RowLayout {
                    visible: unit.heading !== ""
                    width: parent.width
                    spacing: 10

                    Rectangle {
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: 22
                        implicitHeight: 2
                        color: root.categoryColor
                    }
                    PlainText {
                        objectName: "bilingualHeading"
                        Layout.fillWidth: true
                        text: unit.heading
                        wrapMode: Text.Wrap
                        font: Theme.withWeight(Theme.text.titleMedium.font, Font.Bold)
                        color: root.categoryColor
                    }
                }
                Item { visible: unit.heading !== ""; width: 1; height: 14 }

                AnnotatedText {
                    objectName: "bilingualArabic"
                    width: parent.width
                    text: unit.contentAr
                    docKey: unit.arabicDocKey
                    font.family: Theme.arabicFontFamily
                    font.pointSize: Theme.pointSize(reader.bilingualArabicSize)
                    lineHeight: 2.0
                    color: root.textColor
                    textDirection: Qt.RightToLeft
                    textAlign: "right"
                    toast: root.toast
                }

                Item { width: 1; height: 9 }

                AnnotatedText {
                    objectName: "bilingualTranslation"
                    width: parent.width
                    text: unit.content
                    docKey: unit.docKey
                    font.family: Theme.serifFontFamily
                    font.pointSize: Theme.pointSize(reader.translationSize)
                    lineHeight: 1.78
                    color: root.mutedColor
                    textDirection: Qt.LeftToRight
                    textAlign: "justify"
                    toast: root.toast
                }
            }
        }

        OrnamentDivider {
            id: unitOrnament
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.height + 4 + 20
            width: 90
            color: root.tint(root.mutedColor, 0.4)
        }
    }

    component ProfileRowView: Item {
        id: profileRow

        property string label
        property string valueAr
        property string valueDe
        property bool divider: false

        implicitHeight: Math.max(labelText.implicitHeight, values.implicitHeight) + 22

        PlainText {
            id: labelText
            objectName: "profileLabel"
            y: 11
            width: 138
            text: profileRow.label
            wrapMode: Text.Wrap
            font: Theme.withWeightAndSpacing(Theme.text.labelSmall.font, Theme.text.labelSmall.font.weight, 0.6)
            lineHeight: 1.5
            color: root.mutedColor
        }

        Column {
            id: values
            x: 138 + 16
            y: 11
            width: parent.width - x

            PlainText {
                objectName: "profileValueAr"
                visible: profileRow.valueAr !== ""
                width: parent.width
                text: profileRow.valueAr
                wrapMode: Text.Wrap
                font.family: Theme.arabicFontFamily
                font.pointSize: Theme.pointSize(19)
                lineHeight: 1.7
                horizontalAlignment: Text.AlignLeft
                color: root.textColor
            }
            PlainText {
                objectName: "profileValueDe"
                visible: profileRow.valueDe !== ""
                width: parent.width
                text: profileRow.valueDe
                wrapMode: Text.Wrap
                font: Theme.text.bodyMedium.font
                lineHeight: 1.4
                color: profileRow.valueAr === "" ? root.textColor : root.mutedColor
            }
        }

        Rectangle {
            objectName: "profileRule"
            visible: profileRow.divider
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: root.tint(Theme.roles.divider, Theme.roles.divider.a * 0.5)
        }
    }

    component ProfileCard: Item {
        id: profileCard

        property var rows: []

        implicitHeight: card.height + 34

        Item {
            id: card

            objectName: "profileCard"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(760, parent.width)
            height: titleBar.height + rowColumn.implicitHeight + 16

            // A soft shadow: a few widening rings of faint black, falling below.
            Repeater {
                model: 5

                Rectangle {
                    required property int index
                    anchors.fill: parent
                    anchors.margins: -2 * index
                    anchors.topMargin: 4 - 2 * index
                    anchors.bottomMargin: -10 - 2 * index
                    radius: 18 + 2 * index
                    color: Qt.rgba(0, 0, 0, 0.036)
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 18
                color: Theme.roles.surface
                border.width: 1
                border.color: root.tint(root.categoryColor, 0.22)
            }

            // The title bar: rounded at the top only.
            Item {
                id: titleBar

                width: parent.width
                height: titleRow.implicitHeight + 26
                clip: true

                Rectangle {
                    width: parent.width
                    height: parent.height + 18
                    radius: 18
                    color: root.tint(root.categoryColor, 0.12)
                }

                RowLayout {
                    id: titleRow

                    anchors.verticalCenter: parent.verticalCenter
                    x: 20
                    width: parent.width - 40
                    spacing: 9

                    Icon {
                        name: "badge"
                        filled: false
                        size: 16
                        color: root.categoryColor
                    }
                    PlainText {
                        objectName: "profileTitle"
                        Layout.fillWidth: true
                        text: Strings.profileCard
                        font: Theme.withWeightAndSpacing(Theme.text.labelMedium.font, Font.ExtraBold, 1.6)
                        color: root.categoryColor
                    }
                }
            }

            Column {
                id: rowColumn

                x: 20
                y: titleBar.height + 6
                width: parent.width - 40

                Repeater {
                    model: profileCard.rows

                    ProfileRowView {
                        required property var modelData
                        width: rowColumn.width
                        label: modelData.label
                        valueAr: modelData.valueAr
                        valueDe: modelData.valueDe
                        divider: modelData.divider
                    }
                }
            }
        }
    }

    // ---- The page -----------------------------------------------------------

    ReaderHeader {
        id: header

        objectName: "bookHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }

    Rectangle {
        id: contents

        objectName: "bookContents"
        visible: reader.showContents
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: visible ? 280 : 0
        color: Theme.roles.surface

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.roles.divider
        }

        ListView {
            id: toc

            objectName: "bookContentsList"
            anchors.fill: parent
            anchors.rightMargin: 1
            topMargin: 12
            bottomMargin: 12
            clip: true
            model: reader.chapters
            currentIndex: reader.currentChapterRow
            highlightMoveDuration: 200
            boundsBehavior: Flickable.StopAtBounds

            B.ScrollBar.vertical: B.ScrollBar {}

            delegate: Item {
                id: entry

                required property int chapterId
                required property string number
                required property string title
                readonly property bool current: reader.currentGroup === entry.chapterId

                objectName: "contentsEntry"
                width: ListView.view.width
                height: entryRow.implicitHeight + 16

                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    radius: 8
                    color: entry.current ? root.tint(root.categoryColor, 0.13) : entryHover.hovered ? Theme.roles.hover : "transparent"

                    Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
                }

                RowLayout {
                    id: entryRow

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 18
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    LayoutMirroring.enabled: root.arabic
                    spacing: 10

                    PlainText {
                        objectName: "contentsNumber"
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: root.arabic ? 6 : 2
                        text: entry.number
                        font: Theme.text.labelSmall.font
                        color: entry.current ? root.categoryColor : root.mutedColor
                    }
                    PlainText {
                        objectName: "contentsTitle"
                        Layout.fillWidth: true
                        text: entry.title
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: root.arabic ? Theme.arabicFontFamily : Theme.text.bodyMedium.font.family
                        font.pointSize: root.arabic ? Theme.pointSize(15) : Theme.text.bodyMedium.font.pointSize
                        font.bold: entry.current
                        lineHeight: root.arabic ? 1.5 : 1.0
                        horizontalAlignment: root.arabic ? Text.AlignRight : Text.AlignLeft
                        color: root.textColor
                    }
                }

                HoverHandler {
                    id: entryHover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler { onTapped: reader.goToChapter(entry.chapterId) }
            }
        }
    }

    // The sheet magnifies without relayout, up to four times.
    ZoomableReader {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: contents.visible ? contents.right : parent.left
        anchors.right: parent.right
        maxScale: 4

        ListView {
            id: list

            objectName: "bookList"
            anchors.fill: parent
            clip: true
            model: reader.items
            boundsBehavior: Flickable.StopAtBounds
            footer: Item {
                width: list.width
                height: 40
            }

            B.ScrollBar.vertical: B.ScrollBar {}

            delegate: Item {
                id: row

                required property string kind
                required property int itemIndex
                required property int sectionId
                required property string title
                required property string heading
                required property string content
                required property string contentAr
                required property string docKey
                required property string arabicDocKey
                required property var profileRows
                required property bool isFirst
                required property bool isLast

                objectName: "bookItem"
                width: ListView.view.width
                height: sheet.y + sheet.height + (row.isLast ? 60 : 0)

                // This item's piece of the sheet; the pieces join without a seam.
                Rectangle {
                    id: sheet

                    x: (row.width - width) / 2
                    y: row.isFirst ? 24 : 0
                    width: Math.max(0, Math.min(856, row.width - 64))
                    height: body.y + body.height + (row.isLast ? 46 : 0)
                    color: root.sheetColor

                    Rectangle { width: 1; height: parent.height; color: Theme.roles.divider }
                    Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Theme.roles.divider }
                    Rectangle { visible: row.isFirst; width: parent.width; height: 1; color: Theme.roles.divider }
                    Rectangle { visible: row.isLast; y: parent.height - 1; width: parent.width; height: 1; color: Theme.roles.divider }

                    Loader {
                        id: body

                        x: 48
                        y: row.isFirst ? 30 : 0
                        width: Math.max(0, parent.width - 96)
                        sourceComponent: row.kind === "chapter" ? chapterView
                                       : row.kind === "profile" ? profileView
                                       : row.kind === "bilingual" ? bilingualView : sectionView
                    }
                }

                Component {
                    id: chapterView
                    ChapterHeader {
                        title: row.title
                        isFirst: row.isFirst
                    }
                }
                Component {
                    id: profileView
                    ProfileCard {
                        rows: row.profileRows
                    }
                }
                Component {
                    id: bilingualView
                    BilingualUnit {
                        heading: row.heading
                        content: row.content
                        contentAr: row.contentAr
                        docKey: row.docKey
                        arabicDocKey: row.arabicDocKey
                        flashing: reader.flashId === row.sectionId
                    }
                }
                Component {
                    id: sectionView
                    SectionView {
                        heading: row.heading
                        content: row.content
                        docKey: row.docKey
                        flashing: reader.flashId === row.sectionId
                    }
                }
            }
        }
    }
}
