// The notes centre over the fixture databases: what its lists hold under
// each filter, how deleting a card moves the counters and the rows, where
// the links go, the export's and the backup's outcomes as toasts, and the
// quick-note dialog's saves. Renders the screen to renders/notes/.
#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/features/reading/notes/notes_tab.h"
#include "app/features/reading/notes/quick_note.h"
#include "app/state/providers.h"
#include "app/state/user_data.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/content_views.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// Decodes explicitly from UTF-8, so expected texts with Arabic, dashes or typographic quotes do
// not hang on an implicit conversion from char.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The shown item named `name` in the scene below `root`.
class NotesTabTest : public ::testing::Test {
protected:
    // An item in an exposed window for the quick-note dialog to open over.
    std::unique_ptr<QQuickItem> dialogHost(QQuickWindow& window)
    {
        // The engine is kept in the fixture because the item and the dialogs created over it need
        // it after this function returns. Replacing it while such objects live would leave them
        // without their engine.
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(800, 600);
        QQmlComponent host(engine_.get());
        host.setData("import QtQuick\nItem {}", QUrl());
        // A failed creation gives null, and the cast keeps it null. The helper then returns null
        // instead of asserting, since gtest's fatal assertions work only in functions returning
        // void; callers assert on the result.
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(host.create()));
        if (!item)
            return nullptr;
        // Sets only the visual parent; the unique_ptr still owns the item. Callers declare their
        // window before the item, so the item is destroyed first.
        item->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
        return item;
    }
    // The state of the quick-note dialog last opened over `item`, and the dialog.
    static QuickNoteDialogState* shownNote(QQuickItem* item, QObject** dialog)
    {
        // A dialog is recognised by its `note` property. The loop does not stop at a match, so
        // with several dialogs below `item` the last child wins. With none, the result is null and
        // `*dialog` stays as the caller set it, which is why callers start it at nullptr.
        QuickNoteDialogState* note = nullptr;
        for (QObject* child : item->children()) {
            // A child without that property gives an invalid QVariant, whose value as a pointer is
            // null, so other children fall through.
            if (auto* n = child->property("note").value<QuickNoteDialogState*>()) {
                note = n;
                *dialog = child;
            }
        }
        return note;
    }

    // Runs once before the first test of the suite, not before each one.
    static void SetUpTestSuite() { registerFonts(defaultAssetsDir() + QStringLiteral("/fonts")); }

    void SetUp() override
    {
        // A fatal failure here keeps gtest from running the test body, so tests may use the
        // context without checking it.
        ASSERT_TRUE(fixture_.open());
        // Later rows are newer, whatever the clock's resolution.
        repo().setClock([this] { return ++now_; });
    }

    // The order matters: QML objects must go before the engine that made them, and both before the
    // fixture closes, because the screens were given a pointer to its context.
    void TearDown() override
    {
        screen_.reset();
        engine_.reset();
        fixture_.close();
    }

    ScreenContext& context() { return fixture_.context(); }
    test::TestApp& app() { return fixture_.app(); }
    Repo& repo() { return context().repo(); }
    UserData& userData() { return context().userData(); }
    WorkspaceProviders& workspace() { return app().providers().workspace; }

    // Builds the screen's state without any QML. Tests read the lists straight after this call, so
    // handing over the context has to be enough to fill them.
    std::unique_ptr<NotesTabScreenState> makeScreen()
    {
        auto screen = std::make_unique<NotesTabScreenState>();
        screen->setContext(&context());
        return screen;
    }

    // Two verse notes and three markings: a section's, one with a note in a
    // translation, and a commentary paragraph's that names no place.
    void addSamples()
    {
        // The order of these calls fixes the row numbers used throughout, because the lists run
        // newest first. Among the notes 2:255 is row 0 and 1:5 is row 1; among the markings the
        // commentary is row 0, the translation row 1 and the section row 2. A sample added in
        // between shifts the rows other tests open and delete.
        userData().addNote(1, 5, QStringLiteral("Dich allein beten wir an."));
        userData().addNote(2, 255, QStringLiteral("Der Thronvers: Er ist der Lebendige, der Beständige."));
        userData().addMarking(docKey::section(1), QStringLiteral("vor Sonnenaufgang"), QStringLiteral("emerald"),
                              QStringLiteral("highlight"));
        // The blanks around the note are deliberate: the card test expects the note to be shown
        // without them.
        userData().addMarking(docKey::translation(QStringLiteral("de_morvaken"), 2, 255),
                              QStringLiteral("Sein Thron umfasst die Himmel und die Erde"), QStringLiteral("blue"),
                              QStringLiteral("underline"), QStringLiteral("  Zum Auswendiglernen.  "));
        userData().addMarking(docKey::sharhJami(1, 0), s("الشرح الأول"), QStringLiteral("rose"),
                              QStringLiteral("strikethrough"));
    }

    // Refills the notes after the render test has deleted them. The markings are still stored by
    // then, so calling `addSamples` again would double them.
    void addSamplesNotesOnly()
    {
        userData().addNote(1, 5, QStringLiteral("Dich allein beten wir an."));
        userData().addNote(2, 255, QStringLiteral("Der Thronvers: Er ist der Lebendige, der Beständige."));
    }

    test::FixtureApp fixture_;
    // Declared before `screen_`, so that even without TearDown the members' reverse destruction
    // order removes the screen before its engine.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickItem> screen_;
    // The clock adds one before it returns, so the first row is stamped one above this value and
    // no two rows share a time. Without that, rows written in quick succession could tie and the
    // newest-first order would not be settled.
    qint64 now_ = 1'700'000'000'000;
};

