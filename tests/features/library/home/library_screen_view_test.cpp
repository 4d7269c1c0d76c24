// The library home's view on the shipped content, with a verse bookmark and
// a book read: rendered at 1512 and 1000 pixels wide, in light and dark, at
// the top and scrolled to the shelves, under renders/library/ for a person
// to look at; the bookmark shelf going when its last card is removed; and a
// click on a cover and on the root-analysis button opening their tabs; and
// the shell's first tab showing the home, whose continue shelf takes up a
// book read in a tab closed since.
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/repo.h"
#include "app/features/library/home/library_screen.h"
#include "app/state/providers.h"
#include "app/state/user_data.h"
#include "app/theme/theme.h"
#include "tests/support/content_views.h"

namespace kalimor {
namespace {

// The macro and "/library" are joined by the preprocessor, so KALIMOR_RENDER_DIR has to expand to
// a string literal.
QString renderDir()
{
    return QStringLiteral(KALIMOR_RENDER_DIR "/library");
}

// Shows the real QML on the shipped databases. SetUp prepares what the user has stored, open()
// builds the view over it, and the tests then act through the window or through the screen's state
// object.
class LibraryHomeViewTest : public ::testing::Test {
protected:
    // The bookmarks, the position and the surah are stored before a view exists, so the home finds
    // them on its first reading. When the content is not built the test is skipped, and TearDown
    // then runs on empty pointers.
    void SetUp() override
    {
        if (!test::hasShippedContent(QStringLiteral("library.db")))
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
        Providers& p = app_->providers();
        // 18:10 is stored after 2:255 and is therefore the first card, on which the click test
        // relies.
        p.userData.toggleAyahBookmark(2, 255, QStringLiteral("Die Kuh 2:255"));
        p.userData.toggleAyahBookmark(18, 10, std::nullopt);
        // The book is found by its title, since its id depends on the shipped content. Without it
        // no position would be saved and the continue shelf would stay empty.
        for (const Book& b : repo().books()) {
            if (b.title == QStringLiteral("Sahih al-Bukhari"))
                p.userData.saveReadingPosition(QStringLiteral("book:") + QString::number(b.id), 12);
        }
        // The surah the Quran card leads to; ClicksOpenTheirTabs expects 18 as its scroll target.
        p.quran.currentSurahProvider.set(18);
    }
    // The view's items work on the app's providers and theme, so the view goes first.
    void TearDown() override
    {
        view_.reset();
        app_.reset();
    }

    Repo& repo() { return app_->root().screenContext().repo(); }

    // May be called repeatedly in a test: the old view is dropped and a new one starts at the top.
    // The theme is set first because the background colour is read from it. The function returns
    // void, as the ASSERT macros require.
    void open(const QString& theme, QSize size)
    {
        app_->theme().setAppTheme(theme);
        view_.reset();
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Library/home/LibraryScreen.qml"), {{"tabId", QStringLiteral("home")}},
                               size, app_->theme().colors().background, &error))
            << error.toStdString();
        // The state object belongs to the shown QML item, so the clock can be fixed only after
        // show(). 1 January 2025, 9:30, gives "Guten Morgen" and verse 94:8.
        state()->setClock([] { return QDateTime(QDate(2025, 1, 1), QTime(9, 30)); });
        QTest::qWait(500);
    }

    // Gives nullptr when the property does not hold this type. The object belongs to the current
    // view, so fetch it again after open().
    LibraryScreenState* state() const
    {
        return qvariant_cast<LibraryScreenState*>(view_.item()->property("screenState"));
    }

    QQuickItem* named(const QString& name) const { return test::findItem(view_.item(), name); }

