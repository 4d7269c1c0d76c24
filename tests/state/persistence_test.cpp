/*
 * Exercises how the workspace is saved to and restored from one JSON record under the key
 * workspace.v1. A test puts text into an in-memory store or changes cells in a running container,
 * then reads the stored text, the write count or the cells of a second container over the same
 * store. Reading goes from load through startValuesFrom into Providers. Writing begins with
 * setupPersistence, whose listeners note changes and write them after a quiet time, or at once on
 * a flush, a teardown or a quit. The store is declared before the run that uses it, because taking
 * a container down can still write.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/features/account/startup/start_up.h"
#include "app/state/providers.h"
#include "app/state/persistence.h"
#include "tests/state/account/await_outcome.h"
#include "tests/support/memory_preferences.h"

using namespace kalimor;

namespace {

// A state container over an in-memory store, started the way `main` starts it:
// load the record, turn it into start values, build the container.
struct AppRun {
    // The container is built in the body, after the other members exist, because its start values
    // come from a load through persistence. Text that a test wants restored must therefore be in
    // the store before the AppRun is made.
    explicit AppRun(test::MemoryPreferenceStore& store) : persistence(store)
    {
        providers =
            std::make_unique<Providers>(services, ProviderPaths{}, startValuesFrom(persistence, persistence.load()));
    }
    Persistence persistence;
    ServiceRegistry services;
    // Declared last, so it is destroyed first: a pending write made while the container goes down
    // still finds persistence and services alive. It is a pointer so that a test can take the
    // container down early with reset(); p() must not be called after that.
    std::unique_ptr<Providers> providers;
    Providers& p() { return *providers; }
};

// A missing or unparsable record gives an empty object, so later lookups fail their checks instead
// of crashing. QJsonObject sorts its keys, so a test about key order has to compare the raw text
// instead.
QJsonObject stored(const test::MemoryPreferenceStore& store)
{
    return QJsonDocument::fromJson(store.values.value(QStringLiteral("workspace.v1")).toString().toUtf8()).object();
}

} // namespace

TEST(Persistence, FreshRecordAfterOpeningAQuranTabHoldsEveryKeyInOrder)
{
    // With nothing stored, every cell starts at its default, and the expected text below spells
    // those defaults out.
    test::MemoryPreferenceStore store;
    AppRun run(store);
    setupPersistence(run.p());
    run.p().workspace.tabsProvider.openQuran(1, QStringLiteral("Al-Fatiha"));
    flushPersistence(run.p());
    // The id is made at run time, so it is read back and put into the expected text. One arg()
    // call fills both places marked %1, the active id and the id of the opened tab.
    const QString id = run.p().workspace.tabsProvider.get().activeId;
    const QString expected =
        QStringLiteral(
            R"({"theme":"dark","script":"uthmani","layout":"arabic","fontScale":1,"wordAudio":true,)"
            R"("translations":["de_morvaken","en_sahih"],"tafsirKey":"sundrel_en","leftW":248,"rightW":360,)"
            R"("ctxMode":"analyse","ctxAyah":null,"activeId":"%1","tabs":[)"
            R"({"id":"home","kind":"library","title":"Bibliothek","surah":null,"bookId":null,"query":null,"tafsirKey":null,"rootBw":null,"pinned":true},)"
            R"({"id":"%1","kind":"quran","title":"Al-Fatiha","surah":1,"bookId":null,"query":null,"tafsirKey":null,"rootBw":null,"pinned":false}],)"
            R"("splits":[]})")
            .arg(id);
    // Compared as text, which also fixes the key order, the explicit nulls for unset fields and
    // the scale written as 1 rather than 1.0.
    EXPECT_EQ(store.values.value(QStringLiteral("workspace.v1")).toString(), expected);

    run.p().workspace.contextAyahProvider.set(VerseRef{2, 255});
    flushPersistence(run.p());
    EXPECT_EQ(stored(store).value(QStringLiteral("ctxAyah")).toArray(), (QJsonArray{2, 255}));
    run.p().workspace.contextAyahProvider.set(std::nullopt);
    flushPersistence(run.p());
    // isNull() is false for a key that is absent, so this shows that a cleared verse is written as
    // null and not left out.
    EXPECT_TRUE(stored(store).value(QStringLiteral("ctxAyah")).isNull());
}

TEST(Persistence, RoundTripOfEverySavedField)
{
    test::MemoryPreferenceStore store;
    {
        AppRun first(store);
        setupPersistence(first.p());
        Providers& p = first.p();
        // The values set here differ from the defaults, so a field lost on the way would show up
        // as its default in the second run. The numbers also lie inside the ranges applied on
        // restore: 301.5 is within 190 to 360 and 420 within 300 to 520, so they come back
        // unchanged.
        p.appThemeProvider.set(AppTheme::sepia);
        p.quran.quranScriptProvider.set(QuranScript::amiri);
        p.quran.mushafLayoutProvider.set(MushafLayout::wordByWord);
        p.quran.fontScaleProvider.set(1.25);
        p.quran.wordAudioEnabledProvider.set(false);
        // The default order is reversed and a third entry added, which shows that the order of the
        // list is kept and not only its members.
        p.quran.selectedTranslationsProvider.set({QStringLiteral("en_sahih"), QStringLiteral("de_morvaken"),
                                                  QStringLiteral("es_navio")});
        // The quotes inside the key have to be escaped in the JSON text and come back as they
        // were.
        p.quran.tafsirKeyProvider.set(QStringLiteral("saadi \"ar\""));
        p.workspace.leftPaneWidthProvider.set(301.5);
        p.workspace.rightPaneWidthProvider.set(420);
        p.workspace.contextModeProvider.set(ContextMode::notes);
        p.workspace.contextAyahProvider.set(VerseRef{18, 110});
        p.workspace.tabsProvider.openBook(5, QStringLiteral("Riyad"), true);
        p.workspace.tabsProvider.openTafsir(QStringLiteral("muyassar"), QStringLiteral("Muyassar"), 2, 3);
        p.workspace.tabsProvider.openWordStudy(QStringLiteral("كتاب"), QStringLiteral("ktb"));
        p.workspace.tabsProvider.openSearch(QStringLiteral("geduld"));
        // The third tab is neither the first, which is the fallback for an unknown active id, nor
        // the last one opened. Only a restored active id can select it again.
        p.workspace.tabsProvider.activate(p.workspace.tabsProvider.get().tabs[2].id);
        WorkspaceTab split = p.workspace.tabsProvider.get().tabs[2];
        addSplitColumn(p.workspace, split);
        // No flush: taking the container down writes what is pending.
    }
    // Read once the first container is gone, since the record is complete only after its teardown
    // has written.
    const QList<WorkspaceTab> savedTabs = restoredTabs(stored(store));

    AppRun second(store);
    Providers& p = second.p();
    EXPECT_EQ(p.appThemeProvider.get(), AppTheme::sepia);
    EXPECT_EQ(p.quran.quranScriptProvider.get(), QuranScript::amiri);
    EXPECT_EQ(p.quran.mushafLayoutProvider.get(), MushafLayout::wordByWord);
    EXPECT_DOUBLE_EQ(p.quran.fontScaleProvider.get(), 1.25);
    EXPECT_FALSE(p.quran.wordAudioEnabledProvider.get());
    EXPECT_EQ(p.quran.selectedTranslationsProvider.get(),
              (QStringList{QStringLiteral("en_sahih"), QStringLiteral("de_morvaken"), QStringLiteral("es_navio")}));
    EXPECT_EQ(p.quran.tafsirKeyProvider.get(), QStringLiteral("saadi \"ar\""));
    EXPECT_DOUBLE_EQ(p.workspace.leftPaneWidthProvider.get(), 301.5);
    EXPECT_DOUBLE_EQ(p.workspace.rightPaneWidthProvider.get(), 420.0);
    EXPECT_EQ(p.workspace.contextModeProvider.get(), ContextMode::notes);
    EXPECT_EQ(p.workspace.contextAyahProvider.get(), (VerseRef{18, 110}));

    const TabsState& tabs = p.workspace.tabsProvider.get();
    ASSERT_EQ(tabs.tabs.size(), 5);
    // Both sides come from the stored record, so a field dropped while saving would be missing in
    // both. The checks that follow compare single fields with what was opened in the first run.
    EXPECT_EQ(tabs.tabs, savedTabs);
    EXPECT_EQ(tabs.activeId, tabs.tabs[2].id);
    // These references point into the tab list, so they are read before openNotes changes that
    // list at the end of the test.
    const WorkspaceTab& hadith = tabs.tabs[1];
    EXPECT_EQ(hadith.kind, TabKind::hadith);
    EXPECT_EQ(hadith.bookId, 5);
    const WorkspaceTab& tafsir = tabs.tabs[2];
    EXPECT_EQ(tafsir.kind, TabKind::tafsir);
    EXPECT_EQ(tafsir.surah, 2);
    EXPECT_EQ(tafsir.tafsirKey, QStringLiteral("muyassar"));
    EXPECT_EQ(tabs.tabs[3].query, QStringLiteral("كتاب"));
    EXPECT_EQ(tabs.tabs[3].rootBw, QStringLiteral("ktb"));
    EXPECT_EQ(tabs.tabs[4].kind, TabKind::search);
    EXPECT_TRUE(tabs.tabs[0].pinned);

    // Split columns are written in short form but never come back.
    EXPECT_TRUE(p.workspace.splitTabsProvider.get().isEmpty());
    const QJsonArray splits = stored(store).value(QStringLiteral("splits")).toArray();
    ASSERT_EQ(splits.size(), 1);
    const QJsonObject s = splits.at(0).toObject();
    // keys() returns the names sorted, whatever order they were written in. The list shows that a
    // split column keeps four fields and has no id.
    EXPECT_EQ(s.keys(), (QStringList{"bookId", "kind", "surah", "title"}));
    EXPECT_EQ(s.value(QStringLiteral("kind")).toString(), QStringLiteral("tafsir"));
    EXPECT_EQ(s.value(QStringLiteral("surah")).toInt(), 2);
    EXPECT_TRUE(s.value(QStringLiteral("bookId")).isNull());

    // The new run continues the id counter past the restored tabs.
    p.workspace.tabsProvider.openNotes();
    // Five tabs were restored and the next id ends in _6. Were the counter to start over, a new
    // tab could get the id of a restored one.
    EXPECT_TRUE(p.workspace.tabsProvider.get().activeId.endsWith(QStringLiteral("_6")));
}

TEST(Persistence, DamagedRecords)
{
    struct Case {
        const char* name;
        QString text;
        QStringList expectIds;
        QString expectActive;
        TabKind firstKind;
        QString firstTitle;
        AppTheme theme;
    };
    // Damage is contained field by field. A record that cannot be used at all gives the home tab
    // and the dark theme, but tabs of the wrong type still let the light theme through. Inside the
    // list, entries that are not objects are skipped, and the home tab is put in only when no
    // entry is left.
    const Case cases[] = {
        {"not JSON", "{tabs:[", {"home"}, "home", TabKind::library, "Bibliothek", AppTheme::dark},
        {"not an object", R"([{"id":"a"}])", {"home"}, "home", TabKind::library, "Bibliothek", AppTheme::dark},
        {"tabs not an array", R"({"tabs":{"id":"a"},"theme":"light"})", {"home"}, "home", TabKind::library, "Bibliothek", AppTheme::light},
        {"only non-object tabs", R"({"tabs":["a",3,null,[]],"activeId":"a"})", {"home"}, "home", TabKind::library, "Bibliothek", AppTheme::dark},
        {"a tab that is not an object is skipped", R"({"tabs":[1,{"id":"b","kind":"notes","title":"N"}],"activeId":"b"})",
         {"b"}, "b", TabKind::notes, "N", AppTheme::dark},
        {"unknown kind reads as library", R"({"tabs":[{"id":"l","kind":"lexicon","title":"L"}]})", {"l"}, "l", TabKind::library, "L", AppTheme::dark},
        {"missing ids read as x, twice", R"({"tabs":[{"kind":"quran"},{"kind":"notes"}],"activeId":"x"})", {"x", "x"}, "x", TabKind::quran, "", AppTheme::dark},
        {"unknown active id activates the first tab", R"({"tabs":[{"id":"a"},{"id":"b"}],"activeId":"zz"})", {"a", "b"}, "a", TabKind::library, "", AppTheme::dark},
        {"active id of the wrong type", R"({"tabs":[{"id":"a"},{"id":"b"}],"activeId":2})", {"a", "b"}, "a", TabKind::library, "", AppTheme::dark},
        {"Dark reads as dark", R"({"theme":"Dark"})", {"home"}, "home", TabKind::library, "Bibliothek", AppTheme::dark},
        {"system", R"({"theme":"system"})", {"home"}, "home", TabKind::library, "Bibliothek", AppTheme::system},
        {"theme of the wrong type", R"({"theme":1})", {"home"}, "home", TabKind::library, "Bibliothek", AppTheme::dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::MemoryPreferenceStore store;
        // Put straight into the map, past the store's own write path, as if an earlier run had
        // left it.
        store.values[QStringLiteral("workspace.v1")] = c.text;
        AppRun run(store);
        const TabsState& s = run.p().workspace.tabsProvider.get();
        QStringList ids;
        for (const WorkspaceTab& t : s.tabs)
            ids.append(t.id);
        // Order and duplicates count: two tabs without an id give x twice, and neither is dropped
        // or renamed.
        EXPECT_EQ(ids, c.expectIds);
        // Asked through active() rather than the stored activeId, because the tab that is actually
        // shown matters. With activeId "zz" and the tabs a and b, it is a.
        EXPECT_EQ(s.active().id, c.expectActive);
        EXPECT_EQ(s.tabs.front().kind, c.firstKind);
        EXPECT_EQ(s.tabs.front().title, c.firstTitle);
        EXPECT_EQ(run.p().appThemeProvider.get(), c.theme);
    }
}

TEST(Persistence, FieldValuesAndTheirFallbacks)
{
    struct Case {
        const char* json;
        double fontScale;
        double leftW;
        bool wordAudio;
        QStringList translations;
        ContextMode mode;
        std::optional<VerseRef> ctxAyah;
        MushafLayout layout;
        QuranScript script;
    };
    // Declared before the table because the rows copy it. It stands for translations that are
    // absent or not a list at all.
    const QStringList defaults{QStringLiteral("de_morvaken"), QStringLiteral("en_sahih")};
    // A value of the wrong type is not converted: "1.2" as text leaves the scale at 1.0, and 0
    // does not turn word audio off. Names must match exactly, so "lugat" is taken while "Lugat"
    // falls back to analyse. An empty translation list is a valid choice and stays empty, and a
    // number among the entries is dropped while its neighbours stay. A verse needs exactly two
    // whole numbers that name an existing verse.
    const Case cases[] = {
        {R"({"fontScale":1,"leftW":300})", 1.0, 300.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        {R"({"fontScale":"1.2","leftW":null,"wordAudio":0})", 1.0, 248.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        {R"({"ctxAyah":[2,255],"ctxMode":"lugat","layout":"translation","script":"indopak"})", 1.0, 248.0, true, defaults, ContextMode::lugat, VerseRef{2, 255}, MushafLayout::translation, QuranScript::indopak},
        {R"({"ctxAyah":[2],"ctxMode":"Lugat","layout":"Arabic","script":"hafs"})", 1.0, 248.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        {R"({"ctxAyah":[2,255,1]})", 1.0, 248.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        {R"({"ctxAyah":"2:255"})", 1.0, 248.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        // Verses that index nothing are dropped where they enter.
        {R"({"ctxAyah":[115,1]})", 1.0, 248.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        {R"({"ctxAyah":[2,0]})", 1.0, 248.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        {R"({"ctxAyah":[2.5,1]})", 1.0, 248.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        {R"({"wordAudio":false,"translations":[]})", 1.0, 248.0, false, {}, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        {R"({"translations":["en_sahih",7,"tr_diyanet"]})", 1.0, 248.0, true, {"en_sahih", "tr_diyanet"}, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        // A scale or width that would lay nothing out is held to its range.
        {R"({"fontScale":0,"leftW":-20})", 0.8, 190.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
        {R"({"translations":"en_sahih"})", 1.0, 248.0, true, defaults, ContextMode::analyse, std::nullopt, MushafLayout::arabic, QuranScript::uthmani},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        test::MemoryPreferenceStore store;
        store.values[QStringLiteral("workspace.v1")] = QString::fromUtf8(c.json);
        AppRun run(store);
        const Providers& p = run.p();
        EXPECT_DOUBLE_EQ(p.quran.fontScaleProvider.get(), c.fontScale);
        EXPECT_DOUBLE_EQ(p.workspace.leftPaneWidthProvider.get(), c.leftW);
        // No row stores a right pane width or a tafsir key, so both stay at their defaults however
        // damaged the neighbouring fields are.
        EXPECT_DOUBLE_EQ(p.workspace.rightPaneWidthProvider.get(), 360.0);
        EXPECT_EQ(p.quran.wordAudioEnabledProvider.get(), c.wordAudio);
        EXPECT_EQ(p.quran.selectedTranslationsProvider.get(), c.translations);
        EXPECT_EQ(p.quran.tafsirKeyProvider.get(), QStringLiteral("sundrel_en"));
        EXPECT_EQ(p.workspace.contextModeProvider.get(), c.mode);
        EXPECT_EQ(p.workspace.contextAyahProvider.get(), c.ctxAyah);
        EXPECT_EQ(p.quran.mushafLayoutProvider.get(), c.layout);
        EXPECT_EQ(p.quran.quranScriptProvider.get(), c.script);
    }
}

TEST(Persistence, RestoredScaleAndPaneWidthsAreHeldToTheControlsRanges)
{
    struct Case {
        const char* json;
        double fontScale;
        double leftW;
        double rightW;
    };
    // Numbers outside a range move to its nearer end: the scale to 0.8 or 2.0, the left pane to
    // 190 or 360, the right pane to 300 or 520. In the row with leftW 1e9 the first 360 is the
    // left pane's upper limit and the second the right pane's default. The last row shows that the
    // three fields are limited independently.
    const Case cases[] = {
        {R"({"fontScale":1e9})", 2.0, 248.0, 360.0},
        {R"({"fontScale":0.1})", 0.8, 248.0, 360.0},
        {R"({"fontScale":1.3})", 1.3, 248.0, 360.0},
        {R"({"fontScale":2})", 2.0, 248.0, 360.0},
        {R"({"leftW":1e9})", 1.0, 360.0, 360.0},
        {R"({"leftW":120})", 1.0, 190.0, 360.0},
        {R"({"leftW":200})", 1.0, 200.0, 360.0},
        {R"({"leftW":-5})", 1.0, 190.0, 360.0},
        {R"({"rightW":1e9})", 1.0, 248.0, 520.0},
        {R"({"rightW":40})", 1.0, 248.0, 300.0},
        {R"({"rightW":310})", 1.0, 248.0, 310.0},
        {R"({"rightW":0})", 1.0, 248.0, 300.0},
        {R"({"fontScale":-1})", 0.8, 248.0, 360.0},
        {R"({"leftW":"wide"})", 1.0, 248.0, 360.0}, // not a number: the default
        {R"({"fontScale":50,"leftW":1,"rightW":5000})", 2.0, 190.0, 520.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        test::MemoryPreferenceStore store;
        store.values[QStringLiteral("workspace.v1")] = QString::fromUtf8(c.json);
        AppRun run(store);
        EXPECT_DOUBLE_EQ(run.p().quran.fontScaleProvider.get(), c.fontScale);
        EXPECT_DOUBLE_EQ(run.p().workspace.leftPaneWidthProvider.get(), c.leftW);
        EXPECT_DOUBLE_EQ(run.p().workspace.rightPaneWidthProvider.get(), c.rightW);
    }
}

TEST(Persistence, StoredTabFieldsAreTypeAndRangeChecked)
{
    // Each bad field is dropped alone and its tab stays. In the first tab the surah is out of
    // range, the book id is text, the query is a number and pinned is 1 instead of true. In the
    // second, 114 is the last surah there is, and the book id 3.5 is not cut to 3.
    const QJsonObject record = QJsonDocument::fromJson(R"({"tabs":[
        {"id":"q","kind":"quran","title":"Q","surah":999,"bookId":"7","query":5,"tafsirKey":null,"rootBw":"ktb","pinned":1},
        {"id":"t","kind":"tafsir","title":"T","surah":114,"bookId":3.5,"pinned":true}]})").object();
    const QList<WorkspaceTab> tabs = restoredTabs(record);
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_FALSE(tabs[0].surah) << "no surah 999";
    EXPECT_FALSE(tabs[0].bookId);
    EXPECT_FALSE(tabs[0].query);
    EXPECT_FALSE(tabs[0].tafsirKey);
    EXPECT_EQ(tabs[0].rootBw, QStringLiteral("ktb"));
    EXPECT_FALSE(tabs[0].pinned);
    EXPECT_EQ(tabs[1].surah, 114);
    EXPECT_FALSE(tabs[1].bookId);
    EXPECT_TRUE(tabs[1].pinned);
    // The unknown kind reads as library, and the missing id as x. The key is still home, so it
    // follows from the kind of the tab and not from its id.
    EXPECT_EQ(TabsNotifier::focusKey(restoredTabs(QJsonDocument::fromJson(R"({"tabs":[{"kind":"lexicon"}]})").object()).front()),
              QStringLiteral("home"));
    // No record at all gives an empty list; the home tab seen in a fresh container is supplied
    // later on the way.
    EXPECT_TRUE(restoredTabs(std::nullopt).isEmpty());
}

TEST(Persistence, NothingIsWrittenBeforeSetupAndASecondSetupDoesNotDoubleWrites)
{
    test::MemoryPreferenceStore store;
    AppRun run(store);
    Providers& p = run.p();
    // Choices made before the shell is shown (the first-run flow) wait for it...
    p.appThemeProvider.set(AppTheme::light);
    p.quran.fontScaleProvider.set(1.4);
    p.workspace.tabsProvider.openNotes();
    EXPECT_EQ(store.writes, 0);

    // ...whose build writes the whole record with them, at once.
    const quint64 firstBuild = setupPersistence(p);
    EXPECT_EQ(store.writes, 1);
    // The record has fourteen keys but thirteen cells behind them, since activeId and tabs both
    // come from tabsProvider.
    EXPECT_EQ(persistenceListenerCount(p), 13u);
    EXPECT_EQ(stored(store).value(QStringLiteral("theme")).toString(), QStringLiteral("light"));
    EXPECT_EQ(stored(store).value(QStringLiteral("fontScale")).toDouble(), 1.4);

    p.workspace.leftPaneWidthProvider.set(250);
    // Without the flush the write would wait for the quiet time, which needs a running event loop.
    flushPersistence(p);
    EXPECT_EQ(store.writes, 2);

    // A rebuild that finds the cells as written writes nothing of its own.
    const quint64 secondBuild = setupPersistence(p);
    EXPECT_EQ(store.writes, 2);
    // Still thirteen and not twenty-six: the second setup replaces the first set, so one change
    // keeps making one write.
    EXPECT_EQ(persistenceListenerCount(p), 13u);
    p.workspace.tabsProvider.openRoots();
    flushPersistence(p);
    EXPECT_EQ(store.writes, 3);

    // The first build's teardown leaves the second build's listeners in place.
    endPersistence(p, firstBuild);
    // Written although endPersistence was just called, because the number passed to it belonged to
    // the set already replaced.
    p.quran.tafsirKeyProvider.set(QStringLiteral("saadi"));
    flushPersistence(p);
    EXPECT_EQ(store.writes, 4);

    endPersistence(p, secondBuild);
    EXPECT_EQ(persistenceListenerCount(p), 0u);
    // No listener is left to notice this change, so the flush after it finds nothing pending and
    // the count stays at four.
    p.quran.tafsirKeyProvider.set(QStringLiteral("muyassar"));
    flushPersistence(p);
    EXPECT_EQ(store.writes, 4);
}

// The first-run flow's preferences step writes the reading cells before any
// shell exists; finishing it builds the shell, and the user may quit at once.
// Also after a sign-out: the flow runs again between two builds.
TEST(Persistence, ChoicesOfTheFirstRunFlowAreStoredWhenTheShellIsBuilt)
{
    const QStringList chosenTranslations{QStringLiteral("es_navio"), QStringLiteral("de_morvaken"),
                                         QStringLiteral("en_sahih")};
    // Shared by both cases. The values differ from the defaults and from the older record, so a
    // restart that reads either of those is noticed.
    const auto choose = [&](Providers& p) {
        p.appThemeProvider.set(AppTheme::sepia);
        p.quran.quranScriptProvider.set(QuranScript::indopak);
        p.quran.mushafLayoutProvider.set(MushafLayout::wordByWordTranslation);
        p.quran.fontScaleProvider.set(1.2);
        p.quran.selectedTranslationsProvider.set(chosenTranslations);
        p.quran.tafsirKeyProvider.set(QStringLiteral("muyassar_ar"));
    };
    const auto expectChosen = [&](const Providers& p) {
        EXPECT_EQ(p.appThemeProvider.get(), AppTheme::sepia);
        EXPECT_EQ(p.quran.quranScriptProvider.get(), QuranScript::indopak);
        EXPECT_EQ(p.quran.mushafLayoutProvider.get(), MushafLayout::wordByWordTranslation);
        EXPECT_DOUBLE_EQ(p.quran.fontScaleProvider.get(), 1.2);
        EXPECT_EQ(p.quran.selectedTranslationsProvider.get(), chosenTranslations);
        EXPECT_EQ(p.quran.tafsirKeyProvider.get(), QStringLiteral("muyassar_ar"));
    };
    struct Case {
        const char* name;
        bool signedOutFirst; // a shell was shown and taken down before the flow
    };
    const Case cases[] = {{"first start", false}, {"after a sign-out", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::MemoryPreferenceStore store;
        // An older record, as a previous run left it.
        store.values[Persistence::kKey] = QStringLiteral(R"({"theme":"light","fontScale":0.9})");
        {
            AppRun run(store);
            Providers& p = run.p();
            // The inner call runs first and returns the number of its set, which is then ended at
            // once. Nothing changed in between, so this makes no write, and the choices that
            // follow meet a container without listeners.
            if (c.signedOutFirst)
                endPersistence(p, setupPersistence(p));
            choose(p);
            EXPECT_EQ(store.writes, 0);

            setupPersistence(p);
            // On disk before the shell shows, with no quiet time waited for.
            EXPECT_EQ(store.writes, 1);
            // The expected text is built afresh from the cells, so it covers the whole record and
            // not just the fields chosen here.
            EXPECT_EQ(store.values.value(Persistence::kKey).toString(),
                      workspaceRecordJson(currentWorkspaceRecord(p)));

            // A normal quit has nothing left to write.
            ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
            EXPECT_EQ(store.writes, 1);
        }
        // Taking the container down adds no write either, since the setup had already stored
        // everything.
        EXPECT_EQ(store.writes, 1);

        AppRun restarted(store);
        expectChosen(restarted.p());
        // The next start's shell finds the cells as stored: no write.
        setupPersistence(restarted.p());
        EXPECT_EQ(store.writes, 1);
    }
}

TEST(Persistence, EachOfTheThirteenCellsMakesAWriteAndOthersDoNot)
{
    struct Case {
        const char* cell;
        std::function<void(Providers&)> change;
    };
    // One row for each saved cell, in a single container, so later rows build on the changes of
    // earlier ones. Each new value differs from the one the cell holds at that point, as setting
    // the same value again would be no change to save.
    const Case saved[] = {
        {"theme", [](Providers& p) { p.appThemeProvider.set(AppTheme::system); }},
        {"script", [](Providers& p) { p.quran.quranScriptProvider.set(QuranScript::indopak); }},
        {"layout", [](Providers& p) { p.quran.mushafLayoutProvider.set(MushafLayout::translation); }},
        {"font scale", [](Providers& p) { p.quran.fontScaleProvider.set(0.9); }},
        {"word audio", [](Providers& p) { p.quran.wordAudioEnabledProvider.set(false); }},
        {"translations", [](Providers& p) { p.quran.selectedTranslationsProvider.set({}); }},
        {"tafsir", [](Providers& p) { p.quran.tafsirKeyProvider.set(QStringLiteral("k")); }},
        {"left pane", [](Providers& p) { p.workspace.leftPaneWidthProvider.set(201); }},
        {"right pane", [](Providers& p) { p.workspace.rightPaneWidthProvider.set(402); }},
        {"context mode", [](Providers& p) { p.workspace.contextModeProvider.set(ContextMode::tafsir); }},
        {"context verse", [](Providers& p) { p.workspace.contextAyahProvider.set(VerseRef{1, 1}); }},
        {"tabs", [](Providers& p) { p.workspace.tabsProvider.openNotes(); }},
        {"split columns",
         [](Providers& p) { addSplitColumn(p.workspace, p.workspace.tabsProvider.get().tabs.front()); }},
    };
    test::MemoryPreferenceStore store;
    AppRun run(store);
    Providers& p = run.p();
    // The cells are as they were at the start, so this setup writes nothing even though the store
    // is empty, and the count below can begin at zero.
    setupPersistence(p);
    int writes = 0;
    for (const Case& c : saved) {
        SCOPED_TRACE(c.cell);
        c.change(p);
        // Flushed after every row; otherwise the changes would merge into one write and a cell
        // without a listener could go unnoticed.
        flushPersistence(p);
        EXPECT_EQ(store.writes, ++writes);
        // What the listeners kept is what the cells hold.
        EXPECT_EQ(store.values.value(QStringLiteral("workspace.v1")).toString(),
                  workspaceRecordJson(currentWorkspaceRecord(p)));
    }

    // Cells that are not saved leave nothing to write.
    p.workspace.splitFlexProvider.set({2.0, 1.0});
    p.workspace.zenModeProvider.set(true);
    p.quran.currentSurahProvider.set(4);
    // The context verse is 1:1 by now, so a jump to 2:255 that also moved it would appear as one
    // more write.
    goToAyah(p.quran, 2, 255);
    p.workspace.marksTickProvider.bump();
    flushPersistence(p);
    EXPECT_EQ(store.writes, writes);
}

TEST(Persistence, WithoutAPersistenceObjectNothingIsWritten)
{
    test::MemoryPreferenceStore store;
    AppRun run(store);
    Providers& p = run.p();
    setupPersistence(p);
    // The listeners stay in place; only the object that does the writing is taken away. Neither
    // the flush nor the direct call to persist may then write or fail.
    p.persistence.persistenceProvider.set(std::nullopt);
    p.workspace.tabsProvider.openNotes();
    flushPersistence(p);
    persist(p);
    EXPECT_EQ(store.writes, 0);

    // Putting the object back is enough for changes to be stored again, without another setup.
    p.persistence.persistenceProvider.set(Persistence(store));
    p.workspace.tabsProvider.openRoots();
    flushPersistence(p);
    EXPECT_EQ(store.writes, 1);
}

TEST(Persistence, LoadGivesTheRawRecordOrNothing)
{
    test::MemoryPreferenceStore store;
    // One object serves all the loads below, and each load sees the text put into the store just
    // before it, so nothing is kept from an earlier load.
    const Persistence persistence(store);
    EXPECT_FALSE(persistence.load());
    store.values[QStringLiteral("workspace.v1")] = QStringLiteral("  ");
    EXPECT_FALSE(persistence.load());
    store.values[QStringLiteral("workspace.v1")] = QStringLiteral("42");
    // The text 42 is valid JSON but not an object, and it counts as no record, just as missing and
    // blank text do.
    EXPECT_FALSE(persistence.load());
    store.values[QStringLiteral("workspace.v1")] = QStringLiteral(R"({"theme":"light","extra":[1]})");
    const auto record = persistence.load();
    ASSERT_TRUE(record);
    // Keys that the program does not know are kept, since load returns the object as parsed.
    // Checking values is left to the functions that build the start values.
    EXPECT_EQ(record->value(QStringLiteral("extra")).toArray(), QJsonArray{1});
    AppRun run(store);
    EXPECT_EQ(run.p().persistence.restoredStateProvider.get(), record);
}

// The quiet time runs on the real timer: these tests wait for it.
TEST(PersistenceQuietTime, ManyChangesAreOneWriteOfTheLatestStateAfterIt)
{
    test::MemoryPreferenceStore store;
    AppRun run(store);
    Providers& p = run.p();
    setupPersistence(p);
    // A pane drag, a run of verse steps and a tab switch.
    for (int i = 0; i < 300; ++i)
        p.workspace.leftPaneWidthProvider.set(200 + i % 100);
    for (int ayah = 1; ayah <= 20; ++ayah)
        p.workspace.contextAyahProvider.set(VerseRef{2, ayah});
    p.workspace.tabsProvider.openNotes();
    QElapsedTimer sinceLastChange;
    sinceLastChange.start();
    // Handles only what is already due and does not wait, so a write seen here would mean that the
    // quiet time was skipped.
    QCoreApplication::processEvents();
    EXPECT_EQ(store.writes, 0);

    // The five seconds are an upper limit for a slow machine. The wait ends as soon as the write
    // is made.
    ASSERT_TRUE(test::waitUntil([&] { return store.writes > 0; }, 5000));
    // Coarse timers may fire up to 5% early, counted from a moment before the clock started.
    EXPECT_GE(sinceLastChange.elapsed(), PersistenceProviders::kQuietMs * 9 / 10);
    EXPECT_EQ(store.writes, 1);
    const QJsonObject record = stored(store);
    // The last pass has i = 299, which sets 200 + 299 % 100 = 299. The verse loop ends at ayah 20
    // in the same way, so only the final values may be stored.
    EXPECT_EQ(record.value(QStringLiteral("leftW")).toDouble(), 299.0);
    EXPECT_EQ(record.value(QStringLiteral("ctxAyah")).toArray(), (QJsonArray{2, 20}));
    EXPECT_EQ(record.value(QStringLiteral("activeId")).toString(), p.workspace.tabsProvider.get().activeId);
    EXPECT_EQ(store.values.value(QStringLiteral("workspace.v1")).toString(),
              workspaceRecordJson(currentWorkspaceRecord(p)));

    // Long enough for a second timer to fire, had one of the many changes left it running.
    test::spinFor(2 * PersistenceProviders::kQuietMs);
    EXPECT_EQ(store.writes, 1);
}

TEST(PersistenceQuietTime, EachChangeStartsItAgain)
{
    test::MemoryPreferenceStore store;
    AppRun run(store);
    Providers& p = run.p();
    setupPersistence(p);
    for (int step = 1; step <= 4; ++step) {
        p.quran.fontScaleProvider.set(1.0 + 0.1 * step);
        // Half the quiet time, so the next change comes before the running wait is over. Four
        // steps add up to twice the quiet time, and a wait that was not restarted would have ended
        // within the loop.
        test::spinFor(PersistenceProviders::kQuietMs / 2);
    }
    // Twice the quiet time since the first change, but never that long still.
    EXPECT_EQ(store.writes, 0);
    ASSERT_TRUE(test::waitUntil([&] { return store.writes > 0; }, 5000));
    EXPECT_EQ(store.writes, 1);
    EXPECT_DOUBLE_EQ(stored(store).value(QStringLiteral("fontScale")).toDouble(), 1.4);
}

TEST(PersistenceQuietTime, APendingWriteIsMadeAtOnceWhenTheSetEndsOrTheAppQuits)
{
    struct Case {
        const char* name;
        // Takes the whole run and not just its container, because one of the endings destroys the
        // container itself.
        std::function<void(AppRun&, quint64 set)> end;
    };
    const Case cases[] = {
        {"flushPersistence", [](AppRun& run, quint64) { flushPersistence(run.p()); }},
        {"endPersistence", [](AppRun& run, quint64 set) { endPersistence(run.p(), set); }},
        {"the container is taken down", [](AppRun& run, quint64) { run.providers.reset(); }},
        {"the application is about to quit",
         [](AppRun&, quint64) {
             // Emits the signal by name through the meta-object, so the connected handlers run
             // inside this call and the test process goes on. The result is checked because a name
             // that is not found only makes invokeMethod return false.
             ASSERT_TRUE(
                 QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
         }},
    };
    for (const Case& c : cases) {
        // Each ending is tried with and without a pending change: it must write what is waiting,
        // but must not write merely because it was called.
        for (const bool pending : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (pending ? ", a change pending" : ", nothing pending"));
            test::MemoryPreferenceStore store;
            AppRun run(store);
            const quint64 set = setupPersistence(run.p());
            if (pending) {
                run.p().quran.tafsirKeyProvider.set(QStringLiteral("saadi"));
                run.p().quran.tafsirKeyProvider.set(QStringLiteral("muyassar"));
            }
            c.end(run, set);
            // Only the store is read from here on, because one of the endings has already
            // destroyed the container. The two changes before it count as one write, holding the
            // later value.
            EXPECT_EQ(store.writes, pending ? 1 : 0);
            if (pending) {
                EXPECT_EQ(stored(store).value(QStringLiteral("tafsirKey")).toString(), QStringLiteral("muyassar"));
                // The quiet time that had started writes nothing more.
                test::spinFor(PersistenceProviders::kQuietMs + 100);
                EXPECT_EQ(store.writes, 1);
            }
        }
    }
}
