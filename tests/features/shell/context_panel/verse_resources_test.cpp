// The context panel's verse resources over the fixture databases: the surah
// overview for the active tab, the verse header's steps and actions (their
// writes, counters and notices), the translations and their menu's order,
// and the tafsir section's choice of commentary.
#include <QDir>
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

#include "app/data/db.h"
#include "app/features/shell/context_panel/ayah_header.h"
#include "app/features/shell/context_panel/surah_intro.h"
#include "app/features/shell/context_panel/verse_tafsir.h"
#include "app/features/shell/context_panel/verse_translations.h"
#include "app/state/audio_controller.h"
#include "app/ui/toast_host.h"
#include "tests/features/shell/context_panel/panel_fixture.h"

namespace kalimor {
namespace {

using SurahIntroTest = test::PanelTest;

TEST_F(SurahIntroTest, TheActiveTabsSurahOrTheHint)
{
    // One controller is kept for the whole test, made before any tab is opened, so each
    // expectation also shows that it follows the tabs without being told.
    const auto intro = make<ContextPanelIntroState>();
    // At a first start the library tab is active: it has no surah.
    EXPECT_FALSE(intro->hasSurah());

    tabs().openQuran(2, QStringLiteral("Die Kuh"));
    ASSERT_TRUE(intro->hasSurah());
    EXPECT_EQ(intro->nameAr(), QStringLiteral("سُورَةُ البقرة"));
    EXPECT_EQ(intro->title(), QStringLiteral("Sure 2 · Die Kuh"));
    EXPECT_EQ(intro->revelation(), QStringLiteral("medinensisch"));
    EXPECT_EQ(intro->verseCount(), QStringLiteral("286"));
    // Where 2:1 stands, not where the surah's verses end.
    const JuzPage start = repo().locate(2, 1);
    // The two could be mixed up unnoticed in a short surah, but not here: 2:255 already stands on
    // page 42 in juz 3, while 2:1 is on page 2.
    EXPECT_EQ(intro->juz(), QString::number(start.juz));
    EXPECT_EQ(intro->page(), QString::number(start.page));
    EXPECT_EQ(intro->page(), QStringLiteral("2"));
    EXPECT_EQ(intro->juzLabel(), QStringLiteral("DSCHUZʼ"));
    EXPECT_EQ(intro->pageLabel(), QStringLiteral("SEITE"));

    // A context verse changes nothing here: the overview follows the tab.
    workspace().contextAyahProvider.set(VerseRef{1, 3});
    // A tafsir tab has a surah just as a Quran tab does. The context verse set above lies in surah
    // 1, so the 112 expected next can come only from the tab.
    tabs().openTafsir(QStringLiteral("sundrel_en"), QStringLiteral("Sundrel · Die Aufrichtigkeit"), 112);
    EXPECT_EQ(intro->surah(), 112);
    EXPECT_EQ(intro->title(), QStringLiteral("Sure 112 · Die Aufrichtigkeit"));
    EXPECT_EQ(intro->revelation(), QStringLiteral("mekkanisch"));
    EXPECT_EQ(intro->page(), QStringLiteral("604"));
    EXPECT_EQ(intro->juz(), QStringLiteral("30"));

    // Going back to a tab without a surah must also clear the title, not just the flag.
    tabs().openLibrary();
    EXPECT_FALSE(intro->hasSurah());
    EXPECT_TRUE(intro->title().isEmpty());
}

TEST_F(SurahIntroTest, ASurahTheContentLacksOrADamagedOneGetsTheHint)
{
    const auto intro = make<ContextPanelIntroState>();
    // 113 is a valid number whose row is missing from the surah table; 0, 200 and -3 lie outside 1
    // to 114. All four have to end in the same hint.
    for (const int surah : {113, 0, 200, -3}) {
        SCOPED_TRACE(surah);
        // The tab is built by hand so that the surah goes in as it stands, as a damaged tab would
        // hold it. The notifier supplies the id, which the tab has to carry.
        tabs().open(
            [&](const QString& id) {
                WorkspaceTab tab;
                tab.id = id;
                tab.kind = TabKind::quran;
                tab.title = QStringLiteral("?");
                tab.surah = surah;
                return tab;
            },
            false);
        EXPECT_FALSE(intro->hasSurah());
        EXPECT_TRUE(intro->title().isEmpty());
    }
}

using AyahHeaderTest = test::PanelTest;

// One header is moved through the verses by writing the context cell. The table covers a surah's
// first verse, its last verse and one in the middle, and the second half steps against both ends.
TEST_F(AyahHeaderTest, TheTitlePositionAndStepsAtTheEndsOfASurah)
{
    const auto header = make<ContextPanelAyahHeaderState>();
    EXPECT_FALSE(header->hasVerse());
    EXPECT_FALSE(header->canGoPrevious());
    EXPECT_FALSE(header->canGoNext());
    struct Case {
        VerseRef verse;
        QString title;
        QString position;
        bool previous;
        bool next;
    };
    // The ends follow from the surah's length: surah 1 has 7 verses, so 1:7 has no next, and surah
    // 112 has 4, so 112:4 has none either. 2:255 lies inside 286 verses and can go both ways.
    const Case cases[] = {
        {{1, 1}, QStringLiteral("Die Eröffnende 1:1"), QStringLiteral("Dschuzʼ 1 · Seite 1"), false, true},
        {{1, 7}, QStringLiteral("Die Eröffnende 1:7"), QStringLiteral("Dschuzʼ 1 · Seite 1"), true, false},
        {{2, 255}, QStringLiteral("Die Kuh 2:255"), QStringLiteral("Dschuzʼ 3 · Seite 42"), true, true},
        {{112, 4}, QStringLiteral("Die Aufrichtigkeit 112:4"), QStringLiteral("Dschuzʼ 30 · Seite 604"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        workspace().contextAyahProvider.set(c.verse);
        ASSERT_TRUE(header->hasVerse());
        EXPECT_EQ(header->title(), c.title);
        EXPECT_EQ(header->position(), c.position);
        EXPECT_EQ(header->canGoPrevious(), c.previous);
        EXPECT_EQ(header->canGoNext(), c.next);
        EXPECT_TRUE(header->canRecite());
    }

    // The steps move the context verse only, never into another surah and
    // never with a scroll request.
    const auto scroll = quran().quranScrollTargetProvider.get();
    // The first step goes from 6 to 7 and the second finds the end of the surah: it must leave 1:7
    // alone, not go on to 2:1.
    workspace().contextAyahProvider.set(VerseRef{1, 6});
    header->next();
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 7}));
    header->next();
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 7}));
    // The same at the other end: from 2 to 1, and then a call that changes nothing.
    workspace().contextAyahProvider.set(VerseRef{1, 2});
    header->previous();
    header->previous();
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 1}));
    // Compared with the value read before the steps, so that a request left by any of the four
    // calls would show.
    EXPECT_EQ(quran().quranScrollTargetProvider.get(), scroll);

    // A surah the content lacks shows no header.
    workspace().contextAyahProvider.set(VerseRef{113, 1});
    // The fixture has words for surah 113 but no row in the surah table, and the header needs that
    // row.
    EXPECT_FALSE(header->hasVerse());
    EXPECT_FALSE(header->canGoNext());
}

