// The Quran reader's list logic: the items and where a verse is found, where
// the reader opens, its reaction to jump requests (only while its tab is
// shown, judged from the tab model), the reading position it writes as its
// top moves, and the jump that keeps the top verse across a layout switch.
#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "app/features/quran/reader/mushaf_items.h"
#include "app/features/quran/reader/mushaf_view.h"
#include "app/state/providers.h"
#include "tests/support/content_views.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// The verse counts of the 114 surahs.
constexpr int kAyahCounts[kSurahCount] = {
    7,   286, 200, 176, 120, 165, 206, 75,  129, 109, 123, 111, 43,  52,  99,  128, 111, 110, 98,  135,
    112, 78,  118, 64,  77,  227, 93,  88,  69,  60,  34,  30,  73,  54,  45,  83,  182, 88,  75,  85,
    54,  53,  89,  59,  37,  35,  38,  29,  18,  45,  60,  49,  62,  55,  78,  96,  29,  22,  24,  13,
    14,  11,  11,  18,  12,  12,  30,  52,  52,  44,  28,  28,  20,  56,  40,  31,  50,  40,  46,  42,
    29,  19,  36,  25,  22,  17,  19,  26,  30,  20,  15,  21,  11,  8,   8,   19,  5,   8,   8,   11,
    11,  8,   3,   9,   5,   4,   7,   3,   6,   3,   5,   4,   5,   6};

std::vector<Surah> wholeQuran()
{
    std::vector<Surah> surahs;
    for (int id = 1; id <= kSurahCount; ++id) {
        Surah s;
        s.id = id;
        s.nameDe = QStringLiteral("Sure %1").arg(id);
        s.ayahCount = kAyahCounts[id - 1];
        surahs.push_back(s);
    }
    return surahs;
}

TEST(MushafItems, TheTableHoldsTheWholeQuran)
{
    EXPECT_EQ(std::accumulate(std::begin(kAyahCounts), std::end(kAyahCounts), 0), 6236);
}

TEST(MushafItems, FindsEveryVerseAtItsItem)
{
    struct Case {
        MushafLayout layout;
        int surah;
        int ayah;
        int index;
    };
    const Case cases[] = {
        {MushafLayout::arabic, 1, 1, 0},   // the header of surah 1
        {MushafLayout::arabic, 1, 2, 1},   // the block 1..7
        {MushafLayout::arabic, 1, 7, 1},
        {MushafLayout::arabic, 2, 1, 2},   // verse 1 at the header
        {MushafLayout::arabic, 2, 2, 3},   // the block 1..8
        {MushafLayout::arabic, 2, 9, 4},
        {MushafLayout::arabic, 2, 255, 34}, // the block 249..256
        {MushafLayout::arabic, 2, 0, 2},
        {MushafLayout::arabic, 3, 1, 39},  // after 36 blocks of surah 2
        {MushafLayout::arabic, 0, 5, 0},   // no such surah: the first item
        {MushafLayout::translation, 2, 1, 8},
        {MushafLayout::translation, 2, 255, 263},
        {MushafLayout::wordByWord, 2, 255, 263},
        {MushafLayout::wordByWordTranslation, 2, 255, 263},
        {MushafLayout::translation, 114, 6, 6236 + 114 - 1},
    };
    const std::vector<Surah> surahs = wholeQuran();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << mushafLayoutName(c.layout).toStdString() << " " << c.surah << ":" << c.ayah);
        MushafItems items;
        items.build(surahs, c.layout);
        EXPECT_EQ(items.indexFor(c.surah, c.ayah), c.index);
    }
}