TEST_F(NotesTabTest, FiltersChooseTheListsAndTheCount)
{
    addSamples();
    auto screen = makeScreen();
    // Attached before the filter changes, so that each insert, removal or reset the lists signal
    // during them is checked for consistency.
    QAbstractItemModelTester notesTester(screen->notes());
    QAbstractItemModelTester marksTester(screen->marks());
    struct Case {
        NotesTabScreenState::Filter filter;
        int notes;
        int marks;
    };
    using F = NotesTabScreenState::Filter;
    // `all` comes last on purpose: the check after the loop expects an ignored index to leave
    // exactly this filter in place. Its count is 2 + 3 = 5.
    const Case cases[] = {{F::verseNotes, 2, 0}, {F::marks, 0, 3}, {F::all, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        screen->setFilter(c.filter);
        EXPECT_EQ(screen->notes()->count(), c.notes);
        EXPECT_EQ(screen->marks()->count(), c.marks);
        EXPECT_EQ(screen->count(), c.notes + c.marks);
    }
    // Out-of-range segments are ignored.
    screen->setFilterIndex(7);
    // Index 7 names no segment, so the filter keeps the value from the last pass of the loop.
    EXPECT_EQ(screen->filter(), F::all);
}

TEST_F(NotesTabTest, EmptyUnderTheFilterOrWithNothingStored)
{
    // Built before anything is stored, so the count of 1 further down also shows that an open
    // screen picks up a new marking by itself.
    auto screen = makeScreen();
    EXPECT_EQ(screen->count(), 0);
    userData().addMarking(docKey::section(1), QStringLiteral("Morgengebet"), QStringLiteral("gold"),
                          QStringLiteral("highlight"));
    EXPECT_EQ(screen->count(), 1);
    screen->setFilter(NotesTabScreenState::Filter::verseNotes);
    // The marking is still stored; the count covers what the filter lets through, so the screen
    // counts as empty here.
    EXPECT_EQ(screen->count(), 0);
}

TEST_F(NotesTabTest, CardsShowTheirVerseSourceSnippetAndNote)
{
    addSamples();
    auto screen = makeScreen();
    VerseNoteList* notes = screen->notes();
    MarkingList* marks = screen->marks();
    const auto note = [&](int row, int role) { return notes->data(notes->index(row), role); };
    const auto mark = [&](int row, int role) { return marks->data(marks->index(row), role); };

    // Newest first.
    EXPECT_EQ(note(0, VerseNoteList::VerseLabelRole).toString(), QStringLiteral("Die Kuh 2:255"));
    // The older of the two notes, added first.
    EXPECT_EQ(note(1, VerseNoteList::VerseLabelRole).toString(), s("Die Eröffnende 1:5"));

    // Fatal, because the reads below address rows 0 to 2 and would otherwise report misleading
    // empty values.
    ASSERT_EQ(marks->count(), 3);
    // The commentary's marking has no place to name: its source is a bare dash and its card cannot
    // be opened.
    EXPECT_EQ(mark(0, MarkingList::SourceRole).toString(), s("—"));
    EXPECT_FALSE(mark(0, MarkingList::CanOpenRole).toBool());
    // This marking is struck through. Only the underline style may set the underline role, not
    // every style other than a highlight.
    EXPECT_FALSE(mark(0, MarkingList::UnderlineRole).toBool());
    EXPECT_EQ(mark(1, MarkingList::SourceRole).toString(), s("Morvaken · Die Kuh 2:255"));
    EXPECT_TRUE(mark(1, MarkingList::UnderlineRole).toBool());
    EXPECT_TRUE(mark(1, MarkingList::HasNoteRole).toBool());
    // Stored as "  Zum Auswendiglernen.  " in the samples and shown without the outer blanks.
    EXPECT_EQ(mark(1, MarkingList::NoteRole).toString(), QStringLiteral("Zum Auswendiglernen."));
    // The quotation marks are added for display; the stored snippet has none.
    EXPECT_EQ(mark(1, MarkingList::QuotedSnippetRole).toString(), s("„Sein Thron umfasst die Himmel und die Erde“"));
    EXPECT_EQ(mark(2, MarkingList::SourceRole).toString(), s("Das Buch des Gebets · Der Morgen"));
    EXPECT_FALSE(mark(2, MarkingList::HasNoteRole).toBool());
}

TEST_F(NotesTabTest, LinksOpenTheirPlaces)
{
    addSamples();
    auto screen = makeScreen();
    // Reads the provider anew at each call, since opening a link can put another tab in front.
    const auto active = [&] { return workspace().tabsProvider.get().active(); };

    // Row 0 is the note on 2:255. The link does two things: it brings a Quran tab to the front and
    // makes the verse the context verse.
    screen->openNote(0);
    EXPECT_EQ(active().kind, TabKind::quran);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 255}));

    // Row 2 is the marking in section 1. The section leads to its book, and the scroll target
    // carries the section to the reader.
    screen->openMarking(2);
    EXPECT_EQ(active().kind, TabKind::book);
    EXPECT_EQ(active().bookId, 1);
    EXPECT_EQ(workspace().bookScrollTargetProvider.get()->sectionId, 1);

    // The commentary paragraph names no place: nothing changes.
    const QString before = active().id;
    screen->openMarking(0);
    EXPECT_EQ(active().id, before);

    // A note whose surah the list lacks opens no tab; its verse still
    // becomes the context verse.
    userData().addNote(3, 7, QStringLiteral("Imran"));
    // The note just added is the newest and so row 0. Its surah has no name in the list, which
    // leaves the label with an empty name and the blank before "3:7".
    EXPECT_EQ(screen->notes()->data(screen->notes()->index(0), VerseNoteList::VerseLabelRole).toString(),
              QStringLiteral(" 3:7"));
    screen->openNote(0);
    // Still the book tab opened above, although the context verse moves on in the next check.
    EXPECT_EQ(active().id, before);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{3, 7}));

    // Rows that are not there are ignored.
    screen->openNote(9);
    // One index lies beyond the end of the three notes, the other below zero; both bounds are
    // checked.
    screen->openMarking(-1);
    EXPECT_EQ(active().id, before);
}