// The playing verse is written into its cell by hand, so both sides of the toggle are reached
// without waiting for a recitation to get there.
TEST_F(AyahHeaderTest, PlayingMeansThisVerseAndTheActionStopsOrStartsFromIt)
{
    const auto header = make<ContextPanelAyahHeaderState>();
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    // The recitation has moved on to the next verse: the header offers play.
    quran().playingAyahProvider.set(VerseRef{2, 256});
    EXPECT_FALSE(header->playing());
    // Something is playing, but not this verse, so the action starts here instead of stopping.
    header->toggleRecitation();
    AudioController& audio = context().audio();
    // The queue holds the whole surah with its index on the verse. A queue that began at 2:255
    // would have 32 entries.
    ASSERT_EQ(audio.queue().size(), 286);
    EXPECT_EQ(audio.queue().at(audio.index()), (VerseRef{2, 255}));

    quran().playingAyahProvider.set(VerseRef{2, 255});
    EXPECT_TRUE(header->playing());
    header->toggleRecitation();
    // Stopping clears the shared cell, and the header's own state is read from there.
    EXPECT_EQ(quran().playingAyahProvider.get(), std::nullopt);
    EXPECT_FALSE(header->playing());
}

TEST_F(AyahHeaderTest, AHighlightTogglesThroughUserDataAndMovesItsCounter)
{
    const auto header = make<ContextPanelAyahHeaderState>();
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    ASSERT_FALSE(header->highlighted());
    // Only the difference counts, so the test does not depend on where the counter starts.
    const int ticks = workspace().highlightTickProvider.get();
    header->toggleHighlight();
    EXPECT_TRUE(header->highlighted());
    // Read back from the database, so a toggle that changed only the header's own state would
    // fail.
    EXPECT_TRUE(repo().highlightsForSurah(2).contains(255));
    // One step for each toggle, whether it sets or clears. Views that show highlights listen to
    // this counter, so a missing step would leave them out of date.
    EXPECT_EQ(workspace().highlightTickProvider.get(), ticks + 1);
    header->toggleHighlight();
    EXPECT_FALSE(header->highlighted());
    EXPECT_EQ(workspace().highlightTickProvider.get(), ticks + 2);

    // Another writer (the shell's H key) is heard through the counter.
    context().userData().toggleHighlight(2, 255);
    // The header took no part in this write: it can know of it only by having read the highlight
    // again when the counter moved.
    EXPECT_TRUE(header->highlighted());
}

