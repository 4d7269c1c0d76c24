// The book reader's view in an offscreen window: the Sira of the shipped
// library with its table of contents, a bilingual section of a shipped
// book, and (on the fixture library, as the shipped one has none) a profile
// card and a flashing section, each in the light and the dark theme. The
// pictures are kept in the build tree's renders/library/ for a person to
// look at.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/data/repo.h"
#include "app/features/library/readers/book_reader.h"
#include "app/state/providers.h"
#include "app/state/user_data.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"
#include "tests/features/library/readers/book_fixture.h"
#include "tests/features/library/readers/reader_header_checks.h"
#include "tests/support/content_views.h"
#include "tests/support/render.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

const QSize kSize(1400, 900);

class BookReaderViewTest : public ::testing::Test {
protected:
    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/library"); }

    void SetUp() override { QDir().mkpath(renderDir()); }
    void TearDown() override
    {
        view_.reset();
        shipped_.reset();
        fixture_.close();
    }

    // The fixture library with the probe books, its databases open.
    void openFixture()
    {
        registerFonts(defaultAssetsDir() + QStringLiteral("/fonts"));
        ASSERT_TRUE(fixture_.open([](const QString& dbDir) { test::addProbeBooks(QDir(dbDir)); }));
    }

    // Built hidden (`visible` off) as the tab area builds the screens of the
    // tabs behind the active one.
    void open(int bookId, const QString& theme, bool visible = true, QSize size = kSize)
    {
        app().theme().setAppTheme(theme);
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Library/readers/BookReaderScreen.qml"),
                               {{QStringLiteral("bookId"), bookId}, {QStringLiteral("visible"), visible}}, size,
                               app().theme().roles().surface, &error))
            << error.toStdString();
        settle();
    }

    void settle() { QTest::qWait(400); }

    BookReaderScreenState* reader() const
    {
        return qobject_cast<BookReaderScreenState*>(view_.item()->property("screenState").value<QObject*>());
    }

    void save(const QString& name)
    {
        const QImage image = view_.window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_FALSE(test::isFlat(image));
        EXPECT_TRUE(image.save(renderDir() + u'/' + name + QStringLiteral(".png")));
    }

    // The root in use: over the shipped content, else over the fixture.
    test::TestApp& app() { return shipped_ ? *shipped_ : fixture_.app(); }

    std::unique_ptr<test::TestApp> shipped_;
    test::FixtureApp fixture_;
    test::ShownView view_;
};

TEST_F(BookReaderViewTest, TheSiraWithItsContents)
{
    if (!test::hasShippedContent(QStringLiteral("library.db")))
        GTEST_SKIP() << "the content is not built";
    shipped_ = test::openShippedContent();
    ASSERT_NE(shipped_, nullptr);
    const std::optional<Book> sira = app().root().screenContext().repo().bookBySlug(QStringLiteral("sira-ibn-hisham"));
    if (!sira)
        GTEST_SKIP() << "the shipped library has no Sira";
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        SCOPED_TRACE(theme.toStdString());
        open(int(sira->id), theme);
        ASSERT_TRUE(reader()->loaded());
        EXPECT_GT(reader()->chapters()->count(), 1);
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("bookContents")).size(), 1);
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("contentsEntry")).isEmpty());
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("chapterTitle")).isEmpty());
        save(QStringLiteral("sira-") + theme);
        // A later chapter from the contents: its entry becomes current.
        reader()->goToChapter(int(reader()->chapters()->records().at(5).chapterId));
        QTest::qWait(700);
        EXPECT_EQ(reader()->currentChapterRow(), 5);
        save(QStringLiteral("sira-chapter6-") + theme);
    }
}