    // Creates the folder with its missing parents and writes a PNG. The test checks that there is
    // a picture and that it can be saved; how it looks is left to a person.
    void save(const QString& name)
    {
        QDir().mkpath(renderDir());
        const QImage image = view_.window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(renderDir() + u'/' + name + QStringLiteral(".png")));
    }

    // Sets the position directly, without a wheel or a drag, then waits so that the page has
    // settled before a picture or a click.
    void scrollTo(double y)
    {
        QQuickItem* page = named(QStringLiteral("libraryPage"));
        ASSERT_NE(page, nullptr);
        page->setProperty("contentY", y);
        QTest::qWait(300);
    }

    // Sends a real mouse click to the window at the item's centre, so whatever lies on top there
    // receives it. The null check is here so that callers can pass the result of named() straight
    // in.
    void click(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(view_.window(), Qt::LeftButton, {}, at);
        QTest::qWait(100);
    }

    std::unique_ptr<test::TestApp> app_;
    test::ShownView view_;
};

TEST_F(LibraryHomeViewTest, RendersAtBothWidthsInLightAndDark)
{
    // Two widths, two themes and three scroll positions give 12 pictures, with names such as
    // "home-1512-light".
    for (const QSize size : {QSize(1512, 982), QSize(1000, 982)}) {
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            open(theme, size);
            LibraryScreenState* home = state();
            ASSERT_NE(home, nullptr);
            EXPECT_EQ(home->greeting(), QStringLiteral("Guten Morgen"));
            EXPECT_EQ(home->dailySurah(), 94);
            EXPECT_FALSE(home->dailyArabic().isEmpty());
            EXPECT_EQ(home->bookmarks()->count(), 2);
            EXPECT_EQ(home->continueBooks()->count(), 1);
            // The shelves depend on the shipped content, so a lower bound is checked and not an
            // exact number.
            EXPECT_GT(home->shelves()->count(), 3);
            QQuickItem* bookmarks = named(QStringLiteral("bookmarkShelf"));
            ASSERT_NE(bookmarks, nullptr);
            EXPECT_TRUE(bookmarks->isVisible());
            QQuickItem* cont = named(QStringLiteral("continueShelf"));
            ASSERT_NE(cont, nullptr);
            EXPECT_TRUE(cont->isVisible());
            const QString tag = QString::number(size.width()) + u'-' + theme;
            save(QStringLiteral("home-") + tag);
            scrollTo(760);
            save(QStringLiteral("home-shelves-") + tag);
            scrollTo(1600);
            save(QStringLiteral("home-shelves-lower-") + tag);
        }
    }
}

TEST_F(LibraryHomeViewTest, RemovingTheLastBookmarkHidesItsShelf)
{
    open(QStringLiteral("light"), QSize(1000, 982));
    QQuickItem* shelf = named(QStringLiteral("bookmarkShelf"));
    ASSERT_NE(shelf, nullptr);
    // With one bookmark left the shelf must still be there; it is the second removal that hides
    // it.
    state()->removeBookmark(2, 255);
    QTest::qWait(50);
    EXPECT_TRUE(shelf->isVisible());
    QQuickItem* next = named(QStringLiteral("continueShelf"));
    ASSERT_NE(next, nullptr);
    // Measured after the first removal, so the difference comes from the last one alone. The next
    // shelf has to rise by more than the hidden shelf's height, which means that the gap between
    // the two has gone as well.
    const double below = next->y();
    state()->removeBookmark(18, 10);
    QTest::qWait(50);
    EXPECT_FALSE(shelf->isVisible());
    EXPECT_LT(next->y(), below - shelf->height()) << "a hidden shelf takes no space";
}

TEST_F(LibraryHomeViewTest, ClicksOpenTheirTabs)
{
    open(QStringLiteral("light"), QSize(1512, 982));
    const TabsNotifier& tabs = app_->providers().workspace.tabsProvider;

    click(named(QStringLiteral("rootAnalysisButton")));
    EXPECT_EQ(tabs.get().active().kind, TabKind::roots) << "the button opens its tab and not the card's";

    // The view holds the home screen alone, without the shell, so it stays in place when another
    // tab becomes active and can be clicked again at once.
    click(named(QStringLiteral("quranHero")));
    EXPECT_EQ(tabs.get().active().kind, TabKind::quran);
    EXPECT_EQ(app_->providers().quran.quranScrollTargetProvider.get()->surah, 18);

    // The first shelf is the tafsir shelf, its first cover a commentary.
    scrollTo(760);
    QQuickItem* cover = named(QStringLiteral("bookCover"));
    click(cover);
    EXPECT_EQ(tabs.get().active().kind, TabKind::tafsir);
    EXPECT_EQ(tabs.get().active().surah, 1);
    const qsizetype count = tabs.get().tabs.size();
    // Back to the home first, so that the second click has to switch tabs; otherwise the
    // commentary's tab would be active already and the check would prove nothing.
    app_->providers().workspace.tabsProvider.activate(QStringLiteral("home"));
    click(cover);
    EXPECT_EQ(tabs.get().tabs.size(), count) << "the second click activates the same tab";
    EXPECT_EQ(tabs.get().active().kind, TabKind::tafsir);
}