TEST_F(AyahHeaderTest, ABookmarkWritesMovesItsCounterAndShowsItsNotice)
{
    const auto header = make<ContextPanelAyahHeaderState>();
    // Declared after the header and so destroyed before it. The header lets go of it below, when
    // the host is set to null.
    ToastHost toast;
    header->setToast(&toast);
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    ASSERT_FALSE(header->bookmarked());
    EXPECT_EQ(header->bookmarkTooltip(), QStringLiteral("Lesezeichen setzen"));
    const int ticks = workspace().bookmarkTickProvider.get();
    // Whatever showed before is replaced.
    toast.show(QStringLiteral("Vers kopiert"), 200, 9000, QStringLiteral("content_copy"));

    // The first toggle is checked in every place it reaches: the database, the counter, the
    // header's state and tooltip, and the notice.
    header->toggleBookmark();
    EXPECT_TRUE(repo().isAyahBookmarked(2, 255));
    EXPECT_EQ(workspace().bookmarkTickProvider.get(), ticks + 1);
    EXPECT_TRUE(header->bookmarked());
    EXPECT_EQ(header->bookmarkTooltip(), QStringLiteral("Lesezeichen entfernen"));
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(toast.text(), QStringLiteral("Lesezeichen gesetzt"));
    EXPECT_EQ(toast.width(), 280);
    EXPECT_EQ(toast.duration(), 1500);
    EXPECT_EQ(toast.icon(), QStringLiteral("bookmark"));
    // The notice shown before was given 9000 ms. Anything above 1500 here would mean its time was
    // still running under the new text.
    EXPECT_LE(toast.remainingMs(), 1500);
    // Labelled with the header's title.
    const auto bookmarks = repo().ayahBookmarks();
    // The size is checked fatally because the next line reads the front element.
    ASSERT_EQ(bookmarks.size(), 1u);
    EXPECT_EQ(bookmarks.front().label, QStringLiteral("Die Kuh 2:255"));

    header->toggleBookmark();
    EXPECT_FALSE(repo().isAyahBookmarked(2, 255));
    EXPECT_EQ(workspace().bookmarkTickProvider.get(), ticks + 2);
    EXPECT_EQ(toast.text(), QStringLiteral("Lesezeichen entfernt"));
    EXPECT_EQ(toast.icon(), QStringLiteral("bookmark_border"));

    // Without a notice host the toggle still writes and counts.
    header->setToast(nullptr);
    // Hidden first, so that the last check can tell whether the toggle showed it again.
    toast.hide();
    header->toggleBookmark();
    EXPECT_TRUE(repo().isAyahBookmarked(2, 255));
    // The third toggle in this test sets the bookmark again, and the counter stands three above
    // its start.
    EXPECT_EQ(workspace().bookmarkTickProvider.get(), ticks + 3);
    EXPECT_FALSE(toast.isVisible());
}

