// The hadith reader's C++ side over the fixture databases (with a 250-hadith
// division added): the list it loads, the jump filter for hadith requests,
// the request at opening against the saved position, the in-collection
// search and its walk, the flash that a division jump leaves alone, the
// commentary button's panel, and the position saved once per 1200 ms and
// flushed when the reader goes; and the search over the shipped, vowelled
// collection.
#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/features/library/readers/hadith_items.h"
#include "app/features/library/readers/hadith_reader.h"
#include "app/state/providers.h"
#include "tests/features/library/readers/hadith_fixture.h"
#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

using test::hadithFixture::capCollection;
using test::hadithFixture::firstCapHadith;
using test::hadithFixture::salatHadith;

class HadithReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture_.open()); }

    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }
    Repo& repo() { return fixture_.context().repo(); }

    std::unique_ptr<HadithReaderScreenState> reader(int bookId)
    {
        auto r = std::make_unique<HadithReaderScreenState>();
        testers_.push_back(std::make_unique<QAbstractItemModelTester>(r->items()));
        r->setContext(&fixture_.context());
        r->setBookId(bookId);
        return r;
    }

    void request(int bookId, std::optional<int> hadithId, std::optional<int> sectionId = std::nullopt)
    {
        workspace().bookScrollTargetProvider.request(BookScrollTarget{bookId, hadithId, sectionId, 0});
    }

    // The reader's view in a window of its own; built hidden, as the tab
    // area builds the screens of the tabs behind the active one.
    bool show(int bookId, test::ShownView& view, bool visible = true)
    {
        QString error;
        const bool shown = view.show(QStringLiteral("Library/readers/HadithReaderScreen.qml"),
                                     {{"bookId", bookId}, {"visible", visible}}, QSize(1200, 800), Qt::white, &error);
        EXPECT_TRUE(shown) << error.toStdString();
        return shown;
    }
    static HadithReaderScreenState* stateOf(const test::ShownView& view)
    {
        return qvariant_cast<HadithReaderScreenState*>(view.item()->property("screenState"));
    }

    test::HadithFixture fixture_;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
};

TEST_F(HadithReaderTest, LoadsDivisionsInOrderAndCapsEachAt200)
{
    auto divided = reader(test::fixture::divisionsCollection);
    EXPECT_TRUE(divided->showDivisionTable());
    EXPECT_FALSE(divided->isForty());
    QStringList names;
    for (const DivisionEntry& e : divided->divisions()->records())
        names.append(e.name);
    EXPECT_EQ(names, (QStringList{"B", "A", "C", "Weitere Hadithe"}));
    EXPECT_EQ(divided->layout().divisionHeaders, (std::vector<int>{0, 3, 5, 7}));

    auto capped = reader(capCollection);
    ASSERT_EQ(capped->items()->count(), 1 + 200 + 1 + 3);
    EXPECT_TRUE(capped->indexOfHadith(firstCapHadith + 199).has_value());
    EXPECT_FALSE(capped->indexOfHadith(firstCapHadith + 200).has_value());

    auto forty = reader(test::fixture::fortyCollection);
    EXPECT_TRUE(forty->isForty());
    EXPECT_FALSE(forty->showDivisionTable());
    EXPECT_EQ(forty->items()->count(), 4);
    EXPECT_EQ(forty->items()->data(forty->items()->index(0), HadithItemList::IsDivisionRole).toBool(), false);
    EXPECT_EQ(forty->items()->data(forty->items()->index(0), HadithItemList::TranslationTagRole).toString(),
              QStringLiteral("DEUTSCH"));
    EXPECT_EQ(forty->items()->data(forty->items()->index(0), HadithItemList::TranslationKeyRole).toString(),
              QStringLiteral("hadith:10:de"));
    EXPECT_EQ(forty->items()->data(forty->items()->index(1), HadithItemList::TranslationTagRole).toString(),
              QStringLiteral("ENGLISCH"));
    EXPECT_EQ(forty->items()->data(forty->items()->index(1), HadithItemList::TranslationKeyRole).toString(),
              QStringLiteral("hadith:11:en"));
    EXPECT_EQ(forty->items()->data(forty->items()->index(2), HadithItemList::TranslationRole).toString(), QString());
    EXPECT_EQ(forty->items()->data(forty->items()->index(3), HadithItemList::NumberLabelRole).toString(),
              QStringLiteral("Hadith 0"));
    EXPECT_EQ(forty->items()->data(forty->items()->index(0), HadithItemList::GradeRole).toString(),
              QStringLiteral("sahih"));
    // The list is loaded without the texts; each row reads its own.
    ASSERT_TRUE(forty->layout().items[0].hadith);
    EXPECT_TRUE(forty->layout().items[0].hadith->arabic.isEmpty());
    EXPECT_EQ(forty->items()->data(forty->items()->index(0), HadithItemList::ArabicRole).toString(),
              repo().hadithById(forty->layout().items[0].hadith->id)->arabic);
}