TEST_F(NotesTabTest, DeletingMovesItsOwnCounterAndTheRowGoes)
{
    addSamples();
    auto screen = makeScreen();
    QAbstractItemModelTester notesTester(screen->notes());
    QAbstractItemModelTester marksTester(screen->marks());
    // Separate spies on the two counters, so that a deletion moving both, or the wrong one, is
    // noticed.
    QSignalSpy notesTick(workspace().notesTickProvider.signal(), &CellSignal::changed);
    QSignalSpy marksTick(workspace().marksTickProvider.signal(), &CellSignal::changed);
    // Removal and reset are watched apart: the list has to report the one row that went. A reset
    // would give the same final count but make a view rebuild all its cards.
    QSignalSpy marksRemoved(screen->marks(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy marksReset(screen->marks(), &QAbstractItemModel::modelReset);

    // The marking with a note moves only the marks counter.
    screen->deleteMarking(1);
    // Row 1 is the translation's marking. It carries a note text, yet it is an annotation and not
    // a verse note, so the notes counter has to stay still.
    EXPECT_EQ(marksTick.count(), 1);
    EXPECT_EQ(notesTick.count(), 0);
    EXPECT_EQ(marksRemoved.count(), 1);
    EXPECT_EQ(marksReset.count(), 0);
    EXPECT_EQ(screen->marks()->count(), 2);
    // Three markings less one, read from the database and not just from the list.
    EXPECT_EQ(repo().allAnnotations().size(), 2u);

    // Row 1 is the note on 1:5, so the one on 2:255 remains.
    screen->deleteNote(1);
    EXPECT_EQ(notesTick.count(), 1);
    // Still the one tick from the marking deleted before.
    EXPECT_EQ(marksTick.count(), 1);
    ASSERT_EQ(screen->notes()->count(), 1);
    EXPECT_EQ(screen->notes()->records().at(0).surah, 2);
    EXPECT_EQ(repo().notes().size(), 1u);
    // One note and two markings are left, and the total under the `all` filter follows both
    // deletions.
    EXPECT_EQ(screen->count(), 3);
}

TEST_F(NotesTabTest, NewNotesAndMarkingsShowAtTheTopAtOnce)
{
    addSamples();
    // The screen exists before the two additions, so what follows is its live update and not a
    // first load.
    auto screen = makeScreen();
    userData().addNote(112, 1, QStringLiteral("Sag: Er ist Allah, ein Einziger."));
    userData().addMarking(docKey::hadith(10, QStringLiteral("de")), QStringLiteral("nach den Absichten"),
                          QStringLiteral("gold"), QStringLiteral("highlight"));
    EXPECT_EQ(screen->notes()->records().at(0).surah, 112);
    // The key holds 10 while the label says No. 1: the number shown is looked up and is not the id
    // in the key.
    EXPECT_EQ(screen->marks()->data(screen->marks()->index(0), MarkingList::SourceRole).toString(),
              s("Die Vierzig · No. 1"));
    // Three notes and four markings.
    EXPECT_EQ(screen->count(), 7);
}

TEST_F(NotesTabTest, ListsAtMostTheTwoHundredNewestNotes)
{
    // Written straight to the repo, past UserData, which is enough as the screen is built only
    // afterwards and reads what is stored. The verses repeat from 1 to 5, so several notes share a
    // verse and each still takes a row.
    for (int i = 1; i <= 250; ++i)
        repo().addNote(2, 1 + i % 5, QStringLiteral("Notiz %1").arg(i));
    auto screen = makeScreen();
    // Fatal, because front() and back() below need a filled list.
    ASSERT_EQ(screen->notes()->count(), 200);
    // The total counts the rows listed, not the 250 stored.
    EXPECT_EQ(screen->count(), 200);
    EXPECT_EQ(screen->notes()->records().front().text, QStringLiteral("Notiz 250"));
    // Notes 250 down to 51 make 200; the 50 oldest fall off the end.
    EXPECT_EQ(screen->notes()->records().back().text, QStringLiteral("Notiz 51"));
}

TEST_F(NotesTabTest, ExportAndBackupReportTheirOutcome)
{
    addSamples();
    auto screen = makeScreen();
    ToastHost toast;
    screen->setToast(&toast);
    const QString markdown = app().tempPath(QStringLiteral("notizen.md"));
    const QString backup = app().tempPath(QStringLiteral("sicherung.db"));
    // The folder "fehlt" is never created, so writing there has to fail.
    const QString nowhere = app().tempPath(QStringLiteral("fehlt/notizen.md"));
    // `run` points to the action, so export and backup share one loop. An empty `answer` is a
    // cancelled file dialog, and `written` names the file that must exist afterwards. A case with
    // a message but no file is a failure.
    struct Case {
        const char* name;
        void (NotesTabScreenState::*run)();
        std::optional<QString> answer;
        std::optional<QString> message; // none: no toast
        std::optional<QString> written;
    };
    const Case cases[] = {
        {"cancelled", &NotesTabScreenState::exportMarkdown, std::nullopt, std::nullopt, std::nullopt},
        {"exported", &NotesTabScreenState::exportMarkdown, markdown, QStringLiteral("Gespeichert: ") + markdown,
         markdown},
        {"backed up", &NotesTabScreenState::backup, backup, QStringLiteral("Gespeichert: ") + backup, backup},
        {"failed", &NotesTabScreenState::exportMarkdown, nowhere,
         s("Export fehlgeschlagen: Die Datei „") + QDir::toNativeSeparators(nowhere)
             + s("“ konnte nicht geschrieben werden. Der Zielordner existiert nicht."),
         std::nullopt},
        {"backup cancelled", &NotesTabScreenState::backup, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the toast of the case before, which would otherwise pass for this one's and hide
        // a wrong outcome for a cancelled dialog.
        toast.hide();
        // Queued before the action runs, since the action asks the dialog for a path.
        app().saveDialog().answers.push_back(c.answer);
        (screen.get()->*c.run)();
        EXPECT_EQ(toast.isVisible(), c.message.has_value());
        if (c.message) {
            EXPECT_EQ(toast.text(), *c.message);
            // A failure stays to be read; a success is a short note.
            const bool failed = !c.written;
            // Worked out only where a message is expected, so a cancelled case, which also writes
            // nothing, is not taken for a failure.
            EXPECT_EQ(toast.isError(), failed);
            if (failed) {
                EXPECT_GE(toast.duration(), 6000);
            } else {
                EXPECT_EQ(toast.duration(), ToastHost::kDefaultDurationMs);
            }
        }
        if (c.written) {
            // QFile gives 0 for a file that does not exist, so this covers both a missing and an
            // empty file.
            EXPECT_GT(QFile(*c.written).size(), 0);
        }
    }
    // The failed export left no file behind.
    EXPECT_FALSE(QFile::exists(nowhere));
    QFile exported(markdown);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().contains("### Die Kuh 2:255"));

}

TEST_F(NotesTabTest, QuickNoteStoresTheTrimmedTextCommittedAtOnce)
{
    // The dialog's state is used alone, without its window, so these checks concern storing and
    // not typing.
    QuickNoteDialogState note;
    note.setSurah(2);
    note.setAyah(255);
    note.setContext(&context());
    EXPECT_EQ(note.title(), s("Notiz · Die Kuh 2:255"));

    auto screen = makeScreen();
    QSignalSpy notesTick(workspace().notesTickProvider.signal(), &CellSignal::changed);
    // Another connection sees the row as soon as `save` returns.
    Database reader = Database::open(repo().db().user.path(), Database::Mode::readOnly);
    // Ordered by id, so the texts come in the order they were saved.
    const auto stored = [&] {
        QStringList texts;
        reader.query(QStringLiteral("SELECT text FROM notes WHERE surah = 2 AND ayah = 255 ORDER BY id"))
            .forEach([&](const Row& r) { texts.append(r.text("text")); });
        return texts;
    };

    // Empty text and text of nothing but white space are both refused: no row is written and the
    // counter stays, so no list reloads for nothing.
    EXPECT_FALSE(note.save(QString()));
    EXPECT_FALSE(note.save(QStringLiteral(" \n\t ")));
    EXPECT_EQ(notesTick.count(), 0);
    EXPECT_TRUE(stored().isEmpty());

    EXPECT_TRUE(note.save(QStringLiteral("  Licht über Licht \n")));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("Licht über Licht")});
    // The same text for the same verse becomes a second row; notes are not merged.
    EXPECT_TRUE(note.save(QStringLiteral("Licht über Licht")));
    EXPECT_EQ(stored().size(), 2);
    // One tick for each accepted save, none for the two refused ones.
    EXPECT_EQ(notesTick.count(), 2);
    EXPECT_EQ(screen->notes()->count(), 2);
}

