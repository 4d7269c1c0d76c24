/*
 * Checks how a workspace's tab strip starts, opens, activates, changes and closes tabs. A typical
 * test builds its own Workspace, often from a WorkspaceStart with saved tabs, calls an operation
 * through tabs(), then compares the resulting state() and the scroll requests that the openers
 * leave in the Quran and workspace providers. Openers look for an existing tab by focus key before
 * they append one, so several tests turn on which fields go into that key. The clock is constant,
 * so generated ids differ by their counter alone and can be compared exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/state/workspace_providers.h"

using namespace kalimor;

namespace {

// Time handed to the workspace as its clock. It is part of generated tab ids, so newId() must use
// the same value.
constexpr qint64 kNow = 1700000000000;

// Holds both provider sets for one test. The member order matters: workspace is constructed from
// quran, and members are initialised in the order they are declared.
struct Workspace {
    explicit Workspace(WorkspaceStart start = {}) : workspace(quran, start, [] { return kNow; }) {}
    TabsNotifier& tabs() { return workspace.tabsProvider; }
    const TabsState& state() { return workspace.tabsProvider.get(); }
    QuranProviders quran;
    WorkspaceProviders workspace;
};

// Builds a saved tab whose title equals its id. The title is copied from t.id because the id
// parameter has already been moved from at that point.
WorkspaceTab tab(QString id, TabKind kind, bool pinned = false)
{
    WorkspaceTab t;
    t.id = std::move(id);
    t.kind = kind;
    t.title = t.id;
    t.pinned = pinned;
    return t;
}

// Lists the ids in strip order and keeps duplicates, so one comparison checks the number, order
// and identity of the tabs.
QStringList ids(const TabsState& s)
{
    QStringList out;
    for (const WorkspaceTab& t : s.tabs)
        out.append(t.id);
    return out;
}

// Expected form of a generated id: counter 4 gives "tab1700000000000_4".
QString newId(int counter)
{
    return QStringLiteral("tab%1_%2").arg(kNow).arg(counter);
}

} // namespace

TEST(TabModel, FreshStartHasOnePinnedHomeTabAndDrawsIdsFromZero)
{
    Workspace w;
    ASSERT_EQ(w.state().tabs.size(), 1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The five empty fields say that the home tab carries no content data, and the
    // final true is the pinned flag.
    EXPECT_EQ(w.state().tabs[0], (WorkspaceTab{QStringLiteral("home"), TabKind::library, QStringLiteral("Bibliothek"),
                                               {}, {}, {}, {}, {}, true}));
    EXPECT_EQ(w.state().activeId, QStringLiteral("home"));
    w.tabs().openNotes();
    w.tabs().openRoots();
    // Each appended tab uses up one counter value. The home tab has a set id and uses none, so the
    // first opener gets 0.
    EXPECT_EQ(ids(w.state()), (QStringList{QStringLiteral("home"), newId(0), newId(1)}));
}

// After a restore the counter begins at the number of saved tabs plus one, not at zero: three
// saved tabs give 3 + 1 = 4.
TEST(TabModel, ThreeRestoredTabsDrawTheirFirstIdWithCounterFour)
{
    WorkspaceStart start;
    start.tabs.initialTabs = QList<WorkspaceTab>{tab("a", TabKind::library), tab("b", TabKind::quran),
                                                 tab("c", TabKind::notes)};
    start.tabs.initialActiveId = QStringLiteral("b");
    Workspace w(start);
    EXPECT_EQ(w.state().activeId, QStringLiteral("b"));
    w.tabs().openHandbuch();
    EXPECT_EQ(w.state().tabs.back().id, newId(4));
}

TEST(TabModel, RestoredStartValues)
{
    // One saved start and its outcome. The optionals separate "nothing saved" from a saved but
    // empty list, and both of these must end in a fresh start.
    struct Case {
        std::optional<QList<WorkspaceTab>> tabs;
        std::optional<QString> activeId;
        QStringList expectIds;
        QString expectActive;
    };
    const QList<WorkspaceTab> two{tab("a", TabKind::library), tab("b", TabKind::quran)};
    const Case cases[] = {
        {two, QStringLiteral("b"), {"a", "b"}, "b"},
        {two, QStringLiteral("gone"), {"a", "b"}, "a"}, // an unknown saved id activates the first tab
        {two, std::nullopt, {"a", "b"}, "a"},
        {QList<WorkspaceTab>{}, QStringLiteral("b"), {"home"}, "home"}, // an empty list is a fresh start
        {std::nullopt, std::nullopt, {"home"}, "home"},
    };
    for (const Case& c : cases) {
        WorkspaceStart start;
        start.tabs = {c.tabs, c.activeId};
        Workspace w(start);
        EXPECT_EQ(ids(w.state()), c.expectIds);
        EXPECT_EQ(w.state().activeId, c.expectActive);
    }
}

// Each opener against a strip that already holds one tab of every focusable kind:
// an equal focus key activates the existing tab, a new key appends one.
TEST(TabModel, OpenersActivateByFocusKeyOrAppend)
{
    struct Case {
        const char* name;
        std::function<void(TabsNotifier&)> open;
        // Rows with "new" expect an appended tab that becomes active. Any other value must leave
        // the strip as it was and change the active id alone.
        const char* expectActive; // id of an existing tab, or "new"
        WorkspaceTab expectNew;   // checked when a tab is appended (id ignored)
        // Expected value of contextCollapsedProvider afterwards. Tafsir, word study and root study
        // collapse the context, whether their tab is appended or merely activated.
        bool collapses;
    };
    // Builds the expected tab without an id, since the id is checked separately. The fill callback
    // is tested first because calling an empty std::function throws.
    auto made = [](TabKind kind, const char* title, std::function<void(WorkspaceTab&)> fill = {}) {
        WorkspaceTab t;
        t.kind = kind;
        t.title = QString::fromUtf8(title);
        if (fill)
            fill(t);
        return t;
    };
    // A book and a hadith collection share the key form "book:<id>". That is why openBook(7, ...,
    // true) lands on the plain book tab b7, while book id 8 matches nothing and appends a hadith
    // tab. Tafsir tabs match on key and surah together, so "muyassar" with surah 3 does not reuse
    // the tab for surah 2.
    const Case cases[] = {
        {"quran exists", [](TabsNotifier& t) { t.openQuran(2, "Al-Baqara", 255); }, "q", {}, false},
        {"book exists", [](TabsNotifier& t) { t.openBook(7, "Buch", false); }, "b7", {}, false},
        {"hadith collection with a book tab's id", [](TabsNotifier& t) { t.openBook(7, "Sahih", true); }, "b7", {}, false},
        {"new hadith collection", [](TabsNotifier& t) { t.openBook(8, "Sahih", true); }, "new",
         made(TabKind::hadith, "Sahih", [](WorkspaceTab& t) { t.bookId = 8; }), false},
        {"tafsir same key and surah", [](TabsNotifier& t) { t.openTafsir("muyassar", "T", 2, 10); }, "t2", {}, true},
        {"tafsir other surah", [](TabsNotifier& t) { t.openTafsir("muyassar", "T3", 3); }, "new",
         made(TabKind::tafsir, "T3", [](WorkspaceTab& t) { t.surah = 3; t.tafsirKey = QStringLiteral("muyassar"); }), true},
        {"search always new", [](TabsNotifier& t) { t.openSearch("geduld"); }, "new",
         made(TabKind::search, "Suche: geduld", [](WorkspaceTab& t) { t.query = QStringLiteral("geduld"); }), false},
        {"word study exists", [](TabsNotifier& t) { t.openWordStudy("kitab"); }, "w", {}, true},
        {"new word study", [](TabsNotifier& t) { t.openWordStudy("qalam", QStringLiteral("qlm")); }, "new",
         made(TabKind::wordStudy, "Wort: qalam", [](WorkspaceTab& t) { t.query = QStringLiteral("qalam"); t.rootBw = QStringLiteral("qlm"); }), true},
        {"root study exists", [](TabsNotifier& t) { t.openRootStudy("ktb", "ك ت ب"); }, "r", {}, true},
        {"new root study", [](TabsNotifier& t) { t.openRootStudy("Elm", "ع ل م"); }, "new",
         made(TabKind::rootStudy, "Wurzel ع ل م", [](WorkspaceTab& t) { t.rootBw = QStringLiteral("Elm"); }), true},
        {"library: first library tab whatever its id", [](TabsNotifier& t) { t.openLibrary(); }, "lib", {}, false},
        {"new roots", [](TabsNotifier& t) { t.openRoots(); }, "new", made(TabKind::roots, "Wurzel-Analyse"), false},
        {"new notes", [](TabsNotifier& t) { t.openNotes(); }, "new", made(TabKind::notes, "Notizen"), false},
        {"new handbook", [](TabsNotifier& t) { t.openHandbuch(); }, "new", made(TabKind::handbuch, "Handbuch"), false},
    };

    // Eight saved tabs, which makes 9 the first generated counter. There are two library tabs to
    // show that the first one wins, and no roots, notes or handbook tab, so those openers have to
    // append.
    QList<WorkspaceTab> strip;
    strip.append(tab("lib", TabKind::library));
    strip.append(tab("home2", TabKind::library));
    WorkspaceTab q = tab("q", TabKind::quran);
    // Differs from the surah 2 that the first row opens. The row still expects this tab unchanged,
    // because a Quran tab is matched whatever surah it shows.
    q.surah = 1;
    q.title = QStringLiteral("Al-Fatiha");
    strip.append(q);
    WorkspaceTab b = tab("b7", TabKind::book);
    b.bookId = 7;
    strip.append(b);
    WorkspaceTab t2 = tab("t2", TabKind::tafsir);
    t2.surah = 2;
    t2.tafsirKey = QStringLiteral("muyassar");
    strip.append(t2);
    WorkspaceTab w = tab("w", TabKind::wordStudy);
    w.query = QStringLiteral("kitab");
    strip.append(w);
    WorkspaceTab r = tab("r", TabKind::rootStudy);
    r.rootBw = QStringLiteral("ktb");
    strip.append(r);
    strip.append(tab("s", TabKind::search));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkspaceStart start;
        // Starts on the search tab, which no row expects to end on, so an opener that activates
        // nothing cannot pass by accident.
        start.tabs = {strip, QStringLiteral("s")};
        Workspace ws(start);
        c.open(ws.tabs());
        if (QString::fromLatin1(c.expectActive) == QStringLiteral("new")) {
            ASSERT_EQ(ws.state().tabs.size(), strip.size() + 1);
            WorkspaceTab appended = ws.state().tabs.back();
            // Strip size plus one, here 8 + 1 = 9, by the same rule as for three restored tabs.
            EXPECT_EQ(appended.id, newId(static_cast<int>(strip.size()) + 1));
            EXPECT_EQ(ws.state().activeId, appended.id);
            // Clearing the id lets the whole remaining tab be compared at once, so a stray value
            // in a field the opener should leave empty is caught too.
            appended.id.clear();
            EXPECT_EQ(appended, c.expectNew);
        } else {
            EXPECT_EQ(ws.state().tabs, strip) << "an activated tab is not changed";
            EXPECT_EQ(ws.state().activeId, QString::fromLatin1(c.expectActive));
        }
        EXPECT_EQ(ws.workspace.contextCollapsedProvider.get(), c.collapses);
    }
}

// Scroll requests carry a sequence number, so asking twice for the same place gives two different
// values. Quran, book and tafsir requests are counted separately: the book number reaches 2 when
// the Quran number already stands at 3, and tafsir starts at 1.
TEST(TabModel, OpenerSideEffectsCarryTheNextSequenceNumber)
{
    Workspace w;
    w.tabs().openQuran(2, "Al-Baqara", 255);
    w.tabs().openQuran(2, "Al-Baqara", 255);
    EXPECT_EQ(w.state().tabs.size(), 2) << "one Quran tab serves every surah";
    // The fields are verse, sequence number and surah. Two identical calls leave number 2 behind.
    EXPECT_EQ(w.quran.quranScrollTargetProvider.get(), (QuranScrollTarget{255, 2, 2}));

    // The existing Quran tab keeps its surah and title; the request names the new place.
    w.tabs().openQuran(5, "Al-Maida");
    EXPECT_EQ(w.state().active().surah, 2);
    EXPECT_EQ(w.state().active().title, QStringLiteral("Al-Baqara"));
    // Without a verse argument the request goes to verse 1.
    EXPECT_EQ(w.quran.quranScrollTargetProvider.get(), (QuranScrollTarget{1, 3, 5}));

    // A book jump request only when a section or a hadith is named.
    w.tabs().openBook(4, "Buch", false);
    EXPECT_FALSE(w.workspace.bookScrollTargetProvider.get());
    w.tabs().openBook(4, "Buch", false, std::nullopt, 12);
    w.tabs().openBook(4, "Buch", false, std::nullopt, 12);
    // The last field is the sequence number. The earlier openBook call without a target used none
    // up, so two real requests give 2.
    EXPECT_EQ(w.workspace.bookScrollTargetProvider.get(), (BookScrollTarget{4, std::nullopt, 12, 2}));
    w.tabs().openBook(9, "Sahih", true, 33);
    EXPECT_EQ(w.workspace.bookScrollTargetProvider.get(), (BookScrollTarget{9, 33, std::nullopt, 3}));

    // A tafsir jump request only when a verse is named.
    w.tabs().openTafsir("muyassar", "Tafsir", 2);
    EXPECT_FALSE(w.quran.tafsirScrollTargetProvider.get());
    w.tabs().openTafsir("muyassar", "Tafsir", 2, 7);
    // The fields are verse, sequence number, surah and tafsir key. The number is 1 because the
    // call without a verse made no request.
    EXPECT_EQ(w.quran.tafsirScrollTargetProvider.get(), (TafsirScrollTarget{7, 1, 2, QStringLiteral("muyassar")}));
}

// Listeners hear about a replaced state even if it equals the old one. Activating the tab that is
// already active and reopening the library both count, which gives 2, while a close that removes
// nothing stays silent.
TEST(TabModel, EveryReplacementIsReportedEvenWhenNothingVisibleChanged)
{
    Workspace w;
    int reports = 0;
    auto sub = w.workspace.tabsProvider.cell().listen([&](const TabsState&, const TabsState&) { ++reports; });
    w.tabs().activate(QStringLiteral("home"));
    w.tabs().openLibrary();
    EXPECT_EQ(reports, 2);
    w.tabs().close(QStringLiteral("home")); // pinned: no replacement
    w.tabs().close(QStringLiteral("nope"));
    EXPECT_EQ(reports, 2);
}

TEST(TabModel, CloseRules)
{
    struct Case {
        const char* name;
        QList<WorkspaceTab> tabs;
        QString active;
        QString close;
        QStringList expectIds;
        QString expectActive;
        // Tells the original pinned home tab from the one created when the strip runs empty, which
        // is not pinned.
        bool expectHomePinned; // of the tab with id "home", when there is one
    };
    // The helper would title this tab "home"; the real title is needed because the loop below
    // checks it.
    WorkspaceTab home = tab("home", TabKind::library, true);
    home.title = QStringLiteral("Bibliothek");
    const WorkspaceTab a = tab("a", TabKind::notes), b = tab("b", TabKind::roots), c = tab("c", TabKind::quran);
    // In the first row, closing a from home, a, b, c leaves home, b, c, and c becomes active as
    // the last one, although b took a's place. Closing goes by id, so the final row loses both
    // tabs named x in one call.
    const Case cases[] = {
        {"active closed: the last tab becomes active, not a neighbour", {home, a, b, c}, "a", "a", {"home", "b", "c"}, "c", true},
        {"inactive closed: the active one stays", {home, a, b, c}, "b", "c", {"home", "a", "b"}, "b", true},
        {"pinned tab stays", {home, a}, "home", "home", {"home", "a"}, "home", true},
        {"unknown id", {home, a}, "a", "zzz", {"home", "a"}, "a", true},
        {"last tab closed: a new unpinned home tab", {a}, "a", "a", {"home"}, "home", false},
        {"only unpinned home closed: again an unpinned home", {tab("home", TabKind::library)}, "home", "home", {"home"}, "home", false},
        {"all tabs sharing the id go", {tab("x", TabKind::book), home, tab("x", TabKind::quran)}, "home", "x", {"home"}, "home", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WorkspaceStart start;
        start.tabs = {k.tabs, k.active};
        Workspace w(start);
        w.tabs().close(k.close);
        EXPECT_EQ(ids(w.state()), k.expectIds);
        EXPECT_EQ(w.state().activeId, k.expectActive);
        for (const WorkspaceTab& t : w.state().tabs) {
            if (t.id == QStringLiteral("home")) {
                EXPECT_EQ(t.pinned, k.expectHomePinned);
                // For the row that closes an unpinned home tab, this proves that a new tab was
                // made: the saved one was titled "home", its replacement "Bibliothek".
                EXPECT_EQ(t.title, QStringLiteral("Bibliothek"));
            }
        }
    }
}

// activate() stores an id without checking that a tab has it. Code that needs a real tab should
// use active(), because activeId may name none.
TEST(TabModel, ActivateAcceptsAnyIdAndActiveFallsBackToTheFirstTab)
{
    Workspace w;
    w.tabs().openNotes();
    w.tabs().activate(QStringLiteral("missing"));
    EXPECT_EQ(w.state().activeId, QStringLiteral("missing"));
    EXPECT_EQ(w.state().active().id, QStringLiteral("home"));
}

TEST(TabModel, SetSurahOnActiveBothBranches)
{
    // A Quran tab is active: it follows the reader in place, no request.
    {
        Workspace w;
        w.tabs().openQuran(1, "Al-Fatiha");
        const QString quranId = w.state().activeId;
        // Opening the tab has already left a request, so the later check compares with this value
        // instead of expecting an empty provider.
        const auto requestBefore = w.quran.quranScrollTargetProvider.get();
        w.tabs().setSurahOnActive(3, "Al-Imran");
        EXPECT_EQ(w.state().activeId, quranId);
        EXPECT_EQ(w.state().active().surah, 3);
        EXPECT_EQ(w.state().active().title, QStringLiteral("Al-Imran"));
        EXPECT_EQ(w.state().tabs.size(), 2);
        EXPECT_EQ(w.quran.quranScrollTargetProvider.get(), requestBefore);
    }
    // Another tab is active: the Quran tab is opened or activated and asked to go to verse 1.
    {
        Workspace w;
        w.tabs().openQuran(1, "Al-Fatiha");
        const QString quranId = w.state().activeId;
        w.tabs().openBook(3, "Buch", false);
        w.tabs().setSurahOnActive(5, "Al-Maida");
        EXPECT_EQ(w.state().activeId, quranId);
        EXPECT_EQ(w.state().active().surah, 1) << "activated, not changed";
        // Number 1 came from openQuran and number 2 from setSurahOnActive. The tab still says
        // surah 1, so the request is what carries the reader to surah 5.
        EXPECT_EQ(w.quran.quranScrollTargetProvider.get(), (QuranScrollTarget{1, 2, 5}));
    }
    {
        // With no Quran tab in the strip, the call appends one that has the surah from the start,
        // and still sends a request.
        Workspace w;
        w.tabs().setSurahOnActive(5, "Al-Maida");
        ASSERT_EQ(w.state().tabs.size(), 2);
        EXPECT_EQ(w.state().active().kind, TabKind::quran);
        EXPECT_EQ(w.state().active().surah, 5);
        EXPECT_EQ(w.quran.quranScrollTargetProvider.get(), (QuranScrollTarget{1, 1, 5}));
    }
}

TEST(TabModel, UpdateTafsirTabChangesTheTabInPlace)
{
    Workspace w;
    w.tabs().openTafsir("muyassar", "Muyassar 1", 1);
    const QString id = w.state().activeId;
    w.tabs().openNotes();
    w.tabs().updateTafsirTab(id, 4, QStringLiteral("saadi"), QStringLiteral("Saadi 4"));
    // The strip is home, tafsir, notes, so index 1 also shows that the updated tab kept its
    // position.
    const WorkspaceTab& t = w.state().tabs[1];
    EXPECT_EQ(t.id, id);
    EXPECT_EQ(t.surah, 4);
    EXPECT_EQ(t.tafsirKey, QStringLiteral("saadi"));
    EXPECT_EQ(t.title, QStringLiteral("Saadi 4"));
    EXPECT_NE(w.state().activeId, id) << "the active id stays";
    // The key follows the new content: it was built from muyassar and 1 before and from saadi and
    // 4 now, so a later opener matches the tab by what it currently shows.
    EXPECT_EQ(TabsNotifier::focusKey(t), QStringLiteral("tafsir:saadi:4"));
}

// One tab is switched from kind to kind, with earlier fields left filled in, to show that a key
// uses just the fields of its kind. A search key contains the tab id, which is why a new search
// matches no existing tab, while a library key ignores the id.
TEST(TabModel, FocusKeys)
{
    WorkspaceTab t = tab("id9", TabKind::search);
    EXPECT_EQ(TabsNotifier::focusKey(t), QStringLiteral("search:id9"));
    t.kind = TabKind::hadith;
    t.bookId = 12;
    EXPECT_EQ(TabsNotifier::focusKey(t), QStringLiteral("book:12"));
    t.kind = TabKind::library;
    EXPECT_EQ(TabsNotifier::focusKey(t), QStringLiteral("home"));
    t.kind = TabKind::rootStudy;
    t.rootBw = QStringLiteral("ktb");
    EXPECT_EQ(TabsNotifier::focusKey(t), QStringLiteral("root:ktb"));
}

TEST(TabKindNames, RoundTripAndExactMatch)
{
    // The kinds are listed by hand, so a new one has to be added here to be covered.
    for (TabKind k : {TabKind::library, TabKind::quran, TabKind::book, TabKind::hadith, TabKind::search, TabKind::roots,
                      TabKind::notes, TabKind::tafsir, TabKind::rootStudy, TabKind::wordStudy, TabKind::handbuch})
        EXPECT_EQ(tabKindFromName(tabKindName(k)), k);
    // The round trip would also pass with other distinct names; this pins the actual spelling.
    EXPECT_EQ(tabKindName(TabKind::rootStudy), QStringLiteral("rootStudy"));
    EXPECT_FALSE(tabKindFromName(QStringLiteral("lexicon")));
    // Matching is case-sensitive: "quran" is spelled with a small q.
    EXPECT_FALSE(tabKindFromName(QStringLiteral("Quran")));
}

// goToAyah and openQuran draw from the same counter, so the request after one goToAyah has number
// 2. Separate counters could give two requests the same number.
TEST(TabModel, NavigatorAndTabModelShareOneSequence)
{
    Workspace w;
    goToAyah(w.quran, 36, 1);
    w.tabs().openQuran(36, "Ya-Sin", 12);
    EXPECT_EQ(w.quran.quranScrollTargetProvider.get(), (QuranScrollTarget{12, 2, 36}));
    EXPECT_EQ(w.quran.navHistoryProvider.get(), QList<VerseRef>{(VerseRef{36, 1})}) << "openQuran is no visit";
}