TEST_F(HadithReaderTest, ActsOnlyOnNewHadithRequestsForItsOwnCollection)
{
    auto r = reader(capCollection);
    QSignalSpy flashes(r.get(), &HadithReaderScreenState::flashChanged);

    request(capCollection, salatHadith);
    EXPECT_EQ(r->flashId(), salatHadith);
    EXPECT_EQ(r->currentGroup(), 1);
    const int handled = r->jumpFilter().handledSeq();
    EXPECT_EQ(handled, workspace().bookScrollTargetProvider.get()->seq);

    struct Case {
        const char* name;
        std::optional<BookScrollTarget> value;
    };
    const int seq = handled;
    const std::vector<Case> ignored = {
        {"the same number again", BookScrollTarget{capCollection, int(salatHadith + 1), std::nullopt, seq}},
        {"another collection", BookScrollTarget{test::fixture::fortyCollection, 10, std::nullopt, seq + 1}},
        {"a section only", BookScrollTarget{capCollection, std::nullopt, 3, seq + 2}},
        {"a hadith past the 200", BookScrollTarget{capCollection, int(firstCapHadith + 220), std::nullopt, seq + 3}},
        {"an empty value", std::nullopt},
    };
    for (const Case& c : ignored) {
        workspace().bookScrollTargetProvider.set(c.value);
        EXPECT_EQ(r->flashId(), salatHadith) << c.name;
    }
    // The section-only request's number was not taken: the same number with
    // a hadith is acted on.
    EXPECT_EQ(r->jumpFilter().handledSeq(), seq + 3);
    workspace().bookScrollTargetProvider.set(BookScrollTarget{capCollection, int(firstCapHadith), std::nullopt, seq + 2});
    EXPECT_EQ(r->flashId(), firstCapHadith);
    EXPECT_EQ(r->currentGroup(), 0);
    // The same hadith asked for again flashes again.
    flashes.clear();
    request(capCollection, int(firstCapHadith));
    EXPECT_EQ(r->jumpFilter().handledSeq(), workspace().bookScrollTargetProvider.get()->seq);
}

TEST_F(HadithReaderTest, ARequestAtOpeningBeatsTheSavedPositionEvenWhenItsHadithIsMissing)
{
    repo().saveReadingPosition(docKey::book(capCollection), 150);
    request(capCollection, int(firstCapHadith + 230)); // not in the list
    {
        test::ShownView view;
        ASSERT_TRUE(show(capCollection, view));
        HadithReaderScreenState* r = stateOf(view);
        ASSERT_NE(r, nullptr);
        QTest::qWait(100);
        EXPECT_EQ(r->flashId(), -1);
        EXPECT_LT(r->topIndex(), 5);
        EXPECT_EQ(r->currentGroup(), 0);
    }
    // Left in the cell from an earlier jump: acted on again at the next opening.
    request(capCollection, salatHadith + 2);
    test::ShownView view;
    ASSERT_TRUE(show(capCollection, view));
    HadithReaderScreenState* r = stateOf(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->topIndex() > 150; }, 3000));
    EXPECT_EQ(r->flashId(), salatHadith + 2);
    // The target stands 8 % below the top: the table marks the division of
    // whatever is at the top, the end of the first one or the second.
    EXPECT_EQ(r->currentGroup(), r->layout().items[std::size_t(r->topIndex())].divisionIndex);
}

TEST_F(HadithReaderTest, RestoresASavedPositionInRangeOnly)
{
    struct Case {
        int saved;
        bool restored;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {-3, false}, {205, false}, {120, true}}) {
        repo().saveReadingPosition(docKey::book(capCollection), c.saved);
        test::ShownView view;
        ASSERT_TRUE(show(capCollection, view));
        HadithReaderScreenState* r = stateOf(view);
        QTest::qWait(150);
        if (c.restored)
            EXPECT_EQ(r->topIndex(), c.saved);
        else
            EXPECT_EQ(r->topIndex(), 0) << c.saved;
    }
}