// Five more translations: French and Spanish after the fixture's three, a
// Turkish one with a text, and a text of a key the list lacks.
class TranslationSectionTest : public test::PanelTest {
protected:
    // Runs on the test's own copy of the databases before the program opens them, so the
    // controllers find these rows from the start.
    void addRows(const QString& dir) override
    {
        Database db = Database::open(QDir(dir).filePath(QStringLiteral("quran.db")), Database::Mode::readWriteCreate);
        // SQLite applies this to the current connection only. It lets the text of "xx_orphan" in,
        // whose key has no row in translations.
        db.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // The last value is the sort number. The rows take 4, 5 and 6, which puts them behind the
        // fixture's own.
        const QString info =
            QStringLiteral("INSERT INTO translations (key, lang, name, translator, sort) VALUES (?, ?, ?, ?, ?)");
        db.query(info, QStringLiteral("fr_hamid"), QStringLiteral("fr"), QStringLiteral("Hamid"), QStringLiteral("H"), 4)
            .run();
        db.query(info, QStringLiteral("es_cortes"), QStringLiteral("es"), QStringLiteral("Cortés"), QStringLiteral("C"), 5)
            .run();
        db.query(info, QStringLiteral("tr_diyanet"), QStringLiteral("tr"), QStringLiteral("Diyanet"),
                 QStringLiteral("D"), 6)
            .run();
        // The verse is fixed in the statement: all three texts belong to 2:255 alone. es_cortes
        // gets none, which the test of the body relies on.
        const QString text =
            QStringLiteral("INSERT INTO ayah_translations (trans_key, surah, ayah, text) VALUES (?, 2, 255, ?)");
        db.query(text, QStringLiteral("tr_diyanet"), QStringLiteral("Allah, O'ndan başka ilah yoktur.")).run();
        db.query(text, QStringLiteral("xx_orphan"), QStringLiteral("An orphan text.")).run();
        db.query(text, QStringLiteral("fr_hamid"), QStringLiteral("Allah! Point de divinité à part Lui.")).run();
    }

    // The keys in row order, so that comparing the list checks the order as well as the content.
    QStringList entryKeys(ContextPanelTranslationsState& section)
    {
        QStringList keys;
        for (const PanelTranslation& e : section.entries()->records())
            keys.append(e.key);
        return keys;
    }
};