TEST(MushafItems, BuildsAHeaderAndGaplessBlocksPerSurah)
{
    struct Case {
        MushafLayout layout;
        int blocksOfSurah2;
        QList<int> lastBlockOfSurah2;
        int itemCount;
    };
    const Case cases[] = {
        {MushafLayout::arabic, 36, {281, 282, 283, 284, 285, 286}, 0},
        {MushafLayout::translation, 286, {286}, 6236 + 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mushafLayoutName(c.layout).toStdString());
        MushafItems items;
        items.build(wholeQuran(), c.layout);
        if (c.itemCount) {
            EXPECT_EQ(items.items().size(), c.itemCount);
        }
        // Every surah: one header first, then blocks covering 1..count.
        int expectSurah = 0;
        int nextAyah = 1;
        int blocks2 = 0;
        for (qsizetype i = 0; i < items.items().size(); ++i) {
            const MushafItem& item = items.items()[i];
            if (item.isHeader) {
                if (expectSurah > 0) {
                    EXPECT_EQ(nextAyah, kAyahCounts[expectSurah - 1] + 1) << "surah " << expectSurah;
                }
                ++expectSurah;
                nextAyah = 1;
                ASSERT_EQ(item.surah.id, expectSurah);
                EXPECT_EQ(item.isFirstSurah, i == 0);
                EXPECT_TRUE(item.ayahs.isEmpty());
                EXPECT_FALSE(item.isFirstBlock || item.isLastBlock);
                EXPECT_EQ(item.key(), QStringLiteral("hdr%1").arg(expectSurah));
                continue;
            }
            ASSERT_EQ(item.surah.id, expectSurah);
            EXPECT_FALSE(item.isFirstSurah);
            ASSERT_FALSE(item.ayahs.isEmpty());
            EXPECT_EQ(item.ayahs.first(), nextAyah);
            EXPECT_EQ(item.ayahs.last() - item.ayahs.first() + 1, item.ayahs.size());
            EXPECT_LE(item.ayahs.size(), items.versesPerBlock());
            EXPECT_EQ(item.isFirstBlock, nextAyah == 1);
            EXPECT_EQ(item.isLastBlock, item.ayahs.last() == item.surah.ayahCount);
            EXPECT_EQ(item.key(), QStringLiteral("blk%1:%2").arg(expectSurah).arg(nextAyah));
            nextAyah = item.ayahs.last() + 1;
            if (expectSurah == 2) {
                ++blocks2;
                if (item.isLastBlock) {
                    EXPECT_EQ(item.ayahs, c.lastBlockOfSurah2);
                }
            }
        }
        EXPECT_EQ(expectSurah, kSurahCount);
        EXPECT_EQ(blocks2, c.blocksOfSurah2);
    }
}

