// The word study over the fixture databases: which root it studies, its
// family and the first occurrences with the button to all of them, the
// Arabic root and when the chip shows, and what a click on an occurrence or
// on the way to the root study writes, in which order.
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/features/study/word_study/word_study_screen.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "tests/features/study/word_study/word_study_fixture.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// Drives WordStudyScreenState without a window: study() configures a screen from a word, an
// optional root and the fixture's context, and the tests read its lists and labels. Clicks are
// calls such as openOccurrence() and openRootStudy(). They write to the app's workspace and Quran
// providers, which the tests then read back or listen to. The fixture belongs to one test, so tabs
// and selections do not carry over to the next.
class WordStudyScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The function that adds the rows is handed to open(), so the made-up roots and the
        // article are in the databases by the time the screens read them.
        ASSERT_TRUE(fixture_.open(test::addWordStudyRows));
    }

    // A screen as the shell would make it for a word-study tab.
    std::unique_ptr<WordStudyScreenState> study(const QString& word, const QString& root = {})
    {
        auto s = std::make_unique<WordStudyScreenState>();
        s->setWord(word);
        s->setRoot(root);
        // The context comes last: without it the screen reads nothing, so word and root are both
        // in place when the reading starts.
        s->setContext(&fixture_.context());
        return s;
    }

    test::TestApp& app() { return fixture_.app(); }
    WorkspaceProviders& workspace() { return app().providers().workspace; }
    QuranProviders& quran() { return app().providers().quran; }

    test::FixtureApp fixture_;
};

