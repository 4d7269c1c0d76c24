// The book reader over the fixture library with the probe books added: the
// flattened list and its contents index, where a new reader starts (a
// request against the saved position), the live jump filter, the position
// throttle on a real ListView, the in-book search and its walk, the chapter
// jump that ends a flash, and the scaled text sizes.
#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "app/data/repo.h"
#include "app/features/library/readers/book_reader.h"
#include "app/state/providers.h"
#include "app/ui/list/index_scroll_controller.h"
#include "app/ui/screen/screen_context.h"
#include "tests/features/library/readers/book_fixture.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

namespace probe = test::probe;

// One item per list item, each 100 high in a viewport of 300.
const char* kListQml = R"(
import QtQuick
ListView {
    property var screen: null
    width: 400
    height: 300
    model: screen ? screen.itemCount : 0
    delegate: Rectangle { width: 400; height: 100; color: "#eeeeee" }
}
)";
constexpr double kItemHeight = 100;
constexpr double kViewportHeight = 300;

struct ListUnderTest {
    QQuickWindow window;
    std::unique_ptr<QQuickItem> list;
    IndexScrollController scroll;

    double contentY() const { return list->property("contentY").toDouble(); }
    void setContentY(double y) { list->setProperty("contentY", y); }
    // Whether the list comes to rest with item `index` at `alignment`.
    bool restsAt(int index, double alignment)
    {
        const double wanted = kItemHeight * index - alignment * kViewportHeight;
        return QTest::qWaitFor([&] { return !scroll.isAnimating() && std::abs(contentY() - wanted) < 1.5; }, 3000);
    }
    bool staysAt(double y)
    {
        QTest::qWait(120);
        return !scroll.isAnimating() && std::abs(contentY() - y) < 0.5;
    }
};

class BookReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open([](const QString& dbDir) { test::addProbeBooks(QDir(dbDir)); }));
    }

    ScreenContext& context() { return fixture_.context(); }
    test::TestApp& app() { return fixture_.app(); }
    WorkspaceProviders& workspace() { return app().providers().workspace; }
    Repo& repo() { return context().repo(); }

    // A reader made as QML makes it, its list given or not.
    std::unique_ptr<BookReaderScreenState> reader(int bookId, IndexScrollController* scroller = nullptr)
    {
        auto r = std::make_unique<BookReaderScreenState>();
        r->classBegin();
        r->setContext(&context());
        r->setBookId(bookId);
        r->setScroller(scroller);
        r->componentComplete();
        return r;
    }

    // A shown list for `r`, attached before the reader gets its controller.
    std::unique_ptr<ListUnderTest> show(BookReaderScreenState& r)
    {
        auto view = std::make_unique<ListUnderTest>();
        view->window.resize(400, int(kViewportHeight));
        QQmlComponent component(&engine_);
        component.setData(kListQml, QUrl());
        EXPECT_FALSE(component.isError()) << component.errorString().toStdString();
        view->list.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("screen"), QVariant::fromValue<QObject*>(&r)}})));
        view->list->setParentItem(view->window.contentItem());
        view->window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view->window));
        view->scroll.setView(view->list.get());
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->scroll.isAttached(); }, 3000));
        r.setScroller(&view->scroll);
        return view;
    }

    static QVariant role(BookItemList* list, int row, const char* name)
    {
        return list->data(list->index(row), list->roleNames().key(name));
    }

    test::FixtureApp fixture_;
    QQmlEngine engine_;
};

TEST(FlattenBook, ChaptersInOrderWithTheirSections)
{
    auto section = [](qint64 id) {
        Section s;
        s.id = id;
        s.content = QStringLiteral("x");
        return s;
    };
    const std::vector<Chapter> chapters = {{2, QStringLiteral("B")}, {1, QStringLiteral("A")}, {3, QStringLiteral("C")}};
    // Grouped by chapter id as the query gives them; chapter 9 is not the book's.
    const std::vector<Repo::ChapterSection> sections = {
        {1, section(10)}, {1, section(11)}, {2, section(20)}, {9, section(90)}};
    const std::vector<BookItem> items = flattenBook(chapters, sections);
    std::vector<std::pair<qint64, qint64>> shape; // (chapter id, section id or 0)
    for (const BookItem& item : items)
        shape.emplace_back(item.chapterId, item.section ? item.section->id : 0);
    EXPECT_EQ(shape, (std::vector<std::pair<qint64, qint64>>{{2, 0}, {2, 20}, {1, 0}, {1, 10}, {1, 11}, {3, 0}}));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].index, int(i));
        EXPECT_EQ(items[i].isLast, i + 1 == items.size());
    }
    EXPECT_TRUE(flattenBook({}, sections).empty());
}

