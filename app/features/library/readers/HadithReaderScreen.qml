import QtQuick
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

    HadithReaderScreenState {
        id: reader

        context: ScreenContext
        bookId: root.bookId
        scroller: sheets.scroller
        viewWidth: root.width
        toast: root.toast
    }

    ReaderHeader {
        id: header

        objectName: "hadithHeader"
        width: parent.width
        height: implicitHeight

        title: reader.title
        titleName: "hadithTitle"
        subtitle: reader.byline
        arabicTitle: reader.titleAr
        arabicTitleColor: root.categoryColor
        searchName: "hadithSearch"
        searchHint: Strings.hadithSearchHint
        matchCount: reader.matchCount
        matchPosition: reader.matchPosition
        onSearchEdited: text => reader.runSearch(text)
        onPreviousMatch: reader.previousMatch()
        onNextMatch: reader.nextMatch()

        // The table's button where the table gave way.
        lead: IconButton {
            objectName: "divisionTableToggle"
            Layout.rightMargin: 10
            visible: reader.tableCollapsed
            name: "format_list_numbered"
            tooltip: Strings.hadithDivisionTable
            checked: reader.tableOverlayShown
            onClicked: reader.toggleTableOverlay()
        }
    }

    HadithDivisionTable {
        id: table

        objectName: "divisionTable"
        // Docked beside the text, or called up over it when it gave way.
        visible: reader.tableDocked || reader.tableOverlayShown
        z: reader.tableOverlayShown ? 3 : 0
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        model: reader.divisions
        // The list follows its current entry, as the book's contents do.
        currentRow: reader.currentGroup
        currentDivision: reader.currentGroup
        categoryColor: root.categoryColor
        onDivisionChosen: row => reader.goToDivision(row)
    }

    ReaderSheetList {
        id: sheets

        listName: "hadithList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: reader.tableDocked ? table.right : parent.left
        anchors.right: panelLoader.active && !reader.sharhOverlay ? panelLoader.left : parent.right
        model: reader.items
        delegate: HadithSheet {}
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

    // One item of the collection on its piece of the sheet: a division's
    // header or a hadith.
    component HadithSheet: ReaderSheet {
        id: sheet

        required property int index
        required property bool isDivision
        required property string divisionName
        required isFirst
        required isLast
        required property var hadithId
        required property string numberLabel
        required property string grade
        required property string arabic
        required property string arabicKey
        required property string translation
        required property string translationKey
        required property string translationTag

        width: ListView.view.width
        body: sheet.isDivision ? divisionHeader : hadithBlock

        Component {
            id: divisionHeader
            HadithDivisionHeader {
                name: sheet.divisionName
                isFirst: sheet.isFirst
                categoryColor: root.categoryColor
            }
        }

        Component {
            id: hadithBlock
            HadithBlock {
                numberLabel: sheet.numberLabel
                grade: sheet.grade
                arabic: sheet.arabic
                arabicKey: sheet.arabicKey
                translation: sheet.translation
                translationKey: sheet.translationKey
                translationTag: sheet.translationTag
                flashing: sheet.hadithId === reader.flashId
                fontScale: reader.fontScale
                hasSharh: reader.isForty
                categoryColor: root.categoryColor
                toast: root.toast
                onSharhRequested: reader.openSharh(sheet.index)
            }
        }
    }
}