TEST_F(WordStudyScreenTest, TheTabsRootWinsOverTheLookup)
{
    struct Case {
        const char* name;
        QString word;
        QString root;
        QString studied;
        QString rootAr;
    };
    // In the second case the two roots differ on purpose: the tab's Hmd decides what is studied,
    // while the Arabic root stays the رحم of the word's sense. The third word has no sense, so its
    // حمد can come from the occurrences of Hmd.
    const Case cases[] = {
        {"the lookup's root", QStringLiteral("ٱلرَّحْمَٰنِ"), {}, QStringLiteral("rHm"), QStringLiteral("رحم")},
        {"the tab's root first", QStringLiteral("ٱلرَّحْمَٰنِ"), QStringLiteral("Hmd"), QStringLiteral("Hmd"),
         QStringLiteral("رحم")},
        {"a word the lookup does not know, with the tab's root", QStringLiteral("zzz"), QStringLiteral("Hmd"),
         QStringLiteral("Hmd"), QStringLiteral("حمد")},
        {"no root at all", QStringLiteral("zzz"), {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = study(c.word, c.root);
        EXPECT_EQ(s->rootBw(), c.studied);
        // The sense's Arabic root comes before the occurrences'.
        EXPECT_EQ(s->rootAr(), c.rootAr);
        // Without a root both lists are empty, and the checks further down would fail; the case
        // ends here.
        if (c.studied.isEmpty()) {
            EXPECT_EQ(s->family()->count(), 0);
            EXPECT_EQ(s->occurrences()->count(), 0);
            EXPECT_FALSE(s->showsRootChip());
            EXPECT_FALSE(s->showsOpenAll());
            continue;
        }
        // Family and occurrences are the studied root's.
        ASSERT_GT(s->occurrences()->count(), 0);
        // The tab's root must reach the query too: in the second case the rows belong to Hmd
        // although the word itself is of rHm.
        for (const OccurrenceRow& row : s->occurrences()->records())
            EXPECT_EQ(row.word.rootBw, c.studied);
        ASSERT_GT(s->family()->count(), 0);
        // The total and the number of rows agree because these roots have no more words than the
        // screen shows; the test with 60 and 61 words covers the other case.
        EXPECT_EQ(s->occurrenceCount(), s->occurrences()->count());
    }
}

// The fixture's Quran words are Uthmani (ٱلرَّحْمَٰنِ, ٱلْعَٰلَمِينَ, ٱلضَّآلِّينَ): a
// word typed as a reader writes it still studies their root.
TEST_F(WordStudyScreenTest, AWordTypedInTodaysSpellingStudiesItsRoot)
{
    // The typed forms have a plain alif and no vowel signs, so comparing them with the stored text
    // letter by letter would find nothing.
    const struct {
        QString word;
        QString rootBw;
        QString rootAr;
    } cases[] = {
        {QStringLiteral("الرحمان"), QStringLiteral("rHm"), QStringLiteral("رحم")},
        {QStringLiteral("العالمين"), QStringLiteral("Elm"), QStringLiteral("علم")},
        {QStringLiteral("الضالين"), QStringLiteral("Dll"), QStringLiteral("ضلل")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        // No root is passed, so it has to come from finding the word.
        const auto s = study(c.word);
        EXPECT_TRUE(s->hasSense());
        EXPECT_EQ(s->rootBw(), c.rootBw);
        EXPECT_EQ(s->rootAr(), c.rootAr);
        ASSERT_GT(s->occurrences()->count(), 0);
        for (const OccurrenceRow& row : s->occurrences()->records())
            EXPECT_EQ(row.word.rootBw, c.rootBw);
    }
}

TEST_F(WordStudyScreenTest, SixtyOccurrencesAreAllShownAndOneMoreOpensTheButton)
{
    struct Case {
        QString root;
        int total;
        bool button;
    };
    // The two roots stand on either side of the limit: 60 words fit, and the 61st makes the button
    // appear.
    for (const Case& c : {Case{test::kRoot60, 60, false}, Case{test::kRoot61, 61, true}}) {
        SCOPED_TRACE(c.root.toStdString());
        const auto s = study(QStringLiteral("zzz"), c.root);
        // The same for both roots, because the list is cut at 60; the total in the next check
        // still counts the words left out.
        EXPECT_EQ(s->occurrences()->count(), 60);
        EXPECT_EQ(s->occurrenceCount(), c.total);
        EXPECT_EQ(s->occurrencesHeader(), QStringLiteral("%1 VORKOMMEN").arg(c.total));
        EXPECT_EQ(s->showsOpenAll(), c.button);
        // The label is filled in even while the button is hidden, as it is for the root of 60.
        EXPECT_EQ(s->openAllLabel(), QStringLiteral("Alle %1 im Wurzelstudium öffnen").arg(c.total));
        // The rows are the first ones, in Quran order.
        EXPECT_EQ(s->occurrences()->records().front().word.ayah, c.total == 60 ? 1 : 101);
        // The larger root's words stand in ayahs 101 to 161. With 60 rows shown the last is 160,
        // and 161 is the one left out.
        EXPECT_EQ(s->occurrences()->records().back().word.ayah, c.total == 60 ? 60 : 160);
    }
}

TEST_F(WordStudyScreenTest, WithoutAnArabicRootTheChipHidesButTheButtonStillOpensTheRootStudy)
{
    // The root of 60 has its Arabic letters on its words: the chip shows.
    const auto known = study(QStringLiteral("zzz"), test::kRoot60);
    EXPECT_EQ(known->rootAr(), QStringLiteral("قسخ"));
    EXPECT_EQ(known->rootLetters(), QStringLiteral("ق · س · خ"));
    EXPECT_TRUE(known->showsRootChip());

    // No word of this root has Arabic letters stored, and "zzz" has no sense to supply them.
    const auto s = study(QStringLiteral("zzz"), test::kRoot61);
    EXPECT_TRUE(s->rootAr().isEmpty());
    EXPECT_FALSE(s->showsRootChip());
    ASSERT_TRUE(s->showsOpenAll());
    s->openRootStudy();
    const WorkspaceTab& tab = workspace().tabsProvider.get().active();
    EXPECT_EQ(tab.kind, TabKind::rootStudy);
    // The tab is opened by the root's stored key, which is why a missing Arabic root does not stop
    // it.
    EXPECT_EQ(tab.rootBw, test::kRoot61);
    // The label is the Arabic root: empty here.
    EXPECT_EQ(tab.title, QStringLiteral("Wurzel "));

    known->openRootStudy();
    // The active tab is fetched again, because the second call has written to the tabs since the
    // first one was read.
    EXPECT_EQ(workspace().tabsProvider.get().active().title, QStringLiteral("Wurzel قسخ"));
}

TEST_F(WordStudyScreenTest, GlossesFallBackFromGermanToEnglishToADashOrNothing)
{
    const auto s = study(QStringLiteral("zzz"), test::kRoot61);
    // The family: the lemma without any gloss shows a dash.
    bool sawDash = false;
    // The loop by itself would pass if the lemma were not in the family at all; sawDash makes its
    // presence a requirement.
    for (const FamilyChip& chip : s->family()->records()) {
        if (chip.lemma == QStringLiteral("قُسْي")) {
            EXPECT_EQ(chip.gloss, QStringLiteral("—"));
            // Just the first of the 61 words has this lemma, the other 60 share another one.
            EXPECT_EQ(chip.count, 1);
            sawDash = true;
        }
    }
    EXPECT_TRUE(sawDash);
    // The occurrence without any gloss shows none; the others their German one.
    const QList<OccurrenceRow>& rows = s->occurrences()->records();
    // Unlike the family chip, a row without a gloss gives an empty text and no dash.
    EXPECT_EQ(rows[0].gloss(), QString());
    EXPECT_EQ(rows[1].gloss(), QStringLiteral("Versuch 2"));
    // Surah 113 is not in the fixture's table: no name.
    EXPECT_FALSE(rows[0].surahName.has_value());
    // Reads through the model's roles, as a QML delegate does: the missing surah name arrives as
    // an empty string, and the reference is still built from the numbers 113 and 101.
    const QModelIndex first = s->occurrences()->index(0);
    EXPECT_EQ(first.data(OccurrenceList::SurahNameRole).toString(), QString());
    EXPECT_EQ(first.data(OccurrenceList::ReferenceRole).toString(), QStringLiteral("113:101"));

    // A root whose first word stands in a listed surah, so both the name and the German gloss are
    // there.
    const auto english = study(QStringLiteral("zzz"), QStringLiteral("rHm"));
    EXPECT_EQ(english->occurrences()->records()[0].surahName, QStringLiteral("Die Eröffnende"));
    EXPECT_EQ(english->occurrences()->records()[0].gloss(), QStringLiteral("des Allerbarmers,"));
}

TEST_F(WordStudyScreenTest, AnOccurrenceOpensItsSurahThenSetsTheVerseAndTheWord)
{
    // The three listeners write into one list, so it records the order across the providers and
    // not just that they were written.
    QStringList writes;
    const Subscription tabs =
        workspace().tabsProvider.cell().listen([&](const TabsState&, const TabsState&) { writes << "tabs"; });
    const Subscription verse = workspace().contextAyahProvider.listen([&](const auto&, const auto&) { writes << "verse"; });
    const Subscription word = quran().selectedWordProvider.listen([&](const auto&, const auto&) { writes << "word"; });

    const auto s = study(QStringLiteral("ٱلرَّحْمَٰنِ"));
    ASSERT_GT(s->occurrences()->count(), 1);
    // A copy, so the expected values do not depend on what the click does to the list.
    const OccurrenceRow second = s->occurrences()->records()[1]; // 1:1, word 4
    s->openOccurrence(1);
    // Comparing the whole list also requires that each of the three is written once.
    EXPECT_EQ(writes, (QStringList{"tabs", "verse", "word"}));
    const WorkspaceTab& tab = workspace().tabsProvider.get().active();
    EXPECT_EQ(tab.kind, TabKind::quran);
    EXPECT_EQ(tab.surah, 1);
    EXPECT_EQ(tab.title, QStringLiteral("Die Eröffnende"));
    // No verse: the reader starts at the surah's top.
    ASSERT_TRUE(quran().quranScrollTargetProvider.get().has_value());
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->surah, 1);
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->ayah, 1);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{second.word.surah, second.word.ayah}));
    ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, second.word.pos);
    EXPECT_EQ(quran().selectedWordProvider.get()->textAr, second.word.textAr);

    // A row out of range does nothing.
    writes.clear();
    // The count is one past the last row, the nearest index that is out of range.
    s->openOccurrence(s->occurrences()->count());
    s->openOccurrence(-1);
    EXPECT_TRUE(writes.isEmpty());
}