TEST_F(BookReaderTest, ListsChaptersAndSectionsWithTheirContentsIndex)
{
    auto r = reader(probe::book);
    QAbstractItemModelTester itemTester(r->items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester tocTester(r->chapters(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(r->loaded());
    BookItemList* items = r->items();
    ASSERT_EQ(items->count(), probe::itemCount);
    QStringList kinds;
    for (int i = 0; i < 9; ++i)
        kinds.append(role(items, i, "kind").toString());
    EXPECT_EQ(kinds, (QStringList{"chapter", "section", "profile", "bilingual", "chapter", "section", "section",
                                  "profile", "chapter"}));
    for (int i = 0; i < items->count(); ++i)
        EXPECT_NE(role(items, i, "sectionId").toInt(), probe::looseSection);
    EXPECT_EQ(role(items, 0, "title").toString(), QStringLiteral("Erstes Kapitel"));
    EXPECT_TRUE(role(items, 0, "isFirst").toBool());
    EXPECT_FALSE(role(items, 4, "isFirst").toBool());
    EXPECT_TRUE(role(items, probe::itemCount - 1, "isLast").toBool());
    EXPECT_EQ(role(items, 3, "docKey").toString(), QStringLiteral("section:6003"));
    EXPECT_EQ(role(items, 3, "arabicDocKey").toString(), QStringLiteral("section:6003:ar"));
    EXPECT_EQ(role(items, 1, "heading").toString(), QStringLiteral("Vom Gebet"));
    // The malformed profile is a card without rows.
    EXPECT_EQ(role(items, 2, "profileRows").toList().size(), 3);
    EXPECT_TRUE(role(items, 7, "profileRows").toList().isEmpty());

    EXPECT_EQ(r->chapterHeaderIndex(probe::chapter1), 0);
    EXPECT_EQ(r->chapterHeaderIndex(probe::chapter2), 4);
    EXPECT_EQ(r->chapterHeaderIndex(probe::chapter3), 8);
    EXPECT_EQ(r->chapterHeaderIndex(611), std::nullopt);
    EXPECT_TRUE(r->showContents());
    BookChapterList* toc = r->chapters();
    ASSERT_EQ(toc->count(), 3);
    const int number = toc->roleNames().key("number");
    EXPECT_EQ(toc->data(toc->index(0), number).toString(), QStringLiteral("01"));
    EXPECT_EQ(toc->data(toc->index(2), number).toString(), QStringLiteral("03"));
    EXPECT_EQ(r->currentGroup(), probe::chapter1);
    EXPECT_EQ(r->currentChapterRow(), 0);
    EXPECT_EQ(r->badgeLetter(), QStringLiteral("·"));
    EXPECT_EQ(r->authorLine(), QStringLiteral("Verfasser P · Probequelle"));
    EXPECT_FALSE(r->isSample());

    struct Case {
        int book;
        int items;
        bool contents;
        int currentGroup;
        QString badge;
        QString authorLine;
    };
    for (const Case& c : {Case{probe::oneChapterBook, 2, false, 611, QString::fromUtf8("ك"),
                               QStringLiteral("Verfasser Q · Quelle")},
                          Case{probe::emptyBook, 0, false, -1, QStringLiteral("·"),
                               QStringLiteral("Verfasser R · gest. 1 · Quelle")},
                          Case{int(test::fixture::prayerBook), 6, true, int(test::fixture::chapterTwo),
                               QString::fromUtf8("ك"), QStringLiteral("Verfasser A · gest. 795 · fixture")}}) {
        SCOPED_TRACE(c.book);
        auto other = reader(c.book);
        EXPECT_EQ(other->itemCountForQml(), c.items);
        EXPECT_EQ(other->showContents(), c.contents);
        EXPECT_EQ(other->currentGroup(), c.currentGroup);
        EXPECT_EQ(other->badgeLetter(), c.badge);
        EXPECT_EQ(other->authorLine(), c.authorLine);
    }
    // A book the library lacks loads nothing.
    auto missing = reader(999);
    EXPECT_FALSE(missing->loaded());
    EXPECT_EQ(missing->itemCountForQml(), 0);
}

// Where a new reader starts: a request for its section in the cell (any
// number) beats the saved position; a request it cannot act on leaves the
// restore, unless it names a section missing from the list.
TEST_F(BookReaderTest, ARequestAtCreationBeatsTheSavedPosition)
{
    struct Case {
        const char* what;
        std::optional<int> saved;
        std::optional<BookScrollTarget> cell;
        int restsAt;           // item index, -1: the top without a jump
        double alignment;
        int currentGroup;
        int flash;
    };
    const std::vector<Case> cases = {
        {"saved 5", 5, std::nullopt, 5, 0.0, probe::chapter2, -1},
        {"saved 0 starts at the top", 0, std::nullopt, -1, 0, probe::chapter1, -1},
        {"saved beyond the list", 40, std::nullopt, -1, 0, probe::chapter1, -1},
        {"saved at the item count", probe::itemCount, std::nullopt, -1, 0, probe::chapter1, -1},
        {"a request for a section", 5, BookScrollTarget{probe::book, std::nullopt, probe::timesSection, 3}, 6,
         ReaderScreenBase::kJumpAlignment, probe::chapter2, probe::timesSection},
        {"a missing section suppresses the restore", 5,
         BookScrollTarget{probe::book, std::nullopt, probe::looseSection, 3}, -1, 0, probe::chapter1, -1},
        {"a request for another book", 5, BookScrollTarget{probe::oneChapterBook, std::nullopt, 6101, 3}, 5, 0.0,
         probe::chapter2, -1},
        {"a hadith id only", 5, BookScrollTarget{probe::book, 10, std::nullopt, 3}, 5, 0.0, probe::chapter2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.saved)
            context().userData().saveReadingPosition(QStringLiteral("book:60"), *c.saved);
        workspace().bookScrollTargetProvider.set(c.cell);
        auto r = reader(probe::book);
        EXPECT_EQ(r->currentGroup(), c.currentGroup);
        EXPECT_EQ(r->flashId(), c.flash);
        // The move waits for the list; the list is shown after the first frame.
        auto view = show(*r);
        if (c.restsAt < 0)
            EXPECT_TRUE(view->staysAt(0.0));
        else
            EXPECT_TRUE(view->restsAt(c.restsAt, c.alignment));
        r.reset();
        view.reset();
    }
}

// A request left in the cell by an earlier jump into the book is acted on
// again by a reader opened later, also after another reader handled it.
TEST_F(BookReaderTest, ARequestLeftInTheCellIsActedOnAgain)
{
    context().userData().saveReadingPosition(QStringLiteral("book:60"), 5);
    workspace().tabsProvider.openBook(probe::book, QStringLiteral("Das Probebuch"), false, std::nullopt,
                                      probe::timesSection);
    {
        auto first = reader(probe::book);
        auto view = show(*first);
        EXPECT_TRUE(view->restsAt(6, ReaderScreenBase::kJumpAlignment));
    }
    auto again = reader(probe::book);
    auto view = show(*again);
    EXPECT_TRUE(view->restsAt(6, ReaderScreenBase::kJumpAlignment));
    EXPECT_EQ(again->flashId(), probe::timesSection);
}

TEST_F(BookReaderTest, LiveRequestsPassTheFilter)
{
    auto r = reader(probe::book);
    auto view = show(*r);
    ASSERT_TRUE(view->staysAt(0.0));
    auto& cell = workspace().bookScrollTargetProvider;

    cell.request({probe::book, std::nullopt, probe::firstLongSection + 10, 0});
    EXPECT_TRUE(view->restsAt(19, ReaderScreenBase::kJumpAlignment));
    EXPECT_EQ(r->flashId(), probe::firstLongSection + 10);
    EXPECT_EQ(r->currentGroup(), probe::chapter3);
    const int handled = cell.get()->seq;

    struct Ignored {
        const char* what;
        BookScrollTarget value;
    };
    for (const Ignored& c : {Ignored{"the same seq", {probe::book, std::nullopt, probe::prayerSection, handled}},
                             Ignored{"another book", {probe::oneChapterBook, std::nullopt, probe::prayerSection, handled + 1}},
                             Ignored{"a hadith id only", {probe::book, 10, std::nullopt, handled + 2}}}) {
        SCOPED_TRACE(c.what);
        const double y = view->contentY();
        cell.set(c.value);
        EXPECT_TRUE(view->staysAt(y));
        EXPECT_EQ(r->flashId(), probe::firstLongSection + 10);
    }
    // The hadith-only request's number was not recorded: a section request
    // carrying it is acted on.
    cell.set(BookScrollTarget{probe::book, std::nullopt, probe::prayerSection, handled + 2});
    EXPECT_TRUE(view->restsAt(1, ReaderScreenBase::kJumpAlignment));
    EXPECT_EQ(r->flashId(), probe::prayerSection);

    // The same section twice in a row moves and flashes twice.
    view->scroll.jumpTo(20, 0);
    ASSERT_TRUE(view->restsAt(20, 0));
    cell.request({probe::book, std::nullopt, probe::prayerSection, 0});
    EXPECT_TRUE(view->restsAt(1, ReaderScreenBase::kJumpAlignment));
    view->scroll.jumpTo(20, 0);
    ASSERT_TRUE(view->restsAt(20, 0));
    cell.request({probe::book, std::nullopt, probe::prayerSection, 0});
    EXPECT_TRUE(view->restsAt(1, ReaderScreenBase::kJumpAlignment));

    // The flash ends by itself after 2400 ms.
    EXPECT_EQ(r->flashId(), probe::prayerSection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return r->flashId() == -1; }, 3500));
}

// Scrolling without a pause writes the position once per 1200 ms with the
// item then at the top; a reader that goes writes a pending position at once.
TEST_F(BookReaderTest, ThrottledPositionAndTheFlushOnClose)
{
    auto r = reader(probe::book);
    auto view = show(*r);
    const QString key = QStringLiteral("book:60");
    // Opening saves the top item 1200 ms later, without a scroll.
    EXPECT_TRUE(r->isSavePending());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r->isSavePending(); }, 2000));
    EXPECT_EQ(repo().readingPosition(key), 0);

    std::vector<std::pair<int, int>> writes; // (saved, top then)
    std::optional<int> last = repo().readingPosition(key);
    QElapsedTimer clock;
    clock.start();
    double y = 0;
    while (clock.elapsed() < 2900) {
        y += 4;
        view->setContentY(y);
        QTest::qWait(20);
        const std::optional<int> now = repo().readingPosition(key);
        if (now != last) {
            writes.emplace_back(now.value_or(-1), r->topIndex());
            last = now;
        }
    }
    ASSERT_EQ(writes.size(), 2u);
    for (const auto& [saved, top] : writes)
        EXPECT_LE(std::abs(saved - top), 1);
    EXPECT_LT(writes[0].first, writes[1].first);

    // Pending when the reader goes: written at once, with the current top.
    view->setContentY(y + 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r->isSavePending(); }, 500));
    const int top = r->topIndex();
    r.reset();
    EXPECT_EQ(repo().readingPosition(key), top);
}

