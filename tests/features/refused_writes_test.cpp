// Every screen that writes user data, over a real user.db whose write lock
// another program holds: the screen shows an error toast naming the cause in
// German and never a confirmation, nothing is stored or removed, and the
// screen does not show the write as done. The marking's note editor keeps
// the note for another try; a refused reading position is told once a run.
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/data/db.h"
#include "app/data/repo.h"
#include "app/features/shell/context_panel/ayah_header.h"
#include "app/features/library/readers/book_reader.h"
#include "app/features/library/home/library_screen.h"
#include "app/features/reading/markings/annotated_text.h"
#include "app/features/reading/notes/notes_tab.h"
#include "app/features/quran/reader/verse_menus.h"
#include "app/features/quran/navigator/quran_nav.h"
#include "app/features/study/tafsir/tafsir_tab.h"
#include "app/state/providers.h"
#include "app/state/user_data.h"
#include "app/ui/screen/screen_context.h"
#include "app/ui/toast_host.h"
#include "tests/features/library/readers/book_fixture.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

const QString kKey = QStringLiteral("section:1");
// The snippet below occurs in this text exactly once, so a selection of it can mean only one
// place.
const QString kText = QStringLiteral("Das Licht und die Nacht. Das Licht leuchtet über dem Tal.");
const QString kSnippet = QStringLiteral("die Nacht");
// Without a full stop, because the messages put it at their end or in the middle of a sentence and
// add the punctuation themselves.
const QString kLocked = QStringLiteral("Die Datenbank ist gerade von einem anderen Programm gesperrt");

// Public: the table's cases below act on the fixture from outside it.
class RefusedWritesTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The probe books go into the database folder through the callback, as part of opening;
        // the reading-position test opens one of them.
        ASSERT_TRUE(fixture_.open([](const QString& dbDir) { test::addProbeBooks(QDir(dbDir)); }));
    }

    // A program with a user.db of its own, the content shared.
    void start()
    {
        // The foreign connection is dropped first, so that it is not left open on the user.db of
        // the run that ends.
        other_.reset();
        ASSERT_TRUE(fixture_.restart());
    }

    void TearDown() override
    {
        other_.reset();
        fixture_.close();
    }

    // Looked up through the fixture at each call and not stored, so that nothing from before a
    // `restart` is used after it.
    ScreenContext& context() { return fixture_.context(); }
    Repo& repo() { return context().repo(); }
    UserData& userData() { return context().userData(); }
    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }

    // Another program takes user.db's write lock; the program's wait for it
    // is cut short here.
    void lock()
    {
        // Set before the lock is taken and on the program's own connection, so each refused write
        // gives up after about 50 ms.
        sqlite3_busy_timeout(repo().db().user.handle(), 50);
        other_.emplace(Database::open(repo().db().user.path(), Database::Mode::readWriteCreate));
        // EXCLUSIVE locks at once, where a plain BEGIN would wait for its first statement.
        // Anything a case needs in the database must therefore be written before `lock()`.
        other_->exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    // Needs a `lock()` before it, since it uses the connection without asking whether there is
    // one.
    void unlock()
    {
        other_->exec(QStringLiteral("COMMIT"));
        other_.reset();
    }

    // Stops short of `componentComplete`, so that the caller can first set the toast, the tab id
    // and whatever else the screen needs at completion.
    template <typename T>
    std::unique_ptr<T> made()
    {
        auto screen = std::make_unique<T>();
        screen->classBegin();
        screen->setContext(&context());
        return screen;
    }

    // The toast comes in by reference and is passed on as a pointer, so it must outlive the state
    // returned.
    std::unique_ptr<AnnotatedTextState> markable(ToastHost& toast)
    {
        auto state = std::make_unique<AnnotatedTextState>();
        state->setContext(&context());
        state->setToast(&toast);
        state->setDocKey(kKey);
        state->setText(kText);
        return state;
    }

    // Writes through UserData and so has to run before the lock is taken. The returned id is what
    // the note editor and the removal by id need.
    qint64 storedMarking(const std::optional<QString>& note = std::nullopt)
    {
        return userData().addMarking(kKey, kSnippet, QStringLiteral("gold"), QStringLiteral("highlight"), note);
    }

    test::FixtureApp fixture_;
    // Empty while user.db is free.
    std::optional<Database> other_;
};