TEST_F(NotesTabTest, QuickNoteDialogSavesAndCompletesWhenClosed)
{
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item = dialogHost(window);
    ASSERT_TRUE(item);

    // A count rather than a flag, because two dialogs are closed in this test and each must call
    // back once.
    int closed = 0;
    showQuickNoteDialog(item.get(), 2, 255, [&] { ++closed; });
    QObject* dialog = nullptr;
    QuickNoteDialogState* note = shownNote(item.get(), &dialog);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->title(), s("Notiz · Die Kuh 2:255"));
    // Keys sent before the dialog has opened might not reach its text field.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 2000));

    // Typing goes to the text field at once; Escape closes without storing.
    for (const char key : {'h', 'a', 'l', 'l', 'o'})
        QTest::keyClick(&window, key);
    // Fatal, because the next line uses the pointer.
    ASSERT_NE(window.activeFocusItem(), nullptr);
    EXPECT_EQ(window.activeFocusItem()->property("text").toString(), QStringLiteral("hallo"));
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 2000));
    // The callback ran although nothing was saved: it reports the closing, not a stored note.
    EXPECT_TRUE(repo().notes().empty());

    // A second dialog: "Speichern" stores the text and closes.
    showQuickNoteDialog(item.get(), 1, 1, [&] { ++closed; });
    // Reset so that the check after the loop cannot pass on the first dialog's pointer.
    dialog = nullptr;
    // The last match wins here as well, so a first dialog still among the children is passed over.
    for (QObject* child : item->children()) {
        if (child->property("note").value<QuickNoteDialogState*>())
            dialog = child;
    }
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 2000));
    // Typed with a blank at each end and expected in the database as "lob".
    for (const char key : {' ', 'l', 'o', 'b', ' '})
        QTest::keyClick(&window, key);
    // Searched from the window's content item, since the dialog's parts need not lie below `item`.
    QQuickItem* save = test::findItem(window.contentItem(), QStringLiteral("saveButton"));
    ASSERT_NE(save, nullptr);
    // The click needs window coordinates, so the button's centre is mapped from its own
    // coordinates to the scene.
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 2; }, 2000));
    ASSERT_EQ(repo().notes().size(), 1u);
    EXPECT_EQ(repo().notes().front().surah, 1);
    EXPECT_EQ(repo().notes().front().text, QStringLiteral("lob"));
}

