import QtQuick
import Kalimor
import Kalimor.Reading
import Kalimor.Quran
import Kalimor.Study
import Kalimor.Library
import Kalimor.Shell

// The screen of one workspace tab, by its kind. A change of the tab's fields
// reaches the screen through its bindings; only a change of the screen itself
// (never expected for one tab) builds it anew.
Item {
    id: content

    required property TabContentTable table
    // The tab's fields as the tab list models give them (0 and "" for none).
    required property string tabId
    required property string kind
    required property int surah
    required property int bookId
    required property string query
    required property string tafsirKey
    required property string rootBw
    property ToastHostState toast: null
    // Whether the tab is in view. Its screen is built the first time it is
    // and kept from then on, so that a saved tab costs nothing at start-up
    // until it is opened, and a tab once shown keeps its place and selection.
    property bool shown: true
    property bool built: false
    onShownChanged: if (shown) built = true
    Component.onCompleted: if (shown) built = true

    readonly property var spec: table && table.revision >= 0
                                ? table.resolve(kind, tabId, surah, bookId, query, tafsirKey, rootBw)
                                : ({screen: "empty"})
    readonly property string screen: spec.screen
    // The screen made for this tab, or null for an empty area or a tab not
    // yet shown.
    readonly property Item screenItem: loader.item

    Loader {
        id: loader
        anchors.fill: parent
        active: content.built
        sourceComponent: {
            switch (content.screen) {
            case "library": return libraryScreen
            case "quran": return quranScreen
            case "tafsir": return tafsirScreen
            case "notes": return notesScreen
            case "wordStudy": return wordStudyScreen
            case "roots": return rootSearchScreen
            case "rootStudy": return rootStudyScreen
            case "bookReader": return bookReaderScreen
            case "hadithReader": return hadithReaderScreen
            case "encyclopedia": return encyclopediaScreen
            case "search": return searchScreen
            case "handbook": return handbookScreen
            default: return emptyArea
            }
        }
    }

    Component {
        id: emptyArea
        Item {}
    }

    Component {
        id: libraryScreen
        LibraryScreen {
            tabId: content.spec.tabId
            toast: content.toast
        }
    }

    Component {
        id: quranScreen
        QuranTab {
            tabId: content.spec.tabId
            surah: content.spec.surah
            toast: content.toast
        }
    }

    Component {
        id: tafsirScreen
        TafsirTabScreen {
            tabId: content.spec.tabId
            tafsirKey: content.spec.tafsirKey
            surah: content.spec.surah
            toast: content.toast
        }
    }

    Component {
        id: notesScreen
        NotesTabScreen {
            toast: content.toast
        }
    }

    Component {
        id: wordStudyScreen
        WordStudyScreen {
            word: content.spec.query
            root: content.spec.root
        }
    }

    Component {
        id: rootSearchScreen
        RootSearchScreen {}
    }

    Component {
        id: bookReaderScreen
        BookReaderScreen {
            bookId: content.spec.bookId
            toast: content.toast
        }
    }

    Component {
        id: rootStudyScreen
        RootStudyScreen {
            root: content.spec.root
        }
    }

    Component {
        id: hadithReaderScreen
        HadithReaderScreen {
            bookId: content.spec.bookId
            toast: content.toast
        }
    }

    Component {
        id: encyclopediaScreen
        EncyclopediaView {
            bookId: content.spec.bookId
            toast: content.toast
        }
    }

    Component {
        id: searchScreen
        SearchScreen {
            query: content.spec.query
        }
    }

    Component {
        id: handbookScreen
        HelpScreen {}
    }
}