TEST_F(WordStudyScreenTest, AnOccurrenceInAnUnlistedSurahLeavesTheTabsAlone)
{
    // The words of this root stand in surah 113, for which there is no entry to name a tab.
    const auto s = study(QStringLiteral("zzz"), test::kRoot60);
    const QList<WorkspaceTab> tabsBefore = workspace().tabsProvider.get().tabs;
    const QString activeBefore = workspace().tabsProvider.get().activeId;
    int tabWrites = 0;
    const Subscription tabs =
        workspace().tabsProvider.cell().listen([&](const TabsState&, const TabsState&) { ++tabWrites; });

    // Rows count from zero and this root's ayahs from one, so row 2 is ayah 3.
    s->openOccurrence(2);
    // Counts writes as well as comparing values: setting the same tabs again would go unnoticed in
    // the comparison below.
    EXPECT_EQ(tabWrites, 0);
    EXPECT_EQ(workspace().tabsProvider.get().tabs, tabsBefore);
    EXPECT_EQ(workspace().tabsProvider.get().activeId, activeBefore);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{test::kUnlistedSurah, 3}));
    ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(quran().selectedWordProvider.get()->surah, test::kUnlistedSurah);
    EXPECT_EQ(quran().selectedWordProvider.get()->ayah, 3);
}