TEST_F(HadithReaderTest, SearchesArabicEnglishAndDivisionNamesAndWalksTheMatches)
{
    auto r = reader(capCollection);
    struct Case {
        QString text;
        int count;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("  intention "), 1},
        {QStringLiteral("InTeNtIoN"), 1},
        {QStringLiteral("Fasten"), 0}, // German only
        {QStringLiteral("Glaube"), 0},
        {QStringLiteral("الأَعْمَالُ"), 1},
        {QStringLiteral("الاعمال"), 1}, // bare letters find the vowelled text
        {QStringLiteral("sahih"), 0}, // the grade
        {QStringLiteral("faith"), 201}, // 200 loaded of "Kitab al-Iman" and one "half of faith"
        {QString(), 0},
    };
    for (const Case& c : cases) {
        r->runSearch(c.text);
        EXPECT_EQ(r->matchCount(), c.count) << c.text.toStdString();
        EXPECT_EQ(r->matchPosition(), c.count ? 1 : 0) << c.text.toStdString();
    }

    r->runSearch(QStringLiteral("SALAT")); // the division's name: its three hadiths
    ASSERT_EQ(r->matchCount(), 3);
    EXPECT_EQ(r->flashId(), salatHadith);
    QList<int> positions{r->matchPosition()};
    for (int i = 0; i < 3; ++i) {
        r->nextMatch();
        positions.append(r->matchPosition());
    }
    EXPECT_EQ(positions, (QList<int>{1, 2, 3, 1}));
    r->previousMatch();
    EXPECT_EQ(r->matchPosition(), 3);
    EXPECT_EQ(r->flashId(), salatHadith + 2);
}

TEST_F(HadithReaderTest, ADivisionJumpLeavesTheFlashToItsTimer)
{
    test::ShownView view;
    ASSERT_TRUE(show(capCollection, view));
    HadithReaderScreenState* r = stateOf(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->scroller() && r->scroller()->isAttached(); }, 2000));
    r->goToHadith(salatHadith + 1);
    QTest::qWait(400);
    r->goToDivision(0);
    EXPECT_EQ(r->currentGroup(), 0);
    EXPECT_EQ(r->flashId(), salatHadith + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->flashId() == -1; }, 3000));
    EXPECT_EQ(r->currentGroup(), 0);
}

TEST_F(HadithReaderTest, OffersTheCommentaryOnlyInTheForty)
{
    auto forty = reader(test::fixture::fortyCollection);
    forty->openSharh(1);
    EXPECT_EQ(forty->sharhHadithNo(), 2);
    forty->openSharh(0);
    EXPECT_EQ(forty->sharhHadithNo(), 1);
    forty->closeSharh();
    EXPECT_EQ(forty->sharhHadithId(), 0);

    auto other = reader(capCollection);
    other->openSharh(1);
    EXPECT_EQ(other->sharhHadithId(), 0);
}

TEST_F(HadithReaderTest, SavesThePositionOncePer1200MsAndFlushesWhenItGoes)
{
    const QString key = docKey::book(capCollection);
    auto view = std::make_unique<test::ShownView>();
    ASSERT_TRUE(show(capCollection, *view));
    HadithReaderScreenState* r = stateOf(*view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->scroller() && r->scroller()->isAttached(); }, 2000));
    // Opening reports the first layout: its top is saved 1200 ms later.
    EXPECT_TRUE(r->isSavePending());
    EXPECT_FALSE(repo().readingPosition(key).has_value());

    // Continuous scrolling, one step every 100 ms for 2.6 s: one save at
    // about 1.2 s and one at about 2.4 s, each with the top of that moment.
    // On a busy machine the steps take longer: the bound is one save per
    // 1200 ms of the time they really took, and the one the opening started.
    QList<int> saved;
    std::optional<int> last;
    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= 26; ++step) {
        r->scroller()->jumpTo(step * 4, 0);
        QTest::qWait(100);
        const std::optional<int> now = repo().readingPosition(key);
        if (now != last && now) {
            saved.append(*now);
            last = now;
        }
    }
    ASSERT_GE(saved.size(), 2);
    ASSERT_LE(saved.size(), clock.elapsed() / PositionThrottle::kIntervalMs + 1);
    for (int position : saved) {
        EXPECT_GT(position, 0);
        EXPECT_EQ(position % 4, 0);
    }

    // A pending save is written when the reader goes.
    r->scroller()->jumpTo(150, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->topIndex() == 150; }, 2000));
    ASSERT_TRUE(r->isSavePending());
    view.reset();
    EXPECT_EQ(repo().readingPosition(key), 150);
}