// What a writer did while the lock was held.
struct Attempt {
    // Whether the screen shows the write as done (the button lit, the
    // marking drawn, the card gone).
    bool shownAsDone = false;
};

TEST_F(RefusedWritesTest, EveryWriterSaysWhyAndStoresNothing)
{
    using Fixture = RefusedWritesTest;
    // Each case's `attempt` destroys its screen on return, and `unchanged` then asks the repo, so
    // the second answer does not rest on anything the screen kept.
    const struct Case {
        const char* writer;
        // Sets the screen up, locks, writes, reads what the screen shows,
        // unlocks.
        std::function<Attempt(Fixture&, ToastHost&)> attempt;
        // The database holds what it held before, read after the lock went.
        std::function<bool(Fixture&)> unchanged;
        const char* message;
    } cases[] = {
        {"context panel: highlight",
         [](Fixture& f, ToastHost& toast) {
             // The header has no verse of its own; it works on the context verse, which has to be
             // set before it is completed.
             f.workspace().contextAyahProvider.set(VerseRef{2, 255});
             auto header = f.made<ContextPanelAyahHeaderState>();
             header->setToast(&toast);
             header->componentComplete();
             f.lock();
             header->toggleHighlight();
             // Read while the lock is still held, so it is the header's answer to the refusal and
             // not to a later reload.
             const Attempt a{header->highlighted()};
             f.unlock();
             return a;
         },
         [](Fixture& f) { return !f.repo().highlightsForSurah(2).contains(255); },
         "Die Hervorhebung wurde nicht gespeichert: "},
        {"context panel: bookmark",
         [](Fixture& f, ToastHost& toast) {
             f.workspace().contextAyahProvider.set(VerseRef{2, 255});
             auto header = f.made<ContextPanelAyahHeaderState>();
             header->setToast(&toast);
             header->componentComplete();
             f.lock();
             header->toggleBookmark();
             const Attempt a{header->bookmarked()};
             f.unlock();
             return a;
         },
         [](Fixture& f) { return !f.repo().isAyahBookmarked(2, 255); }, "Das Lesezeichen wurde nicht geändert: "},
        {"verse menu: bookmark",
         [](Fixture& f, ToastHost& toast) {
             auto menus = f.made<VerseMenus>();
             menus->setToast(&toast);
             menus->componentComplete();
             f.lock();
             // Nothing the menu shows is read here, so this case rests on the toast and the
             // database alone.
             menus->runVerseAction(QStringLiteral("bookmark"), 2, 255);
             f.unlock();
             return Attempt{};
         },
         [](Fixture& f) { return !f.repo().isAyahBookmarked(2, 255); }, "Das Lesezeichen wurde nicht geändert: "},
        {"tafsir tab: highlight",
         [](Fixture& f, ToastHost& toast) {
             auto page = f.made<TafsirTabScreenState>();
             page->setTabId(QStringLiteral("t"));
             page->setTafsirKey(QStringLiteral("sundrel_en"));
             page->setSurah(2);
             page->setToast(&toast);
             page->componentComplete();
             f.lock();
             // The 5 is the verse within surah 2, the same one `unchanged` looks for.
             page->entryAction(QStringLiteral("highlight"), 5);
             f.unlock();
             return Attempt{};
         },
         [](Fixture& f) { return !f.repo().highlightsForSurah(2).contains(5); },
         "Die Hervorhebung wurde nicht gespeichert: "},
        {"marked text: pen",
         [](Fixture& f, ToastHost& toast) {
             auto state = f.markable(toast);
             state->setSelection(kSnippet);
             f.lock();
             state->annotate(QStringLiteral("gold"), QStringLiteral("highlight"));
             // For the pen, done would mean a marking is drawn. The eraser and the removals below
             // turn this round: there, done would mean the list is empty.
             const Attempt a{!state->markings().empty()};
             f.unlock();
             return a;
         },
         [](Fixture& f) { return f.repo().annotationsFor(kKey).empty(); }, "Die Markierung wurde nicht gespeichert: "},
        {"marked text: eraser",
         [](Fixture& f, ToastHost& toast) {
             // Stored before the text's state is built, so there is a marking to erase.
             f.storedMarking();
             auto state = f.markable(toast);
             state->setSelection(kSnippet);
             f.lock();
             state->removeIntersecting();
             const Attempt a{state->markings().empty()};
             f.unlock();
             return a;
         },
         [](Fixture& f) { return f.repo().annotationsFor(kKey).size() == 1; },
         "Die Markierung wurde nicht entfernt: "},
        {"marked text: remove from the note view",
         [](Fixture& f, ToastHost& toast) {
             // This removal goes by the marking's id and needs no selection, unlike the eraser.
             const qint64 id = f.storedMarking(QStringLiteral("Zum Merken"));
             auto state = f.markable(toast);
             f.lock();
             state->deleteMarking(id);
             const Attempt a{state->markings().empty()};
             f.unlock();
             return a;
         },
         [](Fixture& f) { return f.repo().annotationsFor(kKey).size() == 1; },
         "Die Markierung wurde nicht entfernt: "},
        {"notes centre: delete a verse note",
         [](Fixture& f, ToastHost& toast) {
             f.userData().addNote(2, 255, QStringLiteral("Der Thronvers"));
             auto screen = f.made<NotesTabScreenState>();
             screen->setToast(&toast);
             screen->componentComplete();
             f.lock();
             screen->deleteNote(0);
             // The one note is row 0. A card taken away before the database agreed would show here
             // as an empty list.
             const Attempt a{screen->notes()->count() == 0};
             f.unlock();
             return a;
         },
         [](Fixture& f) { return f.repo().notes().size() == 1; }, "Die Notiz wurde nicht gelöscht: "},
        {"notes centre: delete a marking",
         [](Fixture& f, ToastHost& toast) {
             f.storedMarking();
             auto screen = f.made<NotesTabScreenState>();
             screen->setToast(&toast);
             screen->componentComplete();
             f.lock();
             screen->deleteMarking(0);
             const Attempt a{screen->marks()->count() == 0};
             f.unlock();
             return a;
         },
         [](Fixture& f) { return f.repo().allAnnotations().size() == 1; }, "Die Markierung wurde nicht entfernt: "},
        {"library home: remove a bookmark",
         [](Fixture& f, ToastHost& toast) {
             // A toggle, which sets the bookmark only because `start` has given the case a user.db
             // without one.
             f.userData().toggleAyahBookmark(2, 255, QStringLiteral("Die Kuh 2:255"));
             auto home = f.made<LibraryScreenState>();
             home->setTabId(QStringLiteral("home"));
             home->setToast(&toast);
             home->componentComplete();
             f.lock();
             home->removeBookmark(2, 255);
             f.unlock();
             return Attempt{};
         },
         [](Fixture& f) { return f.repo().isAyahBookmarked(2, 255); }, "Das Lesezeichen wurde nicht geändert: "},
        {"navigator: remove a bookmark",
         [](Fixture& f, ToastHost& toast) {
             f.userData().toggleAyahBookmark(2, 255, QStringLiteral("Die Kuh 2:255"));
             auto nav = f.made<QuranNavState>();
             nav->setToast(&toast);
             nav->componentComplete();
             f.lock();
             nav->removeBookmark(2, 255);
             const Attempt a{nav->bookmarks()->count() == 0};
             f.unlock();
             return a;
         },
         [](Fixture& f) { return f.repo().isAyahBookmarked(2, 255); }, "Das Lesezeichen wurde nicht geändert: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        // Each case needs its own empty user.db: several use verse 2:255 or the same section, and
        // a bookmark left over would turn a toggle round.
        start();
        // A new toast for each case, declared out here so that it outlives the screen made inside
        // `attempt`.
        ToastHost toast;
        const Attempt attempt = c.attempt(*this, toast);
        EXPECT_FALSE(attempt.shownAsDone);
        EXPECT_TRUE(toast.isVisible());
        EXPECT_TRUE(toast.isError());
        // Compared as a whole, so both what failed and why must be there, for example "Das
        // Lesezeichen wurde nicht geändert: " followed by the cause and a full stop.
        EXPECT_EQ(toast.text(), QString::fromUtf8(c.message) + kLocked + QLatin1Char('.'));
        EXPECT_TRUE(c.unchanged(*this));
    }
}

// The editor's note is refused: the editor may not close, says why, and the
// same answer saved again once the lock is gone is stored, new or changed.
TEST_F(RefusedWritesTest, TheMarkingNoteEditorKeepsTheNoteForAnotherTry)
{
    ToastHost toast;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "a marking's note changed" : "a new note");
        std::optional<qint64> id;
        if (existing)
            id = storedMarking(QStringLiteral("alt"));
        auto state = markable(toast);
        if (id) {
            // The editor is entered in two ways: by the id of a stored marking, or from a
            // selection that has no marking yet.
            state->editNote(*id);
        } else {
            state->setSelection(kSnippet);
            state->noteForSelection();
        }
        lock();
        // False tells the caller to keep the editor open.
        EXPECT_FALSE(state->finishNoteEditor(QStringLiteral("  Licht und Nacht  ")));
        EXPECT_EQ(state->noteError(),
                  QStringLiteral("Die Notiz wurde nicht gespeichert: %1. Dein Text bleibt hier; versuche es erneut.")
                      .arg(kLocked));
        // The reason belongs in the editor, beside the text it concerns; a toast as well would say
        // it twice.
        EXPECT_FALSE(toast.isVisible()) << toast.text().toStdString();
        unlock();
        std::vector<Annotation> stored = repo().annotationsFor(kKey);
        // The refused new note must not leave a bare marking without its note behind.
        EXPECT_EQ(stored.size(), existing ? 1u : 0u);
        if (!stored.empty())
            EXPECT_EQ(stored.front().note, QStringLiteral("alt"));

        // Neither the selection nor the id is set again, so the state must have kept its target
        // through the refusal.
        EXPECT_TRUE(state->finishNoteEditor(QStringLiteral("  Licht und Nacht  ")));
        EXPECT_TRUE(state->noteError().isEmpty());
        stored = repo().annotationsFor(kKey);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored.front().note, QStringLiteral("Licht und Nacht"));
        EXPECT_FALSE(toast.isError());
        // Done: a second save has nothing left to store.
        EXPECT_TRUE(state->finishNoteEditor(QStringLiteral("noch einmal")));
        // "noch einmal" neither adds a second marking nor counts as an error.
        EXPECT_EQ(repo().annotationsFor(kKey).size(), 1u);
        // Leaves the database empty for the second pass, which expects exactly one marking.
        userData().removeMarking(stored.front().id);
        toast.hide();
    }
}