// The top of a report: items whose trailing edge lies 2 % or less below the
// view's top never count; the chapter of the top item is marked.
TEST_F(BookReaderTest, TheTopItemMarksItsChapter)
{
    auto r = reader(probe::book);
    r->onVisibleItems({{3, -0.98, 0.02}, {4, 0.02, 0.35}, {5, 0.35, 0.7}});
    EXPECT_EQ(r->topIndex(), 4);
    EXPECT_EQ(r->currentGroup(), probe::chapter2);
    EXPECT_EQ(r->currentChapterRow(), 1);
    r->onVisibleItems({{8, -0.5, 0.2}, {9, 0.2, 0.6}});
    EXPECT_EQ(r->topIndex(), 8);
    EXPECT_EQ(r->currentGroup(), probe::chapter3);
    // An empty report changes nothing.
    r->onVisibleItems({});
    EXPECT_EQ(r->topIndex(), 8);
}

TEST_F(BookReaderTest, SearchInTheBookWalksItsMatches)
{
    auto r = reader(probe::book);
    auto view = show(*r);
    // Content and heading in any case; the section without a chapter is not listed.
    r->runSearch(QStringLiteral("  gebet "));
    EXPECT_EQ(r->searchWalk().matches(), (QList<int>{1, 5, 6}));
    EXPECT_EQ(r->matchPosition(), 1);
    EXPECT_EQ(r->flashId(), probe::prayerSection);
    EXPECT_TRUE(view->restsAt(1, ReaderScreenBase::kJumpAlignment));

    std::vector<std::pair<int, int>> steps; // (position, flashing section)
    for (int k = 0; k < 3; ++k) {
        r->nextMatch();
        steps.emplace_back(r->matchPosition(), r->flashId());
    }
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{
                         {2, probe::afterPrayerSection}, {3, probe::timesSection}, {1, probe::prayerSection}}));
    r->previousMatch();
    EXPECT_EQ(r->matchPosition(), 3);
    EXPECT_EQ(r->matchCount(), 3);

    struct Case {
        const char* what;
        QString text;
        QList<int> matches;
    };
    const std::vector<Case> cases = {
        {"Arabic as typed", QString::fromUtf8(" صلاة "), {3}},
        // Vowel marks and tatweel of the query are not letters to look for.
        {"Arabic with vowel marks", QString::fromUtf8("صَلاةِ"), {3}},
        {"Arabic with tatweel", QString::fromUtf8("صـلاة"), {3}},
        {"the raw text of a profile", QStringLiteral("abu bakr"), {2}},
        {"chapter titles are not searched", QStringLiteral("Kapitel"), {}},
        {"blanks only", QStringLiteral("   "), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->runSearch(c.text);
        EXPECT_EQ(r->searchWalk().matches(), c.matches);
        EXPECT_EQ(r->matchPosition(), c.matches.isEmpty() ? 0 : 1);
    }
    // Clearing and a search without matches leave the list where it is.
    r->runSearch(QStringLiteral("Fortlaufender Text Nummer 20,"));
    ASSERT_TRUE(view->restsAt(28, ReaderScreenBase::kJumpAlignment));
    const double y = view->contentY();
    r->runSearch(QString());
    EXPECT_EQ(r->matchCount(), 0);
    EXPECT_TRUE(view->staysAt(y));
    r->runSearch(QStringLiteral("nirgends"));
    EXPECT_EQ(r->matchCount(), 0);
    r->nextMatch();
    EXPECT_TRUE(view->staysAt(y));
}

