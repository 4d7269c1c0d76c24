// The root search's C++ side over the fixture databases (with a few ktb
// words added): the query loses its blanks and clears the pick, a blank
// query shows no results column, a query without a match says so, the pick
// lists its occurrences in Quran order with the surah names, an occurrence
// leads into the reader without touching the selected word, and the query
// and the pick outlive the screen. A root with more than 300 occurrences is
// checked on the shipped content.
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <tuple>

#include "app/features/study/roots/root_search.h"
#include "app/l10n/strings.h"
#include "app/state/providers.h"
#include "tests/features/study/roots/roots_fixture.h"
#include "tests/support/content_views.h"

namespace kalimor {
namespace {

QStringList references(const RootOccurrenceList& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.data(list.index(i), RootOccurrenceList::ReferenceRole).toString());
    return out;
}

QStringList resultRoots(const RootResultList& list)
{
    QStringList out;
    for (const RootResult& r : list.records())
        out.append(r.hit.rootBw);
    return out;
}

class RootSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open());
        screen_ = std::make_unique<RootSearchScreenState>();
        screen_->setContext(&fixture_.context());
        resultsTester_ = std::make_unique<QAbstractItemModelTester>(screen_->results());
        occurrencesTester_ = std::make_unique<QAbstractItemModelTester>(screen_->occurrences());
    }

    QuranProviders& quran() { return fixture_.app().providers().quran; }

    // An open Quran tab would only be activated, keeping its title.
    void closeQuranTabs()
    {
        for (const WorkspaceTab& t : QList<WorkspaceTab>(workspace().tabsProvider.get().tabs)) {
            if (t.kind == TabKind::quran)
                workspace().tabsProvider.close(t.id);
        }
        for (const WorkspaceTab& t : workspace().tabsProvider.get().tabs)
            ASSERT_NE(t.kind, TabKind::quran);
    }
    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }

    test::RootsFixture fixture_;
    std::unique_ptr<RootSearchScreenState> screen_;
    std::unique_ptr<QAbstractItemModelTester> resultsTester_;
    std::unique_ptr<QAbstractItemModelTester> occurrencesTester_;
};