// A pointer resting near a cover's lower edge keeps it raised: the cover
// rises away from the pointer, and must not fall back and rise again.
TEST_F(LibraryHomeViewTest, ACoverStaysRaisedUnderAPointerNearItsLowerEdge)
{
    open(QStringLiteral("light"), QSize(1512, 982));
    scrollTo(760);
    QQuickItem* column = named(QStringLiteral("bookCover"));
    ASSERT_NE(column, nullptr);
    // The named item is the column inside the cover; "hovered" and "lift" are properties of its
    // parent.
    QQuickItem* cover = column->parentItem();
    ASSERT_NE(cover, nullptr);
    // Three pixels above the lower edge, worked out once while the cover is at rest. Mapping the
    // point again later would follow the raised cover and miss the case being tested.
    const QPointF nearBottom = column->mapToScene(QPointF(column->width() / 2, column->height() - 3));
    QTest::mouseMove(view_.window(), nearBottom.toPoint());
    QTest::qWait(500);
    EXPECT_TRUE(cover->property("hovered").toBool());
    QList<bool> seen;
    for (int i = 0; i < 10; ++i) {
        // The pointer shifts by one pixel back and forth, so that each step is a real movement and
        // hovering is judged anew. Ten samples 40 ms apart would catch a cover that falls and
        // rises again.
        QTest::mouseMove(view_.window(), nearBottom.toPoint() + QPoint(i % 2, 0));
        QTest::qWait(40);
        seen.append(cover->property("hovered").toBool());
    }
    EXPECT_FALSE(seen.contains(false)) << "the cover lost the pointer while it rose";
    EXPECT_NEAR(cover->property("lift").toDouble(), 1.0, 0.01);
}

// The verse of the day's buttons, a bookmark card, its close button and a
// continue card, each clicked where a person would click it.
TEST_F(LibraryHomeViewTest, TheCardsAndButtonsDoWhatTheySay)
{
    open(QStringLiteral("light"), QSize(1512, 982));
    WorkspaceProviders& ws = app_->providers().workspace;
    // Counts the stored bookmarks and not the cards, so the removal is checked in the database.
    const auto bookmarks = [&] { return repo().ayahBookmarks().size(); };

    // 1 January 2025: 94:8.
    QGuiApplication::clipboard()->clear();
    click(named(QStringLiteral("dailyShareButton")));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty()) << "the verse is copied";
    click(named(QStringLiteral("dailyOpenButton")));
    EXPECT_EQ(ws.tabsProvider.get().active().kind, TabKind::quran);
    EXPECT_EQ(ws.contextAyahProvider.get(), (VerseRef{94, 8}));

    ws.tabsProvider.activate(QStringLiteral("home"));
    QTest::qWait(200);
    // The newest bookmark first: 18:10.
    click(named(QStringLiteral("bookmarkCard")));
    EXPECT_EQ(ws.tabsProvider.get().active().kind, TabKind::quran);
    EXPECT_EQ(ws.contextAyahProvider.get(), (VerseRef{18, 10}));

    ws.tabsProvider.activate(QStringLiteral("home"));
    QTest::qWait(200);
    const std::size_t before = bookmarks();
    QQuickItem* card = named(QStringLiteral("bookmarkCard"));
    ASSERT_NE(card, nullptr);
    // The pointer rests on the card before it goes to the close button, as a person's would, and
    // the wait gives the card time to react to it.
    QTest::mouseMove(view_.window(), card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint());
    QTest::qWait(250);
    click(named(QStringLiteral("removeBookmarkButton")));
    EXPECT_EQ(bookmarks(), before - 1);
    EXPECT_EQ(ws.tabsProvider.get().active().id, QStringLiteral("home")) << "removing opens nothing";

    // The one card here is the book saved in SetUp, a hadith collection, hence the kind of tab.
    click(named(QStringLiteral("continueCard")));
    EXPECT_EQ(ws.tabsProvider.get().active().kind, TabKind::hadith);
}