TEST_F(BookReaderTest, AChapterJumpEndsTheFlash)
{
    auto r = reader(probe::book);
    // Not attached: the contents do nothing.
    r->goToChapter(probe::chapter3);
    EXPECT_EQ(r->currentGroup(), probe::chapter1);

    auto view = show(*r);
    r->goToSection(probe::timesSection);
    ASSERT_TRUE(view->restsAt(6, ReaderScreenBase::kJumpAlignment));
    EXPECT_EQ(r->flashId(), probe::timesSection);
    r->goToChapter(probe::chapter3);
    EXPECT_EQ(r->flashId(), -1);
    // The items passed on the way mark their chapters; the header's at the end.
    EXPECT_TRUE(view->restsAt(8, 0.0));
    EXPECT_EQ(r->currentGroup(), probe::chapter3);
    // An unknown chapter and section do nothing at all.
    r->goToChapter(611);
    r->goToSection(probe::looseSection);
    EXPECT_TRUE(view->staysAt(view->contentY()));
    EXPECT_EQ(r->flashId(), -1);
}

TEST_F(BookReaderTest, TextSizesFollowTheFontScale)
{
    auto german = reader(probe::book);
    auto arabic = reader(probe::oneChapterBook);
    app().providers().quran.fontScaleProvider.set(1.2);
    EXPECT_DOUBLE_EQ(german->contentSize(), 15.5 * 1.2);
    EXPECT_NEAR(german->contentSize(), 18.6, 1e-9);
    EXPECT_NEAR(german->headingSize(), 21.6, 1e-9);
    EXPECT_NEAR(german->bilingualArabicSize(), 25.2, 1e-9);
    EXPECT_NEAR(german->translationSize(), 18.0, 1e-9);
    EXPECT_NEAR(arabic->contentSize(), 22.8, 1e-9);
    EXPECT_NEAR(arabic->headingSize(), 25.2, 1e-9);
}

} // namespace
} // namespace kalimor