// A note the database refuses stays in the dialog with the cause in words:
// another program holding user.db, then a disk that is full. Once the
// database takes it again, the same text is stored and the dialog closes.
TEST_F(NotesTabTest, QuickNoteKeepsItsTextWhenTheSaveFails)
{
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item = dialogHost(window);
    ASSERT_TRUE(item);

    int closed = 0;
    showQuickNoteDialog(item.get(), 2, 255, [&] { ++closed; });
    QObject* dialog = nullptr;
    QuickNoteDialogState* note = shownNote(item.get(), &dialog);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 2000));
    for (const char key : {'l', 'o', 'b'})
        QTest::keyClick(&window, key);
    // Found once and clicked twice: the pointer stays good because the failed save must leave the
    // dialog open.
    QQuickItem* save = test::findItem(window.contentItem(), QStringLiteral("saveButton"));
    ASSERT_NE(save, nullptr);
    const auto clickSave = [&] {
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
        // Lets the event loop turn before the checks, so that the dialog can react to the click.
        QTest::qWait(50);
    };
    // The error line is looked up before anything has failed; whether it shows is checked after
    // the refused save.
    QQuickItem* error = test::findItem(window.contentItem(), QStringLiteral("saveError"));
    ASSERT_NE(error, nullptr);

    // Another program holds the write lock; the wait is cut short here.
    sqlite3_busy_timeout(repo().db().user.handle(), 50);
    Database other = Database::open(repo().db().user.path(), Database::Mode::readWriteCreate);
    // EXCLUSIVE takes the lock at once. A plain BEGIN would lock nothing until its first read or
    // write, and the save would go through.
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    clickSave();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(dialog->property("opened").toBool());
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(note->error().contains(QStringLiteral("von einem anderen Programm gesperrt"))) << note->error().toStdString();
    QQuickItem* field = test::findItem(window.contentItem(), QStringLiteral("noteField"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("lob"));
    // Has to end before the next part, or the save there would fail on the lock and not on the
    // full disk.
    other.exec(QStringLiteral("COMMIT"));

    // The disk is full: no page may be added to the file.
    Database& user = repo().db().user;
    const qint64 pages = user.query(QStringLiteral("PRAGMA page_count")).first([](const Row& r) { return r.int64At(0); }).value_or(0);
    // The cap equals the present size, so the file cannot grow by a single page while writes that
    // fit into existing pages still work.
    user.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    // Long enough to need new pages; a short note could fit into free room of an existing page and
    // be stored. It goes to the state directly, so the text field still holds "lob" for the last
    // attempt.
    EXPECT_FALSE(note->save(QString(20000, QLatin1Char('x'))));
    EXPECT_TRUE(note->error().contains(QStringLiteral("Kein Speicherplatz mehr frei"))) << note->error().toStdString();
    EXPECT_TRUE(repo().notes().empty());
    // Lifts the cap again, so that the last save can add pages.
    user.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));

    // Room again: the text typed before is stored and the dialog closes.
    clickSave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 2000));
    EXPECT_TRUE(note->error().isEmpty());
    // Exactly one row: neither refused attempt left anything behind.
    ASSERT_EQ(repo().notes().size(), 1u);
    EXPECT_EQ(repo().notes().front().text, QStringLiteral("lob"));
}