TEST_F(WordStudyScreenTest, TheArticleGivesTheTitleAndItsAbsenceTheWord)
{
    const auto withArticle = study(test::kArticleWord, QStringLiteral("Hmd"));
    EXPECT_TRUE(withArticle->hasArticle());
    EXPECT_EQ(withArticle->title(), QStringLiteral("Lob (ḥamd)"));
    // Ten is the number of stored blocks, the fold's heading among them; the split into head and
    // tail happens later, in the article's own state.
    EXPECT_EQ(withArticle->articleBlocks().size(), 10);

    // Neither an article nor a sense exists for this word, so the title falls back to the word as
    // it was given.
    const auto without = study(QStringLiteral("zzz"));
    EXPECT_FALSE(without->hasArticle());
    EXPECT_EQ(without->title(), QStringLiteral("zzz"));
    EXPECT_EQ(without->noArticleText(), QStringLiteral("Noch keine ausführliche Wort-Analyse für „zzz\"."));
    EXPECT_FALSE(without->hasSense());
    EXPECT_TRUE(without->senseGloss().isEmpty());
}

TEST_F(WordStudyScreenTest, AHalfConfiguredScreenShowsNothingAndWritesNothing)
{
    WordStudyScreenState s;
    s.setRoot(QStringLiteral("rHm"));
    EXPECT_EQ(s.occurrences()->count(), 0);
    // Row 0 does not exist yet and there is no context to write to, so both calls must return
    // without effect.
    s.openOccurrence(0);
    s.openRootStudy();
    // The one tab the workspace starts with; openRootStudy() would have changed the tabs if it had
    // gone ahead with the root already set.
    EXPECT_EQ(workspace().tabsProvider.get().tabs.size(), 1);
    // Given its context later, it reads.
    s.setContext(&fixture_.context());
    // The root set earlier is remembered and used as soon as the context arrives.
    EXPECT_GT(s.occurrences()->count(), 0);
    EXPECT_EQ(s.rootBw(), QStringLiteral("rHm"));
}

} // namespace
} // namespace kalimor