TEST(MushafItemModel, ShowsTheItemsThroughItsRoles)
{
    MushafItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    MushafItems items;
    items.build(wholeQuran(), MushafLayout::arabic);
    model.setRecords(items.items());
    struct Case {
        int row;
        int surah;
        bool isHeader;
        QString key;
        QString verseRange;
        QVariantList ayahs;
    };
    const Case cases[] = {
        {0, 1, true, QStringLiteral("hdr1"), QString(), {}},
        {1, 1, false, QStringLiteral("blk1:1"), QStringLiteral("1:1–7"), {1, 2, 3, 4, 5, 6, 7}},
        {34, 2, false, QStringLiteral("blk2:249"), QStringLiteral("2:249–256"), {249, 250, 251, 252, 253, 254, 255, 256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QModelIndex at = model.index(c.row);
        EXPECT_EQ(at.data(MushafItemModel::SurahRole).toInt(), c.surah);
        EXPECT_EQ(at.data(MushafItemModel::IsHeaderRole).toBool(), c.isHeader);
        EXPECT_EQ(at.data(MushafItemModel::KeyRole).toString(), c.key);
        EXPECT_EQ(at.data(MushafItemModel::VerseRangeRole).toString(), c.verseRange);
        EXPECT_EQ(at.data(MushafItemModel::AyahsRole).toList(), c.ayahs);
        EXPECT_EQ(at.data(MushafItemModel::SurahNameRole).toString(), QStringLiteral("Sure %1").arg(c.surah));
    }
    // The switch to one verse per item keeps the rows whose keys stay.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    items.build(wholeQuran(), MushafLayout::translation);
    model.setRecords(items.items());
    EXPECT_EQ(model.count(), 6236 + 114);
    EXPECT_EQ(reset.size(), 0);
}

// A test app over the fixture content (surahs 1, 2, 112 and 114, with their
// real verse counts) and readers of Quran tabs made through the tab model.
class ReaderTest : public ::testing::Test {
public:
    void SetUp() override { fresh(); }

    // A new app over new fixture files; the cases of a table each take one.
    void fresh()
    {
        ASSERT_TRUE(fixture_.open());
    }

    QuranProviders& quran() { return fixture_.app().providers().quran; }
    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }
    TabsNotifier& tabs() { return workspace().tabsProvider; }

    // A Quran tab of `surah`, made active, without a jump request.
    QString openQuranTab(int surah) { return test::openQuranTab(workspace(), surah); }

    std::unique_ptr<MushafViewState> makeReader(const QString& tabId, int surah)
    {
        auto reader = std::make_unique<MushafViewState>();
        reader->setScroller(&scroll_);
        reader->setTabId(tabId);
        reader->setSurah(surah);
        reader->setContext(&fixture_.context());
        return reader;
    }

    static IndexScrollController::Request jump(int index, double alignment)
    {
        return {index, alignment, false, 0};
    }
    static IndexScrollController::Request scroll(int index, double alignment)
    {
        return {index, alignment, true, MushafViewState::kJumpScrollMs};
    }

    test::FixtureApp fixture_;
    // No view: what the reader asks of it waits, readable, until one comes.
    IndexScrollController scroll_;
};

QuranWord someWord()
{
    QuranWord word;
    word.surah = 2;
    word.ayah = 255;
    word.pos = 1;
    return word;
}

TEST_F(ReaderTest, OpensAtItsSurahOrAtTheRequestAlreadyInTheCell)
{
    struct Case {
        const char* name;
        std::optional<QuranScrollTarget> request;
        int surah;
        IndexScrollController::Request scroll;
        int currentSurah;
        std::optional<VerseRef> contextAyah;
    };
    // Fixture items (arabic): 0 hdr1, 1 blk1:1, 2 hdr2, 3.. the 36 blocks of 2, 39 hdr112.
    const Case cases[] = {
        {"no request: its surah's header", std::nullopt, 112, jump(39, 0.0), 112, std::nullopt},
        {"a request for 2:255", QuranScrollTarget{255, 0, 2}, 112, jump(34, 0.06), 2, VerseRef{2, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const QString tab = openQuranTab(c.surah);
        workspace().contextCollapsedProvider.set(true);
        if (c.request)
            quran().quranScrollTargetProvider.request(*c.request);
        auto reader = makeReader(tab, c.surah);
        EXPECT_EQ(scroll_.pendingRequest(), c.scroll);
        EXPECT_EQ(quran().currentSurahProvider.get(), c.currentSurah);
        EXPECT_EQ(reader->reportedSurah(), c.currentSurah);
        EXPECT_EQ(workspace().contextAyahProvider.get(), c.contextAyah);
        EXPECT_EQ(workspace().contextCollapsedProvider.get(), !c.request.has_value());
    }
}

TEST_F(ReaderTest, ActsOnEachNewRequestBeforeTheWriterGoesOn)
{
    struct Case {
        MushafLayout layout;
        bool opensBottomPanel;
        int index;
    };
    const Case cases[] = {
        {MushafLayout::arabic, true, 34},
        {MushafLayout::translation, false, 263},
        {MushafLayout::wordByWord, false, 263},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mushafLayoutName(c.layout).toStdString());
        fresh();
        quran().mushafLayoutProvider.set(c.layout);
        auto reader = makeReader(openQuranTab(1), 1);
        // A request, and the same place again with a new number: both act.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            quran().selectedWordProvider.set(someWord());
            workspace().contextCollapsedProvider.set(true);
            workspace().bottomTranslationOpenProvider.set(false);
            goToAyah(quran(), 2, 255);
            EXPECT_EQ(quran().currentSurahProvider.get(), 2);
            EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 255}));
            EXPECT_FALSE(quran().selectedWordProvider.get().has_value());
            EXPECT_FALSE(workspace().contextCollapsedProvider.get());
            EXPECT_EQ(workspace().bottomTranslationOpenProvider.get(), c.opensBottomPanel);
            EXPECT_EQ(scroll_.pendingRequest(), scroll(c.index, 0.06));
        }
    }
}

TEST_F(ReaderTest, IgnoresARequestWithTheSameNumberOrNone)
{
    auto reader = makeReader(openQuranTab(1), 1);
    goToAyah(quran(), 2, 255);
    const int seq = quran().quranScrollTargetProvider.get()->seq;
    quran().selectedWordProvider.set(someWord());
    workspace().contextCollapsedProvider.set(true);
    const std::optional<QuranScrollTarget> writes[] = {
        QuranScrollTarget{3, seq, 2}, // another place, the same number
        std::nullopt,                 // cleared
    };
    for (const auto& write : writes) {
        quran().quranScrollTargetProvider.set(write);
        EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 255}));
        EXPECT_TRUE(quran().selectedWordProvider.get().has_value());
        EXPECT_TRUE(workspace().contextCollapsedProvider.get());
        EXPECT_EQ(scroll_.pendingRequest(), scroll(34, 0.06));
    }
}