// The header of the Sira in a split column of 560, at the default window
// and in a wide one: the title stays clear of "A− 100% A+" and keeps its
// text while anything else can give way, every control stays inside the
// column, and in the column the overflow menu holds the font size and the
// pens, which act.
TEST_F(BookReaderViewTest, TheHeaderGivesWayToItsTitle)
{
    if (!test::hasShippedContent(QStringLiteral("library.db")))
        GTEST_SKIP() << "the content is not built";
    shipped_ = test::openShippedContent();
    ASSERT_NE(shipped_, nullptr);
    const std::optional<Book> sira = app().root().screenContext().repo().bookBySlug(QStringLiteral("sira-ibn-hisham"));
    if (!sira)
        GTEST_SKIP() << "the shipped library has no Sira";
    for (const int width : {560, 894, 1512}) {
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            SCOPED_TRACE(std::to_string(width) + " " + theme.toStdString());
            open(int(sira->id), theme, true, QSize(width, 700));
            test::expectHeaderFits(view_.window(), view_.item(), QStringLiteral("bookHeader"),
                                   QStringLiteral("bookTitle"), QStringLiteral("bookSearchField"));
            save(QStringLiteral("header-%1-").arg(width) + theme);
            if (width == 560) {
                test::expectOverflowHoldsTools(view_.window(), view_.item(), QStringLiteral("bookHeader"),
                                               app().providers());
                test::clickAt(view_.window(), test::shownItems(view_.item(), QStringLiteral("headerOverflow")).at(0));
                save(QStringLiteral("header-560-menu-") + theme);
            }
            view_.reset();
        }
    }
}

// The place in the Sira outlives the program: the reader that goes saves
// its top item, and the next start opens the book there.
TEST_F(BookReaderViewTest, TheSiraKeepsItsPlaceAcrossARestart)
{
    if (!test::hasShippedContent(QStringLiteral("library.db")))
        GTEST_SKIP() << "the content is not built";
    QTemporaryDir support;
    ASSERT_TRUE(support.isValid());
    test::TestAppOptions options;
    options.supportDir = support.path();
    shipped_ = test::openShippedContent(options);
    ASSERT_NE(shipped_, nullptr);
    const std::optional<Book> sira = app().root().screenContext().repo().bookBySlug(QStringLiteral("sira-ibn-hisham"));
    if (!sira)
        GTEST_SKIP() << "the shipped library has no Sira";
    open(int(sira->id), QStringLiteral("light"));
    ASSERT_TRUE(reader()->loaded());
    reader()->goToChapter(int(reader()->chapters()->records().at(40).chapterId));
    QTest::qWait(700);
    const int top = reader()->topIndex();
    ASSERT_GT(top, 0);
    EXPECT_EQ(reader()->currentChapterRow(), 40);
    // Closed before its throttle fired: the pending position is written now.
    view_.reset();
    shipped_.reset();

    shipped_ = test::openShippedContent(options);
    ASSERT_NE(shipped_, nullptr);
    open(int(sira->id), QStringLiteral("light"));
    ASSERT_TRUE(reader()->loaded());
    EXPECT_EQ(reader()->topIndex(), top);
    EXPECT_EQ(reader()->currentChapterRow(), 40);
    save(QStringLiteral("sira-after-restart"));
}

TEST_F(BookReaderViewTest, ABilingualSectionOfTheShippedLibrary)
{
    if (!test::hasShippedContent(QStringLiteral("library.db")))
        GTEST_SKIP() << "the content is not built";
    shipped_ = test::openShippedContent();
    ASSERT_NE(shipped_, nullptr);
    Repo& repo = app().root().screenContext().repo();
    std::optional<std::pair<Book, qint64>> found;
    for (const Book& b : repo.books()) {
        if (b.isHadithCollection() || b.category == QLatin1String("encyclopedia"))
            continue;
        for (const Repo::ChapterSection& cs : repo.bookSections(b.id)) {
            if (cs.section.isBilingual() && cs.section.anchorKind != QLatin1String("profile")) {
                found = std::make_pair(b, cs.section.id);
                break;
            }
        }
        if (found)
            break;
    }
    if (!found)
        GTEST_SKIP() << "no bilingual book is shipped";
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        SCOPED_TRACE(theme.toStdString());
        open(int(found->first.id), theme);
        reader()->goToSection(int(found->second), false);
        settle();
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("bilingualArabic")).isEmpty());
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("bilingualTranslation")).isEmpty());
        save(QStringLiteral("bilingual-") + theme);
    }
}