// Drives setTicked and compares the whole cell after each step. The content's order is de, en,
// tr_empty, fr, es, tr_diyanet, and the written selection has to follow it whatever order the
// ticks came in.
TEST_F(TranslationSectionTest, TickingInAnyOrderGivesTheContentsOrder)
{
    const auto section = make<ContextPanelTranslationsState>();
    Cell<QStringList>& selected = quran().selectedTranslationsProvider;
    const QString de = QStringLiteral("de_morvaken"), en = QStringLiteral("en_sahih"), fr = QStringLiteral("fr_hamid"),
                  es = QStringLiteral("es_cortes"), trEmpty = QStringLiteral("tr_empty"),
                  trDiyanet = QStringLiteral("tr_diyanet");
    // One call of setTicked and the full selection expected after it. The steps of a case build on
    // each other.
    struct Step {
        QString key;
        bool ticked;
        QStringList after;
    };
    struct Case {
        const char* name;
        QStringList start;
        QList<Step> steps;
    };
    // In "clearing", de, en, fr loses en and then de, and the attempt to clear fr leaves it there:
    // the selection never becomes empty. In "turkish" the start fr, tr_empty, de is itself out of
    // order; ticking en gives de, en, tr_empty, fr, so the keys already there are sorted too.
    const Case cases[] = {
        {"forwards", {de}, {{en, true, {de, en}}, {fr, true, {de, en, fr}}, {es, true, {de, en, fr, es}}}},
        {"backwards", {es}, {{fr, true, {fr, es}}, {en, true, {en, fr, es}}, {de, true, {de, en, fr, es}}}},
        {"scattered", {fr}, {{es, true, {fr, es}}, {de, true, {de, fr, es}}, {en, true, {de, en, fr, es}}}},
        {"clearing", {de, en, fr}, {{en, false, {de, fr}}, {de, false, {fr}}, {fr, false, {fr}}}},
        // The last one stays, and ticking a ticked one changes nothing.
        {"the last one", {es}, {{es, false, {es}}, {es, true, {es}}}},
        // A Turkish key keeps its place among the others.
        {"turkish", {fr, trEmpty, de}, {{en, true, {de, en, trEmpty, fr}}, {es, true, {de, en, trEmpty, fr, es}}}},
        {"turkish last", {trDiyanet, de}, {{fr, true, {de, fr, trDiyanet}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into the cell, past setTicked, so a case can begin with an order that
        // ticking would not produce.
        selected.set(c.start);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.key.toStdString());
            section->setTicked(step.key, step.ticked);
            EXPECT_EQ(selected.get(), step.after);
        }
    }
}

TEST_F(TranslationSectionTest, TheMenuListsAllButTurkishTickedAsSelected)
{
    const auto section = make<ContextPanelTranslationsState>();
    // Checks the model's contract at every change from here on and ends the run at the first
    // breach, so it has to be attached before the selection is set.
    QAbstractItemModelTester tester(section->choices(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // One of the two selected keys is Turkish. It stays selected but has no row in the menu, so
    // only one tick shows.
    quran().selectedTranslationsProvider.set({QStringLiteral("tr_diyanet"), QStringLiteral("en_sahih")});
    QStringList keys;
    QList<bool> ticks;
    for (const TranslationChoice& c : section->choices()->records()) {
        keys.append(c.key);
        ticks.append(c.ticked);
    }
    // Sorted as the content has them, not as selected; tr_empty and tr_diyanet are left out.
    EXPECT_EQ(keys, (QStringList{QStringLiteral("de_morvaken"), QStringLiteral("en_sahih"), QStringLiteral("fr_hamid"),
                                 QStringLiteral("es_cortes")}));
    EXPECT_EQ(ticks, (QList<bool>{false, true, false, false}));

    // Ticking one changes its row only.
    QSignalSpy changed(section->choices(), &QAbstractItemModel::dataChanged);
    // Both spies are made after the selection was set, so they count only what the tick below
    // causes.
    QSignalSpy inserted(section->choices(), &QAbstractItemModel::rowsInserted);
    section->setTicked(QStringLiteral("fr_hamid"), true);
    ASSERT_EQ(changed.size(), 1);
    // Row 2 is fr_hamid, after de_morvaken and en_sahih.
    EXPECT_EQ(changed.first().at(0).value<QModelIndex>().row(), 2);
    // A model that rebuilt its rows would make the open menu build its entries anew.
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(section->choices()->data(section->choices()->index(2), TranslationChoiceList::TickedRole), true);
}

// Selects five keys out of the content's order to show that the body keeps the order of the cell,
// unlike the menu, and drops a key only for want of a text.
TEST_F(TranslationSectionTest, TheBodyShowsEachSelectedTextUnderItsDocumentKey)
{
    const auto section = make<ContextPanelTranslationsState>();
    QAbstractItemModelTester tester(section->entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    quran().selectedTranslationsProvider.set({QStringLiteral("tr_diyanet"), QStringLiteral("xx_orphan"),
                                              QStringLiteral("tr_empty"), QStringLiteral("de_morvaken"),
                                              QStringLiteral("es_cortes")});
    // Five keys are selected, yet there are no rows until a verse is set.
    EXPECT_EQ(section->entries()->count(), 0) << "no context verse";

    workspace().contextAyahProvider.set(VerseRef{2, 255});
    // In the selection's order; the ones without a text for the verse left
    // out; a Turkish one shown; a key the list lacks named by itself.
    EXPECT_EQ(entryKeys(*section), (QStringList{QStringLiteral("tr_diyanet"), QStringLiteral("xx_orphan"),
                                                QStringLiteral("de_morvaken")}));
    // Five were selected and three remain: tr_empty and es_cortes have no text for 2:255.
    const QList<PanelTranslation>& entries = section->entries()->records();
    EXPECT_EQ(entries[0].name, QStringLiteral("Diyanet"));
    // There is no row in translations to take a name from, so the key stands in for it.
    EXPECT_EQ(entries[1].name, QStringLiteral("xx_orphan"));
    EXPECT_EQ(entries[1].text, QStringLiteral("An orphan text."));
    EXPECT_EQ(entries[2].name, QStringLiteral("Morvaken"));
    EXPECT_EQ(entries[2].text, *repo().translationText(QStringLiteral("de_morvaken"), 2, 255));
    // The same key as the bottom panel's and the notes centre's.
    EXPECT_EQ(entries[2].docKey, QStringLiteral("trans:de_morvaken:2:255"));

    workspace().contextAyahProvider.set(VerseRef{1, 1});
    // The texts this fixture adds belong to 2:255 only, so at 1:1 the German one alone is left of
    // the five.
    EXPECT_EQ(entryKeys(*section), QStringList{QStringLiteral("de_morvaken")});
    EXPECT_EQ(section->entries()->records()[0].docKey, QStringLiteral("trans:de_morvaken:1:1"));
}

TEST_F(TranslationSectionTest, AnotherVerseChangesTheRowsInPlace)
{
    // Every jump moves the context verse: a translation shown at both verses
    // keeps its row (and so its view) and takes the new text and key there.
    const auto section = make<ContextPanelTranslationsState>();
    QAbstractItemModelTester tester(section->entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    quran().selectedTranslationsProvider.set({QStringLiteral("de_morvaken")});
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    ASSERT_EQ(entryKeys(*section), QStringList{QStringLiteral("de_morvaken")});
    // The spies start once the row is there, so its first insertion is not counted.
    QSignalSpy removed(section->entries(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(section->entries(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(section->entries(), &QAbstractItemModel::dataChanged);

    workspace().contextAyahProvider.set(VerseRef{1, 1});
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(inserted.size(), 0);
    // One translation is shown, so the move to another verse may report one changed row and no
    // more.
    ASSERT_EQ(changed.size(), 1);
    const PanelTranslation& entry = section->entries()->records().at(0);
    EXPECT_EQ(entry.docKey, QStringLiteral("trans:de_morvaken:1:1"));
    EXPECT_EQ(entry.text, *repo().translationText(QStringLiteral("de_morvaken"), 1, 1));
    // Guards the check before it: if both verses had the same text, a row that was never updated
    // would pass as well.
    EXPECT_NE(entry.text, *repo().translationText(QStringLiteral("de_morvaken"), 2, 255));
}

using TafsirSectionTest = test::PanelTest;

// The section is closed by default. That holds back the text but not the label, the chips or the
// section itself.
TEST_F(TafsirSectionTest, StartsClosedAndShowsNoTextWhileClosed)
{
    const auto section = make<ContextPanelTafsirState>();
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    // Whether the section is offered at all does not depend on its being open.
    ASSERT_TRUE(section->available());
    EXPECT_FALSE(section->open());
    EXPECT_FALSE(section->hasText());
    EXPECT_EQ(section->label(), QStringLiteral("TAFSIR"));
    // The chips are there for when it opens.
    EXPECT_EQ(section->sources()->count(), 2);

    section->toggleOpen();
    // The open state is kept in a workspace cell, so it does not live and die with this
    // controller.
    EXPECT_TRUE(workspace().tafsirSectionOpenProvider.get());
    EXPECT_TRUE(section->open());
    EXPECT_EQ(section->text(), QStringLiteral("The Throne Verse: a commentary."));
    // Built as kind, commentary, surah and ayah. The translations' keys follow the same pattern
    // with "trans" in front.
    EXPECT_EQ(section->docKey(), QStringLiteral("tafsir:sundrel_en:2:255"));
    EXPECT_FALSE(section->arabic());

    section->toggleOpen();
    EXPECT_FALSE(section->open());
    // Closing takes the text away again, though verse and commentary are unchanged.
    EXPECT_FALSE(section->hasText());
}

// The key in the cell may name a commentary the content does not have. The section then falls back
// for display only, and the cell changes when a chip is chosen.
TEST_F(TafsirSectionTest, AnUnknownKeyShowsTheFirstTafsirAndLeavesTheCellAlone)
{
    const auto section = make<ContextPanelTafsirState>();
    QAbstractItemModelTester tester(section->sources(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Opened first, because a closed section gives no text and so no document key to compare.
    workspace().tafsirSectionOpenProvider.set(true);
    workspace().contextAyahProvider.set(VerseRef{1, 1});
    quran().tafsirKeyProvider.set(QStringLiteral("gone_tafsir"));

    // Taken from the repo rather than written out, so the test holds whichever commentary the
    // content puts first.
    const QString first = repo().tafsirs().front().key;
    EXPECT_EQ(section->currentKey(), first);
    // The fallback is not written back: the stored key survives until the user picks another.
    EXPECT_EQ(quran().tafsirKeyProvider.get(), QStringLiteral("gone_tafsir"));
    const QList<TafsirChoice>& chips = section->sources()->records();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].key, first);
    // The chip marked is the one whose text is shown, not the one the cell names, or none would be
    // marked here.
    EXPECT_TRUE(chips[0].selected);
    EXPECT_FALSE(chips[1].selected);
    EXPECT_EQ(section->docKey(), QStringLiteral("tafsir:") + first + QStringLiteral(":1:1"));

    // A chip writes its key; an Arabic commentary is set right to left.
    section->choose(QStringLiteral("muyassar_ar"));
    EXPECT_EQ(quran().tafsirKeyProvider.get(), QStringLiteral("muyassar_ar"));
    EXPECT_EQ(section->currentKey(), QStringLiteral("muyassar_ar"));
    EXPECT_TRUE(section->arabic());
    EXPECT_EQ(section->text(), QStringLiteral("تفسير البسملة"));
    EXPECT_TRUE(section->sources()->records()[1].selected);

    // No text for the verse: the section says so.
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    // muyassar_ar has a text at 1:1 but none at 2:255. The section does not turn to the other
    // commentary in its place.
    EXPECT_FALSE(section->hasText());
    // Without a text there is no document, so the key is empty as well.
    EXPECT_TRUE(section->docKey().isEmpty());
}

TEST_F(TafsirSectionTest, TheNewTabIsTheChosenCommentaryAtTheVerse)
{
    const auto section = make<ContextPanelTafsirState>();
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    // The section has not been opened here: the way into a tab does not depend on it.
    section->openInTab();
    const WorkspaceTab& tab = tabs().get().active();
    EXPECT_EQ(tab.kind, TabKind::tafsir);
    // No chip was chosen, so this is the commentary the section shows by default.
    EXPECT_EQ(tab.tafsirKey, QStringLiteral("sundrel_en"));
    EXPECT_EQ(tab.surah, 2);
    EXPECT_EQ(tab.title, QStringLiteral("Sundrel · Die Kuh"));
    // The tab takes over from the panel, which is collapsed in the same step.
    EXPECT_TRUE(workspace().contextCollapsedProvider.get());
    const auto target = quran().tafsirScrollTargetProvider.get();
    // The tab itself is checked for its surah only; the verse travels in this separate request,
    // which is fatal to miss because the next lines read it.
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->ayah, 255);
    EXPECT_EQ(target->surah, 2);
}

// Empties the commentary tables before the program opens them, for the case where the content
// brings no tafsir at all.
class NoTafsirTest : public test::PanelTest {
protected:
    void addRows(const QString& dir) override
    {
        Database db = Database::open(QDir(dir).filePath(QStringLiteral("tafsir.db")), Database::Mode::readWriteCreate);
        // The list of commentaries is cleared last, after the tables that hold their verses and
        // texts.
        db.exec(QStringLiteral("DELETE FROM tafsir_group_verses; DELETE FROM tafsir_ayahs; DELETE FROM tafsirs;"));
    }
};

TEST_F(NoTafsirTest, WithoutCommentariesTheSectionIsNotShown)
{
    const auto section = make<ContextPanelTafsirState>();
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    // Opened on purpose: a closed section has no text anyway, and the check below would then prove
    // nothing.
    workspace().tafsirSectionOpenProvider.set(true);
    EXPECT_FALSE(section->available());
    EXPECT_EQ(section->sources()->count(), 0);
    EXPECT_FALSE(section->hasText());
    section->openInTab();
    // With no commentary to show, the call must leave the active tab as it was and not open an
    // empty one.
    EXPECT_NE(tabs().get().active().kind, TabKind::tafsir);
}

} // namespace
} // namespace kalimor