TEST_F(RootSearchTest, TheQueryLosesItsBlanksAndEveryChangeClearsThePick)
{
    struct Case {
        const char* typed;
        const char* query;
        bool showResults;
        QStringList roots;
    };
    const Case cases[] = {
        {"k t b", "ktb", true, {QStringLiteral("ktb")}},
        {"ك ت ب", "كتب", true, {QStringLiteral("ktb")}},
        {"r H m", "rHm", true, {QStringLiteral("rHm")}},
        // Blanks only: no results column, and the cleared pick brings back
        // the placeholder.
        {"   ", "", false, {}},
        // Other white space stays in the query but is trimmed for the search.
        {"\tktb\n", "\tktb\n", true, {QStringLiteral("ktb")}},
        {"zzz", "zzz", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        quran().selectedRootProvider.set(QStringLiteral("rHm"));
        screen_->setQuery(QString::fromUtf8(c.typed));
        EXPECT_EQ(screen_->query(), QString::fromUtf8(c.query));
        EXPECT_EQ(quran().rootQueryProvider.get(), QString::fromUtf8(c.query));
        EXPECT_FALSE(quran().selectedRootProvider.get().has_value());
        EXPECT_FALSE(screen_->hasPick());
        EXPECT_EQ(screen_->showResults(), c.showResults);
        EXPECT_EQ(resultRoots(*screen_->results()), c.roots);
        EXPECT_EQ(screen_->occurrences()->count(), 0);
    }
}

TEST_F(RootSearchTest, APickListsItsOccurrencesInQuranOrderAndMarksItsRow)
{
    screen_->setQuery(QStringLiteral("ktb"));
    ASSERT_EQ(screen_->results()->count(), 1);
    QSignalSpy rowChanged(screen_->results(), &QAbstractItemModel::dataChanged);
    screen_->pick(QStringLiteral("ktb"));
    EXPECT_TRUE(screen_->hasPick());
    EXPECT_EQ(screen_->selectedRoot(), QStringLiteral("ktb"));
    // The row is marked in place, not made anew.
    EXPECT_EQ(rowChanged.count(), 1);
    const QModelIndex row = screen_->results()->index(0);
    EXPECT_TRUE(row.data(RootResultList::PickedRole).toBool());
    EXPECT_EQ(row.data(RootResultList::LettersRole).toString(), QStringLiteral("ك ت ب"));
    EXPECT_EQ(row.data(RootResultList::CountLabelRole).toString(), QStringLiteral("7×"));

    EXPECT_EQ(screen_->occurrenceCount(), 7);
    EXPECT_EQ(screen_->occurrencesHeading(), S::rootOccurrences(7));
    // All of them listed: nothing to say below the list.
    EXPECT_EQ(screen_->shownOccurrenceCount(), 7);
    EXPECT_EQ(screen_->moreOccurrencesHint(), QString());
    EXPECT_EQ(references(*screen_->occurrences()),
              (QStringList{"2:2", "2:25", "2:26", "2:30", "2:250", "2:259", "12:25"}));
    const RootOccurrenceList& list = *screen_->occurrences();
    EXPECT_EQ(list.data(list.index(0), RootOccurrenceList::SurahNameRole).toString(), QStringLiteral("Die Kuh"));
    // Surah 12 is not in the table: no name.
    EXPECT_EQ(list.data(list.index(6), RootOccurrenceList::SurahNameRole).toString(), QString());
}

TEST_F(RootSearchTest, TypingAfterAPickClearsItAlthoughTheRootIsStillAResult)
{
    screen_->setQuery(QStringLiteral("kt"));
    screen_->pick(QStringLiteral("ktb"));
    ASSERT_TRUE(screen_->hasPick());
    screen_->setQuery(QStringLiteral("ktb"));
    EXPECT_FALSE(screen_->hasPick());
    EXPECT_EQ(resultRoots(*screen_->results()), QStringList{QStringLiteral("ktb")});
    EXPECT_FALSE(screen_->results()->index(0).data(RootResultList::PickedRole).toBool());
    EXPECT_EQ(screen_->occurrences()->count(), 0);
    EXPECT_EQ(screen_->occurrenceCount(), 0);
}

TEST_F(RootSearchTest, AnExampleChipSearchesItsRootAndClearsThePick)
{
    screen_->pick(QStringLiteral("rHm"));
    screen_->chooseExample(QStringLiteral("كتب"));
    EXPECT_EQ(quran().rootQueryProvider.get(), QStringLiteral("كتب"));
    EXPECT_FALSE(screen_->hasPick());
    EXPECT_EQ(resultRoots(*screen_->results()), QStringList{QStringLiteral("ktb")});
}

TEST_F(RootSearchTest, AnOccurrenceOpensItsSurahAndSetsTheContextVerseButNotTheWord)
{
    QuranWord word;
    word.surah = 1;
    word.ayah = 1;
    word.pos = 1;
    word.textAr = QStringLiteral("بِسْمِ");
    quran().selectedWordProvider.set(word);
    screen_->setQuery(QStringLiteral("ktb"));
    screen_->pick(QStringLiteral("ktb"));

    struct Case {
        int row;
        QString title;
        VerseRef verse;
    };
    // The surah's German name as the tab title, its number when the table
    // lacks it.
    const Case cases[] = {{4, QStringLiteral("Die Kuh"), {2, 250}}, {6, QStringLiteral("12"), {12, 25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        closeQuranTabs();
        screen_->openOccurrence(c.row);
        const WorkspaceTab& active = workspace().tabsProvider.get().active();
        EXPECT_EQ(active.kind, TabKind::quran);
        EXPECT_EQ(active.surah, std::optional<int>(c.verse.surah));
        EXPECT_EQ(active.title, c.title);
        // The reader goes to the start of the surah.
        const auto& target = quran().quranScrollTargetProvider.get();
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(target->surah, c.verse.surah);
        EXPECT_EQ(target->ayah, 1);
        EXPECT_EQ(workspace().contextAyahProvider.get(), std::optional<VerseRef>(c.verse));
        ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
        EXPECT_EQ(quran().selectedWordProvider.get()->textAr, word.textAr);
    }
    // Rows outside the list do nothing.
    const auto before = workspace().contextAyahProvider.get();
    screen_->openOccurrence(-1);
    screen_->openOccurrence(7);
    EXPECT_EQ(workspace().contextAyahProvider.get(), before);
}

TEST_F(RootSearchTest, TheQueryAndThePickOutliveTheScreen)
{
    screen_->setQuery(QStringLiteral("r H m"));
    screen_->pick(QStringLiteral("rHm"));
    screen_.reset();
    resultsTester_.reset();
    occurrencesTester_.reset();

    RootSearchScreenState again;
    again.setContext(&fixture_.context());
    EXPECT_EQ(again.query(), QStringLiteral("rHm"));
    EXPECT_TRUE(again.hasPick());
    EXPECT_EQ(resultRoots(*again.results()), QStringList{QStringLiteral("rHm")});
    EXPECT_GT(again.occurrences()->count(), 0);
    // A change made elsewhere (another root-analysis screen) shows here too.
    fixture_.app().providers().quran.selectedRootProvider.set(std::nullopt);
    EXPECT_FALSE(again.hasPick());
    EXPECT_EQ(again.occurrences()->count(), 0);
}

TEST(RootSearchShippedTest, ARootWithMoreThan300OccurrencesShowsItsFullCountTheFirst300AndSaysSo)
{
    if (!test::hasShippedContent(QStringLiteral("quran.db")))
        GTEST_SKIP() << "the content is not built";
    auto app = test::openShippedContent();
    ASSERT_NE(app, nullptr);
    RootSearchScreenState screen;
    screen.setContext(&app->root().screenContext());
    screen.setQuery(QStringLiteral("Alh"));
    screen.pick(QStringLiteral("Alh"));
    const int all = app->root().screenContext().repo().rootCount(QStringLiteral("Alh"));
    ASSERT_GT(all, RootSearchScreenState::kOccurrenceLimit);
    EXPECT_EQ(screen.occurrenceCount(), all);
    EXPECT_EQ(screen.occurrencesHeading(), S::rootOccurrences(all));
    const QList<RootOccurrence>& rows = screen.occurrences()->records();
    ASSERT_EQ(rows.size(), RootSearchScreenState::kOccurrenceLimit);
    EXPECT_EQ(screen.shownOccurrenceCount(), RootSearchScreenState::kOccurrenceLimit);
    EXPECT_EQ(screen.moreOccurrencesHint(),
              QStringLiteral("Angezeigt werden die ersten 300 von %1 Vorkommen.").arg(all));
    EXPECT_EQ(rows.front().surah, 1);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const auto key = [](const RootOccurrence& o) { return std::tuple(o.surah, o.ayah, o.pos); };
        EXPECT_LT(key(rows[i - 1]), key(rows[i])) << "row " << i;
    }
}

} // namespace
} // namespace kalimor