TEST_F(BookReaderViewTest, AProfileCardAndAFlashingSection)
{
    ASSERT_NO_FATAL_FAILURE(openFixture());

    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        SCOPED_TRACE(theme.toStdString());
        open(test::probe::book, theme);
        const QList<QQuickItem*> cards = test::shownItems(view_.item(), QStringLiteral("profileCard"));
        ASSERT_EQ(cards.size(), 2);
        // Three rows, rules under the first two; the malformed card has none.
        EXPECT_EQ(test::shownItems(cards[0], QStringLiteral("profileLabel")).size(), 3);
        EXPECT_EQ(test::shownItems(cards[0], QStringLiteral("profileRule")).size(), 2);
        EXPECT_TRUE(test::shownItems(cards[1], QStringLiteral("profileLabel")).isEmpty());
        EXPECT_EQ(test::shownItems(cards[0], QStringLiteral("profileTitle")).first()->property("text").toString(),
                  QStringLiteral("STECKBRIEF"));
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("chapterOrnament")).size(), 2);
        save(QStringLiteral("profile-") + theme);

        reader()->goToSection(test::probe::timesSection, false);
        QTest::qWait(200);
        save(QStringLiteral("flash-") + theme);
    }
}

// The stored place is the user's. A reader that opens at it, or that is
// built behind another tab (as a restart or a new sign-in restores the
// workspace) and waits there, shown later or never, leaves it as it was, also
// across several turns of the save throttle; only a scroll moves it.
TEST_F(BookReaderViewTest, OpeningKeepsTheStoredPlaceUntilTheUserScrolls)
{
    ASSERT_NO_FATAL_FAILURE(openFixture());
    Repo& repo = app().root().screenContext().repo();
    const QString key = readingPositionKey(test::probe::book);
    constexpr int stored = 9;
    struct Case {
        const char* what;
        bool hidden;     // built behind another tab
        bool shownLater; // and then brought to the front
    };
    for (const Case& c : std::vector<Case>{{"shown at once", false, false},
                                           {"behind another tab, then shown", true, true},
                                           {"behind another tab, closed unseen", true, false}}) {
        SCOPED_TRACE(c.what);
        app().root().screenContext().userData().saveReadingPosition(key, stored);
        open(test::probe::book, QStringLiteral("light"), !c.hidden);
        BookReaderScreenState* r = reader();
        ASSERT_NE(r, nullptr);
        QTest::qWait(2 * PositionThrottle::kIntervalMs + 300);
        EXPECT_EQ(repo.readingPosition(key), stored);
        if (c.hidden && !c.shownLater) {
            view_.reset();
            EXPECT_EQ(repo.readingPosition(key), stored);
            continue;
        }
        if (c.hidden)
            view_.item()->setVisible(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return r->topIndex() == stored; }, 3000));
        EXPECT_EQ(r->currentGroup(), test::probe::chapter3);
        QTest::qWait(PositionThrottle::kIntervalMs + 300);
        EXPECT_EQ(repo.readingPosition(key), stored);

        // A scroll of half a screen down is saved, with the item then at the top.
        QQuickItem* list = test::findItem(view_.item(), QStringLiteral("bookList"));
        ASSERT_NE(list, nullptr);
        list->setProperty("contentY", list->property("contentY").toDouble() + list->height() / 2);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return r->topIndex() > stored && repo.readingPosition(key) == r->topIndex(); },
            2 * PositionThrottle::kIntervalMs + 500));
        view_.reset();
    }
}

} // namespace
} // namespace kalimor