TEST_F(ReaderTest, ActsAndReportsOnlyWhileItsTabIsShown)
{
    struct Case {
        const char* name;
        // Makes the reader's tab (already open) shown or hidden.
        std::function<void(ReaderTest&, const QString& tab)> arrange;
        bool shown;
    };
    const Case cases[] = {
        {"active", [](ReaderTest&, const QString&) {}, true},
        {"another tab active", [](ReaderTest& t, const QString&) { t.tabs().openLibrary(); }, false},
        {"in a split column",
         [](ReaderTest& t, const QString& tab) {
             WorkspaceTab copy = t.tabs().get().active();
             EXPECT_EQ(copy.id, tab);
             addSplitColumn(t.workspace(), copy);
             t.tabs().openLibrary();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const QString tab = openQuranTab(1);
        auto reader = makeReader(tab, 1);
        c.arrange(*this, tab);
        EXPECT_EQ(reader->isShown(), c.shown);
        goToAyah(quran(), 2, 5);
        EXPECT_EQ(workspace().contextAyahProvider.get(), c.shown ? std::optional(VerseRef{2, 5}) : std::nullopt);
        EXPECT_EQ(scroll_.pendingRequest(), c.shown ? scroll(3, 0.06) : jump(0, 0.0));
        quran().currentAyahProvider.set(std::nullopt);
        reader->onScroll({{39, 0.0, 0.5}}); // the header of surah 112 at the top
        EXPECT_EQ(quran().currentSurahProvider.get(), c.shown ? 112 : 1);
        EXPECT_EQ(quran().currentAyahProvider.get(), c.shown ? std::optional(VerseRef{112, 1}) : std::nullopt);
    }
}

// A jump into another surah renames the Quran tab and gives it that surah,
// which the workspace stores; the scroll report that follows does not, as
// the surah is already the reported one. Whether the tab is shown and opened
// through openQuran, or asked by the navigator, or opens with the request.
TEST_F(ReaderTest, AJumpIntoAnotherSurahGivesTheTabThatSurahAndItsName)
{
    struct Case {
        const char* name;
        int fromSurah;
        std::function<void(ReaderTest&)> jump;
        // The request is in the cell before the reader starts.
        bool beforeStart;
    };
    const auto navigator = [](ReaderTest& t) { goToAyah(t.quran(), 2, 255); };
    const auto palette = [](ReaderTest& t) { t.tabs().openQuran(2, QStringLiteral("Die Kuh"), 255); };
    const Case cases[] = {
        {"navigator, from 114", 114, navigator, false},
        {"palette, from 1", 1, palette, false},
        {"request before the reader starts", 112, navigator, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const QString tab = openQuranTab(c.fromSurah);
        std::unique_ptr<MushafViewState> reader;
        if (!c.beforeStart)
            reader = makeReader(tab, c.fromSurah);
        c.jump(*this);
        if (c.beforeStart)
            reader = makeReader(tab, c.fromSurah);
        const WorkspaceTab active = tabs().get().active();
        EXPECT_EQ(active.id, tab);
        EXPECT_EQ(active.surah, 2);
        EXPECT_EQ(active.title, QStringLiteral("Die Kuh"));
        // The block of 2:255 (items: 0 hdr1, 1 blk1:1, 2 hdr2, ...) at the
        // top leaves the tab as it is; scrolling on into surah 112 renames it.
        reader->onScroll({{34, 0.06, 1.2}});
        EXPECT_EQ(tabs().get().active().surah, 2);
        reader->onScroll({{39, 0.0, 0.4}});
        EXPECT_EQ(tabs().get().active().surah, 112);
        EXPECT_EQ(quran().currentSurahProvider.get(), 112);
    }
}

// openQuran activates the existing Quran tab and writes its request in the
// same call: the reader, hidden a moment before, must act on it.
TEST_F(ReaderTest, FollowsOpenQuranIntoAHiddenTab)
{
    const QString tab = openQuranTab(1);
    auto reader = makeReader(tab, 1);
    tabs().openLibrary();
    ASSERT_FALSE(reader->isShown());
    tabs().openQuran(2, QStringLiteral("Die Kuh"), 255);
    EXPECT_EQ(tabs().get().active().id, tab);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 255}));
    EXPECT_EQ(quran().currentSurahProvider.get(), 2);
    EXPECT_EQ(scroll_.pendingRequest(), scroll(34, 0.06));
}