// Several codes share one sentence, and the extended code is passed along because a plain I/O
// error does not say whether a write failed. Codes without a wording of their own, such as a
// corrupt file, get the general sentence.
TEST(WriteFailureCause, NamesTheCauseInWords)
{
    const struct {
        int code;
        int extended;
        const char* words;
    } cases[] = {
        {SQLITE_FULL, SQLITE_FULL, "Kein Speicherplatz mehr frei"},
        {SQLITE_IOERR, SQLITE_IOERR_WRITE, "Kein Speicherplatz mehr frei"},
        {SQLITE_BUSY, SQLITE_BUSY, "Die Datenbank ist gerade von einem anderen Programm gesperrt"},
        {SQLITE_LOCKED, SQLITE_LOCKED, "Die Datenbank ist gerade von einem anderen Programm gesperrt"},
        {SQLITE_READONLY, SQLITE_READONLY_DBMOVED, "Die Datenbank ist schreibgeschützt"},
        {SQLITE_CANTOPEN, SQLITE_CANTOPEN, "Die Datenbank ist schreibgeschützt"},
        {SQLITE_CORRUPT, SQLITE_CORRUPT, "Die Datenbank konnte nicht geschrieben werden"},
    };
    for (const auto& c : cases) {
        const DbError e(QStringLiteral("english text"), c.code, c.extended);
        // The exception's English text must not show up in the result, so the whole sentence is
        // compared.
        EXPECT_EQ(writeFailureCause(e), QString::fromUtf8(c.words)) << c.code;
    }
    // An exception that does not come from the database carries no code and gets the general
    // sentence too.
    EXPECT_EQ(writeFailureCause(std::runtime_error("x")), QStringLiteral("Die Datenbank konnte nicht geschrieben werden"));
}