TEST_F(LibraryHomeViewTest, AWheelOverAShelfScrollsThePage)
{
    open(QStringLiteral("light"), QSize(1000, 982));
    scrollTo(700);
    QQuickItem* page = named(QStringLiteral("libraryPage"));
    QQuickItem* row = named(QStringLiteral("coverRow"));
    ASSERT_NE(row, nullptr);
    const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    const double before = page->property("contentY").toDouble();
    // An angle of -360 is three wheel notches of 120 towards the user, which moves the page down
    // and raises contentY. It is sent to the window at the middle of a cover row, so the row gets
    // the event first and has to let the page have it.
    QWheelEvent wheel(at, view_.window()->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view_.window(), &wheel);
    QTest::qWait(400);
    EXPECT_GT(page->property("contentY").toDouble(), before);
}

TEST_F(LibraryHomeViewTest, TheShellsFirstTabIsTheHomeAndItTakesUpWhatWasReadMeanwhile)
{
    app_->theme().setAppTheme(QStringLiteral("light"));
    QString error;
    // Shows the whole shell and not the single screen, so open() is not used and the clock stays
    // the real one; nothing that depends on the date is checked here.
    ASSERT_TRUE(view_.show(QStringLiteral("Shell/workspace/AppShell.qml"), {}, QSize(1512, 982),
                           app_->theme().colors().background, &error))
        << error.toStdString();
    WorkspaceProviders& workspace = app_->providers().workspace;
    ASSERT_EQ(workspace.tabsProvider.get().tabs.first().id, QStringLiteral("home"));
    QQuickItem* content = nullptr;
    // The content of a tab may appear some time after the shell, so it is looked for repeatedly,
    // for up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (content = named(QStringLiteral("tabContent:home"))) != nullptr; }, 5000));
    EXPECT_EQ(content->property("screen").toString(), QStringLiteral("library"));
    auto* screen = content->property("screenItem").value<QQuickItem*>();
    ASSERT_NE(screen, nullptr);
    auto* home = qvariant_cast<LibraryScreenState*>(screen->property("screenState"));
    ASSERT_NE(home, nullptr);
    QTest::qWait(400);
    save(QStringLiteral("shell-home-1512-light"));
    ASSERT_EQ(home->continueBooks()->count(), 1);

    // A book read in a tab of its own, which is then closed: the home shows again.
    std::optional<Book> read;
    for (const Book& b : repo().books()) {
        if (b.title == QStringLiteral("Sahih Muslim"))
            read = b;
    }
    ASSERT_TRUE(read);
    workspace.tabsProvider.openBook(int(read->id), read->title, true);
    // The opened book's tab is the active one now; its id is kept because it is needed to close
    // that tab.
    const QString bookTab = workspace.tabsProvider.get().activeId;
    QTest::qWait(200);
    app_->providers().userData.saveReadingPosition(QStringLiteral("book:") + QString::number(read->id), 3);
    // The position is stored, but the home is hidden and still shows its old single card.
    EXPECT_EQ(home->continueBooks()->count(), 1);
    workspace.tabsProvider.close(bookTab);
    ASSERT_EQ(workspace.tabsProvider.get().activeId, QStringLiteral("home"));
    // Closing the book's tab brings the home to the front, and that return makes it read again.
    // The wait polls because the reading need not be finished when close() returns. The book just
    // read then stands before the one from SetUp.
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->continueBooks()->count() == 2; }, 3000));
    EXPECT_EQ(home->continueBooks()->records().first().id, read->id);
}

} // namespace
} // namespace kalimor