// The stored place is the user's. A reader that opens at it, or that is
// built behind another tab (as a restart or a new sign-in restores the
// workspace) and waits there, shown later or never, leaves it as it was, also
// across several turns of the save throttle; only a scroll moves it.
TEST_F(HadithReaderTest, OpeningKeepsTheStoredPlaceUntilTheUserScrolls)
{
    const QString key = docKey::book(capCollection);
    constexpr int stored = 37;
    struct Case {
        const char* what;
        bool hidden;     // built behind another tab
        bool shownLater; // and then brought to the front
    };
    for (const Case& c : std::vector<Case>{{"shown at once", false, false},
                                           {"behind another tab, then shown", true, true},
                                           {"behind another tab, closed unseen", true, false}}) {
        SCOPED_TRACE(c.what);
        repo().saveReadingPosition(key, stored);
        auto view = std::make_unique<test::ShownView>();
        ASSERT_TRUE(show(capCollection, *view, !c.hidden));
        HadithReaderScreenState* r = stateOf(*view);
        ASSERT_NE(r, nullptr);
        QTest::qWait(2 * PositionThrottle::kIntervalMs + 300);
        EXPECT_EQ(repo().readingPosition(key), stored);
        if (c.hidden && !c.shownLater) {
            view.reset();
            EXPECT_EQ(repo().readingPosition(key), stored);
            continue;
        }
        if (c.hidden)
            view->item()->setVisible(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return r->topIndex() == stored; }, 3000));
        QTest::qWait(PositionThrottle::kIntervalMs + 300);
        EXPECT_EQ(repo().readingPosition(key), stored);

        // A scroll of two screens down is saved, with the item then at the top.
        QQuickItem* list = test::findItem(view->item(), QStringLiteral("hadithList"));
        ASSERT_NE(list, nullptr);
        list->setProperty("contentY", list->property("contentY").toDouble() + 2 * list->height());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return r->topIndex() > stored && repo().readingPosition(key) == r->topIndex(); },
            2 * PositionThrottle::kIntervalMs + 500));
        view.reset();
    }
}

// The shipped collections, where the Arabic is fully vowelled: a query in
// bare letters must find the hadiths that hold the word. Skipped when the
// build has no content databases.
TEST(HadithReaderShippedContent, FindsBareArabicInTheVowelledCollection)
{
    const QByteArray assets = qgetenv("KALIMOR_ASSETS_DIR");
    if (assets.isEmpty() || !QFileInfo::exists(QDir(QString::fromLocal8Bit(assets)).filePath("db/library.db")))
        GTEST_SKIP() << "no shipped content";
    test::TestAppOptions options;
    options.assetsDir = QString::fromLocal8Bit(assets);
    test::TestApp app(options);
    app.providers().data.watchDb();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.root().screenContext().ready(); }, 20000));

    const std::optional<Book> bukhari = [&]() -> std::optional<Book> {
        for (const Book& b : app.root().screenContext().repo().books())
            if (b.title == QStringLiteral("Sahih al-Bukhari"))
                return b;
        return std::nullopt;
    }();
    ASSERT_TRUE(bukhari);
    HadithReaderScreenState r;
    r.setContext(&app.root().screenContext());
    r.setBookId(bukhari->id);

    // The count by a scan of its own: each letter may carry any marks or
    // tatweel after it, and an alef may be written in any of its forms.
    const QString marks = QString::fromUtf8("[\\x{0610}-\\x{061A}\\x{0640}\\x{064B}-\\x{065F}\\x{0670}\\x{06D6}-\\x{06ED}]*");
    const QString alef = QString::fromUtf8("[اأإآٱ]");
    const QRegularExpression word(alef + marks + QString::fromUtf8("ل") + marks + QString::fromUtf8("ص") + marks
                                  + QString::fromUtf8("ل") + marks + alef + marks + QString::fromUtf8("ة"));
    ASSERT_TRUE(word.isValid());
    const QAbstractItemModel* items = r.items();
    int expected = 0;
    for (int row = 0; row < items->rowCount(); ++row) {
        if (!items->data(items->index(row, 0), HadithItemList::IsDivisionRole).toBool()
            && word.match(items->data(items->index(row, 0), HadithItemList::ArabicRole).toString()).hasMatch())
            ++expected;
    }
    ASSERT_GT(expected, 0);

    r.runSearch(QString::fromUtf8("الصلاة"));
    EXPECT_EQ(r.matchCount(), expected);
    r.runSearch(QString::fromUtf8("الصَّلَاةِ")); // typed with its vowels
    EXPECT_EQ(r.matchCount(), expected);
    // Latin still matches in any case.
    r.runSearch(QStringLiteral("PRAYER"));
    const int prayer = r.matchCount();
    r.runSearch(QStringLiteral("prayer"));
    EXPECT_EQ(r.matchCount(), prayer);
    EXPECT_GT(prayer, 0);
}

} // namespace
} // namespace kalimor