TEST_F(NotesTabTest, LineSpacingHoldsForEveryBlockAfterTheTextChanges)
{
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(engine_.get());
    component.setData("import QtQuick\nimport Kalimor\nimport Kalimor.Reading\n"
                      "TextEdit { id: edit; text: 'eins'; LineSpacing { document: edit.textDocument; factor: 1.55 } }",
                      QUrl());
    std::unique_ptr<QObject> edit(component.create());
    ASSERT_TRUE(edit) << component.errorString().toStdString();
    // The component started with one block. The new text brings blocks that did not exist when the
    // spacing was first applied, so it has to be applied again.
    edit->setProperty("text", QStringLiteral("eins\nzwei\ndrei"));
    auto* document = edit->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    // Each line break starts a block, so three lines make three.
    ASSERT_EQ(document->blockCount(), 3);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().lineHeightType(), QTextBlockFormat::ProportionalHeight);
        // Proportional heights are given in percent: a factor of 1.55 becomes 155.
        EXPECT_EQ(block.blockFormat().lineHeight(), 155);
    }
}

// Stored before the screen opens, the screen built hidden (as a tab behind
// another) and then shown: from its first frames each marking card's colour
// bar runs beside its snippet only, never into the note below it or out of
// its card, also beside a snippet cut at three lines.
TEST_F(NotesTabTest, AMarkingsBarStaysBesideItsSnippetFromTheFirstFrame)
{
    // Stored first and therefore the older marking, which puts its card last. The check for the
    // cut snippet relies on that when it takes `cards.back()`.
    userData().addMarking(docKey::section(1),
                          QStringLiteral("Wer vor Sonnenaufgang betet und nach dem Gebet sitzen bleibt, bis die Sonne "
                                         "aufgeht, und dann zwei Einheiten betet, dem wird der Lohn einer Pilgerfahrt "
                                         "geschrieben, vollständig, vollständig, vollständig. So lehrte es der Prophet seine "
                                         "Gefährten, und sie gaben es weiter an die, die nach ihnen kamen."),
                          QStringLiteral("emerald"), QStringLiteral("highlight"),
                          QStringLiteral("Erste Zeile der Notiz.\nZweite Zeile.\nDritte Zeile, die länger ist als "
                                         "die anderen beiden und deshalb umbricht."));
    userData().addMarking(docKey::section(1), s("الشرح الأول في باب الصلاة"), QStringLiteral("gold"),
                          QStringLiteral("highlight"), QStringLiteral("Kurz.\nZwei Zeilen."));
    const QString dir = QStringLiteral(KALIMOR_RENDER_DIR "/notes");
    QDir().mkpath(dir);
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        app().theme().setAppTheme(QString::fromLatin1(theme));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app().theme().isAnimating(); }, 3000));
        // Each theme gets a new engine and screen, so that the first frame is tested twice. The
        // old engine may be replaced here because the loop's end has already destroyed the screen
        // made from it.
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(engine_.get(),
                                QUrl(QStringLiteral("qrc:/qt/qml/Kalimor/Reading/notes/NotesTabScreen.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        screen_.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(screen_);
        QQuickWindow window;
        const QSize size(980, 820);
        window.resize(size);
        screen_->setParentItem(window.contentItem());
        // Hidden before the window shows, and given its size only just before it becomes visible.
        // The cards are thus laid out late, which is the situation this test is about.
        screen_->setVisible(false);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        screen_->setSize(size);
        screen_->setVisible(true);
        // Kept short to catch the layout early; a longer wait would let a wrong first position
        // correct itself unseen.
        QTest::qWait(20);

        const auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            const QList<QQuickItem*> cards = test::shownItems(screen_.get(), QStringLiteral("markingCard"));
            // A fatal assertion inside the lambda leaves only the lambda, so the test itself goes
            // on after it.
            ASSERT_EQ(cards.size(), 2);
            for (QQuickItem* card : cards) {
                QQuickItem* bar = test::findItem(card, QStringLiteral("markingBar"));
                QQuickItem* snippet = test::findItem(card, QStringLiteral("markingSnippet"));
                QQuickItem* note = test::findItem(card, QStringLiteral("markingNote"));
                ASSERT_TRUE(bar && snippet && note);
                // All four rectangles are mapped to the scene, since the items may have different
                // parents and their own coordinates could not be compared.
                const QRectF barRect = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
                const QRectF snippetRect = snippet->mapRectToScene(QRectF(0, 0, snippet->width(), snippet->height()));
                const QRectF noteRect = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
                const QRectF cardRect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
                // A bar without height would meet all the limits below.
                EXPECT_GT(barRect.height(), 0);
                EXPECT_LE(barRect.bottom(), noteRect.top());
                // Half a pixel of slack for rounding.
                EXPECT_LE(barRect.bottom(), snippetRect.bottom() + 0.5);
                EXPECT_TRUE(cardRect.contains(barRect));
                EXPECT_TRUE(cardRect.contains(noteRect));
            }
            // The long snippet is cut at three lines.
            QQuickItem* longSnippet = test::findItem(cards.back(), QStringLiteral("markingSnippet"));
            EXPECT_EQ(longSnippet->property("lineCount").toInt(), 3);
        };
        check("first frame");
        QTest::qWait(80);
        // The same limits once more after further frames, so that a later layout pass cannot push
        // the bar out either.
        check("settled");
        EXPECT_TRUE(window.grabWindow().save(dir + QStringLiteral("/notes_long_marking_%1.png").arg(QString::fromLatin1(theme))));
        // Destroyed while its window and engine are still there: the window goes at the end of
        // this pass and the engine at the start of the next.
        screen_.reset();
    }
}