// Positions are written at every pause in scrolling: a database that
// refuses them is told at the first refusal of the run, in whichever reader,
// and the toast does not come back with each later one.
TEST_F(RefusedWritesTest, ARefusedReadingPositionIsToldOnce)
{
    ToastHost toast;
    // Readers opened before the lock: opening reads the saved position.
    std::vector<std::unique_ptr<BookReaderScreenState>> readers;
    for (int i = 0; i < 3; ++i) {
        auto reader = made<BookReaderScreenState>();
        reader->setBookId(test::probe::book);
        reader->setToast(&toast);
        reader->componentComplete();
        // Fatal, because a reader without its book would have no position to save.
        ASSERT_TRUE(reader->loaded());
        readers.push_back(std::move(reader));
    }
    // Scrolled to `top`, then closed: closing writes the pending position at once.
    const auto scrollAndClose = [&](int i, int top) {
        // Two neighbouring items with their shares of the view: for `top` 4, item 4 spans 0.0 to
        // 0.3 and item 5 spans 0.3 to 0.6.
        readers[i]->onVisibleItems({{top, 0.0, 0.3}, {top + 1, 0.3, 0.6}});
        // The position is still only pending here, so the write happens when the reader is
        // destroyed on the next line, inside the lock.
        EXPECT_TRUE(readers[i]->isSavePending());
        readers[i].reset();
    };
    lock();
    scrollAndClose(0, 4);
    EXPECT_TRUE(toast.isError());
    EXPECT_EQ(toast.text(), QStringLiteral("Die Leseposition wird nicht gespeichert: %1.").arg(kLocked));
    // Hidden so that a toast from either of the next two readers would be seen as a new one.
    toast.hide();
    // Other readers with other positions: that the refusal was told has to be remembered outside
    // the single reader.
    scrollAndClose(1, 5);
    scrollAndClose(2, 6);
    EXPECT_FALSE(toast.isVisible()) << toast.text().toStdString();
    unlock();
    // None of the three refused positions was stored, nor was one written late when the lock went.
    EXPECT_EQ(repo().readingPosition(readingPositionKey(test::probe::book)), std::nullopt);
}

} // namespace
} // namespace kalimor