TEST_F(ReaderTest, WritesEachCellOncePerChangeOfTheTop)
{
    const QString tab = openQuranTab(1);
    auto reader = makeReader(tab, 1);
    QList<int> surahs;
    QList<std::optional<VerseRef>> tops;
    QStringList titles;
    Subscription s1 = quran().currentSurahProvider.listen([&](int, int next) { surahs.append(next); });
    Subscription s2 = quran().currentAyahProvider.listen(
        [&](const std::optional<VerseRef>&, const std::optional<VerseRef>& next) { tops.append(next); });
    Subscription s3 = tabs().cell().listen([&](const TabsState&, const TabsState& next) {
        titles.append(QStringLiteral("%1 %2").arg(next.active().title).arg(next.active().surah.value_or(0)));
    });
    // Frames of a scroll from surah 1 into surah 2 and back a little; items:
    // 0 hdr1, 1 blk1:1, 2 hdr2, 3 blk2:1, 4 blk2:9, 5 blk2:17.
    const QList<QList<VisibleItem>> frames = {
        {{0, 0.0, 0.3}, {1, 0.3, 1.2}},
        {{0, -0.1, 0.2}, {1, 0.2, 1.1}},
        {{0, -0.29, 0.01}, {1, 0.01, 0.9}},             // a sliver of the header: the block is on top
        {{1, -0.5, 0.4}, {2, 0.4, 0.8}, {3, 0.8, 1.5}},
        {{1, -0.9, 0.015}, {2, 0.015, 0.4}, {3, 0.4, 1.2}}, // surah 2 reaches the top
        {{2, -0.1, 0.3}, {3, 0.3, 1.3}},
        {{3, -0.5, 0.5}, {4, 0.5, 1.5}},                // block 2:1, still (2, 1)
        {{4, -0.1, 0.9}, {5, 0.9, 1.9}},
        {{4, -0.2, 0.8}, {5, 0.8, 1.8}},
        {{3, -0.9, 0.1}, {4, 0.1, 1.1}},                // back up
        {{9999, 0.0, 1.0}},                             // an index outside the list
        {},
    };
    for (const QList<VisibleItem>& frame : frames)
        reader->onScroll(frame);
    EXPECT_EQ(surahs, QList<int>({2}));
    EXPECT_EQ(tops, (QList<std::optional<VerseRef>>{VerseRef{1, 1}, VerseRef{2, 1}, VerseRef{2, 9}, VerseRef{2, 1}}));
    EXPECT_EQ(titles, QStringList({QStringLiteral("Die Kuh 2")}));
}

TEST_F(ReaderTest, KeepsTheTopVerseAcrossALayoutSwitch)
{
    struct Case {
        const char* name;
        MushafLayout from;
        VisibleItem top;
        MushafLayout to;
        IndexScrollController::Request jump;
    };
    const Case cases[] = {
        {"arabic block 249..256 to translation", MushafLayout::arabic, {34, -0.2, 0.7}, MushafLayout::translation,
         jump(8 + 249, 0.06)},
        {"translation header 2 to arabic", MushafLayout::translation, {8, 0.0, 0.2}, MushafLayout::arabic,
         jump(2, 0.0)},
        {"word by word 2:5 to arabic", MushafLayout::wordByWord, {13, -0.01, 0.2}, MushafLayout::arabic,
         jump(3, 0.06)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        quran().mushafLayoutProvider.set(c.from);
        auto reader = makeReader(openQuranTab(1), 1);
        reader->onScroll({c.top, {c.top.index + 1, c.top.trailing, 1.5}});
        quran().mushafLayoutProvider.set(c.to);
        EXPECT_EQ(reader->items()->count(), reader->itemList().items().size());
        EXPECT_EQ(reader->itemList().builtLayout(), c.to);
        // The jump comes once the view has taken the new rows.
        QCoreApplication::processEvents();
        EXPECT_EQ(scroll_.pendingRequest(), c.jump);
    }
}

} // namespace
} // namespace kalimor
