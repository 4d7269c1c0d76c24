import QtQuick
import QtQuick.Layouts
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

    color: Theme.colors.background

    BookReaderScreenState {
        id: reader
        context: ScreenContext
        bookId: root.bookId
        scroller: sheets.scroller
        toast: root.toast
    }

    ReaderHeader {
        id: header

        objectName: "bookHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right

        title: reader.title
        titleName: "bookTitle"
        titleColor: root.textColor
        subtitle: reader.authorLine
        subtitleName: "bookAuthorLine"
        subtitleColor: root.mutedColor
        searchName: "bookSearchField"
        searchHint: Strings.bookSearchHint
        matchCount: reader.matchCount
        matchPosition: reader.matchPosition
        onSearchEdited: text => reader.runSearch(text)
        onPreviousMatch: reader.previousMatch()
        onNextMatch: reader.nextMatch()

        lead: BookBadge {
            objectName: "bookBadge"
            Layout.preferredWidth: 30
            Layout.rightMargin: 14
            Layout.preferredHeight: 40
            letter: reader.badgeLetter
            categoryColor: root.categoryColor
        }

        trail: Rectangle {
            objectName: "sampleBadge"
            visible: reader.isSample
            Layout.leftMargin: 12
            implicitWidth: sampleText.implicitWidth + 16
            implicitHeight: sampleText.implicitHeight + 8
            radius: 7
            color: Theme.withAlpha(Theme.roles.secondary, 0.12)
            border.width: 1
            border.color: Theme.withAlpha(Theme.roles.secondary, 0.4)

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

    BookContents {
        id: contents

        objectName: "bookContents"
        visible: reader.showContents
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: visible ? 280 : 0
        model: reader.chapters
        currentRow: reader.currentChapterRow
        currentChapter: reader.currentGroup
        arabic: root.arabic
        categoryColor: root.categoryColor
        onChapterChosen: chapterId => reader.goToChapter(chapterId)
    }

    ReaderSheetList {
        id: sheets

        listName: "bookList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: contents.visible ? contents.right : parent.left
        anchors.right: parent.right
        model: reader.items
        delegate: BookSheet {}
    }

    // One item of the book on its piece of the sheet: a chapter's header, a
    // profile card, a bilingual unit or a section.
    component BookSheet: ReaderSheet {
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
        required isFirst
        required isLast

        objectName: "bookItem"
        width: ListView.view.width
        body: row.kind === "chapter" ? chapterView
            : row.kind === "profile" ? profileView
            : row.kind === "bilingual" ? bilingualView : sectionView

        Component {
            id: chapterView
            BookChapterHeader {
                title: row.title
                isFirst: row.isFirst
                arabic: root.arabic
                categoryColor: root.categoryColor
            }
        }
        Component {
            id: profileView
            BookProfileCard {
                rows: row.profileRows
                categoryColor: root.categoryColor
            }
        }
        Component {
            id: bilingualView
            BookBilingualUnit {
                heading: row.heading
                content: row.content
                contentAr: row.contentAr
                docKey: row.docKey
                arabicDocKey: row.arabicDocKey
                flashing: reader.flashId === row.sectionId
                categoryColor: root.categoryColor
                arabicSize: reader.bilingualArabicSize
                translationSize: reader.translationSize
                toast: root.toast
            }
        }
        Component {
            id: sectionView
            BookSectionView {
                heading: row.heading
                content: row.content
                docKey: row.docKey
                flashing: reader.flashId === row.sectionId
                arabic: root.arabic
                categoryColor: root.categoryColor
                headingSize: reader.headingSize
                contentSize: reader.contentSize
                toast: root.toast
            }
        }
    }
}