TEST_F(NotesTabTest, RendersTheNotesCentre)
{
    addSamples();
    // Adds a fourth marking, with a note, to the three samples, so the picture also shows a tafsir
    // source.
    userData().addMarking(docKey::tafsir(QStringLiteral("sundrel_en"), 2, 255), QStringLiteral("The Throne Verse"),
                          QStringLiteral("gold"), QStringLiteral("highlight"),
                          QStringLiteral("Vergleichen mit dem Tafsir von Muyassar."));
    const QString dir = QStringLiteral(KALIMOR_RENDER_DIR "/notes");
    QDir().mkpath(dir);
    for (const char* theme : {"light", "dark"}) {
        app().theme().setAppTheme(QString::fromLatin1(theme));
        // The palette fades to the new theme; the picture shows where it lands.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app().theme().isAnimating(); }, 3000));
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(engine_.get(),
                                QUrl(QStringLiteral("qrc:/qt/qml/Kalimor/Reading/notes/NotesTabScreen.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        screen_.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(screen_);
        QQuickWindow window;
        const QSize size(980, 820);
        window.resize(size);
        screen_->setParentItem(window.contentItem());
        screen_->setSize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(80);
        const QImage image = window.grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(dir + QStringLiteral("/notes_centre_%1.png").arg(QString::fromLatin1(theme))));

        // The quick-note dialog over it, with a text typed in.
        bool closed = false;
        showQuickNoteDialog(screen_.get(), 2, 255, [&] { closed = true; });
        // Keys go to the item with the focus, so typing waits until there is one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.activeFocusItem() != nullptr; }, 2000));
        for (const char key : {'l', 'i', 'c', 'h', 't'})
            QTest::keyClick(&window, key);
        QTest::qWait(300);
        EXPECT_TRUE(window.grabWindow().save(dir + QStringLiteral("/quick_note_%1.png").arg(QString::fromLatin1(theme))));
        // Escape discards the typed text. Had it been stored, there would be three notes and the
        // two deletions below would not empty the list.
        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 2000));

        // Nothing under the filter: the empty state.
        screen_->findChild<NotesTabScreenState*>()->setFilter(NotesTabScreenState::Filter::verseNotes);
        // Exactly two notes are stored at this point in both passes. The front is read again for
        // the second deletion because the first one changed it.
        userData().deleteNote(repo().notes().front().id);
        userData().deleteNote(repo().notes().front().id);
        QTest::qWait(80);
        EXPECT_TRUE(window.grabWindow().save(dir + QStringLiteral("/notes_empty_%1.png").arg(QString::fromLatin1(theme))));
        screen_.reset();
        // Puts back the two deleted notes, so that the next theme starts with the same contents.
        addSamplesNotesOnly();
    }
}

} // namespace
} // namespace kalimor
