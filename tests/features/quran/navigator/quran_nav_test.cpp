// The Quran navigator over the fixture databases: a page number jumps only
// when it is one, an empty page table still offers 604 pages that all land
// on 1:1, every jump is written before the panel is told to close, the
// history puts a revisited verse on top, surahs outside the list get a
// plain title, and the verse tab follows the reader's surah until one is
// picked. Through the view: the page field keeps only digits (typed or
// pasted), Enter submits, and removing the last bookmark shows the empty
// block at once.
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/db.h"
#include "app/data/repo.h"
#include "app/features/quran/navigator/quran_nav.h"
#include "app/state/providers.h"
#include "app/state/user_data.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/content_views.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(QuranNavInput, DigitsOnlyKeepsTheDigitsInOrder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12a3", "123"},   {"", ""},     {"abc", ""},      {" 0 0 7 ", "007"},
        {"-5", "5"},       {"4.2", "42"}, {"١٢", ""},       {"6\n0\t4", "604"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(QuranNavState::digitsOnly(s(in)), s(out)) << in;
}

TEST(QuranNavInput, APageIsTrimmedDigitsOnly)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"007", 7},          {" 42 ", 42},          {"0", 0},            {"605", 605},
        {"", std::nullopt},  {"   ", std::nullopt}, {"4 2", std::nullopt}, {"+5", std::nullopt},
        {"-1", std::nullopt}, {"12a", std::nullopt}, {"٣", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(QuranNavState::parsePage(s(in)), out) << in;
}

class QuranNavTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // Builds the fixtures, lets `prepare` change them, and opens them.
    void start(const std::function<void(const QString& dbDir)>& prepare = {})
    {
        ASSERT_TRUE(fixture_.open(prepare));
        nav_ = std::make_unique<QuranNavState>();
        nav_->setContext(&fixture_.context());
    }

    void TearDown() override
    {
        view_.reset();
        window_.reset();
        engine_.reset();
        nav_.reset();
        fixture_.close();
    }

    QuranProviders& quran() { return fixture_.app().providers().quran; }
    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }
    UserData& userData() { return fixture_.context().userData(); }
    Repo& repo() { return fixture_.context().repo(); }
    std::optional<VerseRef> jumpTarget()
    {
        const auto& t = quran().quranScrollTargetProvider.get();
        return t ? std::optional<VerseRef>(VerseRef{t->surah, t->ayah}) : std::nullopt;
    }

    // The navigator as the Quran header holds it, in a shown window.
    void showView()
    {
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent host(engine_.get());
        host.setData("import QtQuick\nimport Kalimor\nimport Kalimor.Quran\nItem { property alias nav: nav\n QuranNavigator { id: nav } }",
                     QUrl());
        view_.reset(qobject_cast<QQuickItem*>(host.create()));
        ASSERT_TRUE(view_) << host.errorString().toStdString();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(1000, 760);
        view_->setParentItem(window_->contentItem());
        view_->setSize(window_->size());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        panel_ = view_->property("nav").value<QObject*>();
        ASSERT_NE(panel_, nullptr);
        viewNav_ = panel_->property("controller").value<QuranNavState*>();
        ASSERT_NE(viewNav_, nullptr);
    }

    void openView()
    {
        QMetaObject::invokeMethod(panel_, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel_->property("opened").toBool(); }, 2000));
    }

    void typeText(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window_.get(), *c);
    }

    bool viewOpen() const { return panel_->property("visible").toBool(); }

    test::FixtureApp fixture_;
    std::unique_ptr<QuranNavState> nav_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> view_;
    QObject* panel_ = nullptr;
    QuranNavState* viewNav_ = nullptr;
};

TEST_F(QuranNavTest, APageJumpsOnlyWhenItNamesAPage)
{
    EXPECT_EQ(nav_->pageCount(), 604);
    EXPECT_EQ(nav_->pageLabel(), s("Seitenzahl (1–604)"));
    QSignalSpy closing(nav_.get(), &QuranNavState::closeRequested);
    for (const char* ignored : {"", "  ", "0", "605", "abc", "-3", "60 4"}) {
        EXPECT_FALSE(nav_->submitPage(s(ignored))) << ignored;
        EXPECT_FALSE(jumpTarget().has_value()) << ignored;
    }
    EXPECT_EQ(closing.count(), 0);
    EXPECT_TRUE(quran().navHistoryProvider.get().isEmpty());

    // Leading zeros are still the page; the fixture's page 42 starts at 2:253.
    EXPECT_TRUE(nav_->submitPage(s("042")));
    EXPECT_EQ(jumpTarget(), (VerseRef{2, 253}));
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(nav_->submitPage(s(" 604 ")));
    EXPECT_EQ(jumpTarget(), (VerseRef{112, 1}));
    // "007": page 7, which has no row here, starts where Repo says: 1:1.
    EXPECT_TRUE(nav_->submitPage(s("007")));
    EXPECT_EQ(jumpTarget(), repo().pageStart(7));
    EXPECT_EQ(closing.count(), 3);
}

TEST_F(QuranNavTest, AJuzJumpsToItsStart)
{
    EXPECT_EQ(nav_->juzCount(), 30);
    nav_->goToJuz(2);
    EXPECT_EQ(jumpTarget(), (VerseRef{2, 142}));
    nav_->goToJuz(30);
    EXPECT_EQ(jumpTarget(), (VerseRef{78, 1}));
    const int seq = quran().quranScrollTargetProvider.get()->seq;
    for (int outside : {0, 31, -1})
        nav_->goToJuz(outside);
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->seq, seq);
}

TEST_F(QuranNavTest, WithAnEmptyPageTableEveryOf604PagesOpensAtTheStart)
{
    nav_.reset();
    fixture_.close();
    start([](const QString& dbDir) {
        Database db = Database::open(QDir(dbDir).filePath(QStringLiteral("quran.db")), Database::Mode::readWriteCreate);
        db.exec(QStringLiteral("DELETE FROM page_starts"));
    });
    EXPECT_EQ(nav_->pageCount(), 604);
    EXPECT_EQ(nav_->pageLabel(), s("Seitenzahl (1–604)"));
    for (int page = 1; page <= 604; ++page) {
        quran().quranScrollTargetProvider.set(std::nullopt);
        ASSERT_TRUE(nav_->submitPage(QString::number(page))) << page;
        ASSERT_EQ(jumpTarget(), (VerseRef{1, 1})) << page;
    }
    EXPECT_FALSE(nav_->submitPage(s("605")));
}

TEST_F(QuranNavTest, AJumpIsWrittenBeforeThePanelIsToldToClose)
{
    std::optional<VerseRef> targetAtClose;
    QList<VerseRef> historyAtClose;
    QObject::connect(nav_.get(), &QuranNavState::closeRequested, nav_.get(), [&] {
        targetAtClose = jumpTarget();
        historyAtClose = quran().navHistoryProvider.get();
    });
    nav_->go(2, 255);
    EXPECT_EQ(targetAtClose, (VerseRef{2, 255}));
    EXPECT_EQ(historyAtClose, (QList<VerseRef>{{2, 255}}));
    // The navigator leaves the context verse to the reader.
    EXPECT_FALSE(workspace().contextAyahProvider.get().has_value());

    // A number that names no verse is no jump, and nothing closes.
    QSignalSpy closing(nav_.get(), &QuranNavState::closeRequested);
    nav_->go(0, 1);
    nav_->go(115, 1);
    nav_->go(2, 0);
    EXPECT_EQ(closing.count(), 0);
    EXPECT_EQ(quran().navHistoryProvider.get().size(), 1);
}

TEST_F(QuranNavTest, TheHistoryPutsARevisitedVerseOnTop)
{
    NavVerseList* history = nav_->history();
    QAbstractItemModelTester tester(history, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(history->count(), 0);
    nav_->go(1, 3);
    nav_->go(2, 255);
    // Another writer of the history counts too: the list watches the cell.
    goToAyah(quran(), 112, 2);
    nav_->go(1, 3);
    const auto rowText = [&](int row) {
        const QModelIndex at = history->index(row);
        return QStringList{at.data(NavVerseList::BadgeRole).toString(), at.data(NavVerseList::TitleRole).toString(),
                           at.data(NavVerseList::SubtitleRole).toString()};
    };
    const QString fatiha = repo().surahs().front().nameDe;
    ASSERT_EQ(history->count(), 3);
    EXPECT_EQ(rowText(0), (QStringList{s("1:3"), fatiha, s("Vers 3")}));
    EXPECT_EQ(rowText(1)[0], s("112:2"));
    EXPECT_EQ(rowText(2)[0], s("2:255"));
}

TEST_F(QuranNavTest, BookmarksNewestFirstWithTheirLabelOrTheVerse)
{
    NavVerseList* bookmarks = nav_->bookmarks();
    QAbstractItemModelTester tester(bookmarks, QAbstractItemModelTester::FailureReportingMode::Fatal);
    userData().toggleAyahBookmark(2, 255, s("Thronvers"));
    userData().toggleAyahBookmark(1, 5, std::nullopt);
    // A stored verse of a surah the list lacks (the fixture has 1, 2, 112, 114).
    userData().toggleAyahBookmark(3, 7, s(""));
    ASSERT_EQ(bookmarks->count(), 3);
    const auto at = [&](int row, int role) { return bookmarks->index(row).data(role).toString(); };
    EXPECT_EQ(at(0, NavVerseList::BadgeRole), s("3:7"));
    EXPECT_EQ(at(0, NavVerseList::TitleRole), s("Sure 3"));
    EXPECT_EQ(at(0, NavVerseList::SubtitleRole), s("Vers 7"));
    EXPECT_EQ(at(1, NavVerseList::SubtitleRole), s("Vers 5"));
    EXPECT_EQ(at(2, NavVerseList::SubtitleRole), s("Thronvers"));
    // Its jump is still offered.
    nav_->go(bookmarks->index(0).data(NavVerseList::SurahRole).toInt(),
             bookmarks->index(0).data(NavVerseList::AyahRole).toInt());
    EXPECT_EQ(jumpTarget(), (VerseRef{3, 7}));

    // Removing goes through the writer, which moves the counter the list
    // watches: the row is gone at once, the others keep their rows.
    QSignalSpy ticks(workspace().bookmarkTickProvider.signal(), &CellSignal::changed);
    QSignalSpy removed(bookmarks, &QAbstractItemModel::rowsRemoved);
    nav_->removeBookmark(1, 5);
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(bookmarks->count(), 2);
    EXPECT_EQ(at(1, NavVerseList::BadgeRole), s("2:255"));
    EXPECT_FALSE(repo().isAyahBookmarked(1, 5));
}

TEST_F(QuranNavTest, SurahNamesOutsideTheListArePlain)
{
    const std::vector<Surah> surahs = repo().surahs();
    const std::pair<int, QString> cases[] = {
        {1, surahs.front().nameDe}, {114, surahs.back().nameDe}, {3, s("Sure 3")},
        {0, s("Sure 0")},           {115, s("Sure 115")},        {-2, s("Sure -2")},
    };
    for (const auto& [n, name] : cases)
        EXPECT_EQ(nav_->surahName(n), name) << n;
}

TEST_F(QuranNavTest, TheVerseTabFollowsTheReadersSurahUntilOneIsPicked)
{
    const auto countOf = [&](int id) {
        for (const Surah& s : repo().surahs()) {
            if (s.id == id)
                return s.ayahCount;
        }
        return -1;
    };
    quran().currentSurahProvider.set(2);
    nav_->reset();
    EXPECT_EQ(nav_->shownSurah(), 2);
    EXPECT_EQ(nav_->pickedSurah(), 0);
    EXPECT_EQ(nav_->shownAyahCount(), countOf(2));
    EXPECT_EQ(nav_->shownVerseCountLabel(), QString::number(countOf(2)) + s(" Verse"));

    // Read when the tab is built, not watched while it is shown ...
    quran().currentSurahProvider.set(112);
    EXPECT_EQ(nav_->shownSurah(), 2);
    // ... so a return to the tab reads it again.
    nav_->setTab(QuranNavState::NavTab::page);
    nav_->setTab(QuranNavState::NavTab::verse);
    EXPECT_EQ(nav_->shownSurah(), 112);
    EXPECT_EQ(nav_->shownSurahName(), nav_->surahName(112));

    // A pick holds against the reader, and the panel stays open.
    QSignalSpy closing(nav_.get(), &QuranNavState::closeRequested);
    nav_->pickSurah(1);
    quran().currentSurahProvider.set(114);
    nav_->setTab(QuranNavState::NavTab::juz);
    nav_->setTab(QuranNavState::NavTab::verse);
    EXPECT_EQ(nav_->shownSurah(), 1);
    EXPECT_EQ(nav_->shownAyahCount(), 7);
    EXPECT_EQ(closing.count(), 0);
    // A surah the list lacks is no pick.
    nav_->pickSurah(3);
    EXPECT_EQ(nav_->shownSurah(), 1);

    // A new opening forgets the pick; a reader's surah beyond the list is
    // held to its last surah.
    nav_->setTab(QuranNavState::NavTab::history);
    quran().currentSurahProvider.set(200);
    nav_->reset();
    EXPECT_EQ(nav_->tab(), QuranNavState::NavTab::verse);
    EXPECT_EQ(nav_->pickedSurah(), 0);
    EXPECT_EQ(nav_->shownSurah(), 114);
    quran().currentSurahProvider.set(-4);
    nav_->reset();
    EXPECT_EQ(nav_->shownSurah(), 1);
}

TEST_F(QuranNavTest, ThePageFieldTakesOnlyDigitsAndEnterSubmits)
{
    showView();
    openView();
    viewNav_->setTab(QuranNavState::NavTab::page);
    QQuickItem* field = test::findItem(window_->contentItem(), QStringLiteral("pageField"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());

    typeText("12a3");
    EXPECT_EQ(field->property("text").toString(), s("123"));
    // Pasted text is filtered the same way.
    QMetaObject::invokeMethod(field, "selectAll");
    QGuiApplication::clipboard()->setText(s("6x0 5"));
    QTest::keySequence(window_.get(), QKeySequence::Paste);
    EXPECT_EQ(field->property("text").toString(), s("605"));

    // Beyond the last page: Enter does nothing, the panel and its text stay.
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_TRUE(viewOpen());
    EXPECT_EQ(field->property("text").toString(), s("605"));
    EXPECT_FALSE(jumpTarget().has_value());

    // A page that exists jumps and closes the panel.
    QMetaObject::invokeMethod(field, "selectAll");
    typeText("042");
    QTest::keyClick(window_.get(), Qt::Key_Enter);
    EXPECT_EQ(jumpTarget(), (VerseRef{2, 253}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewOpen(); }, 2000));

    // Each opening starts afresh: the verse tab and an empty field.
    openView();
    EXPECT_EQ(viewNav_->tab(), QuranNavState::NavTab::verse);
    EXPECT_TRUE(field->property("text").toString().isEmpty());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewOpen(); }, 2000));
}

TEST_F(QuranNavTest, AVerseChipJumpsAndEveryWayOutCloses)
{
    quran().currentSurahProvider.set(112);
    showView();
    const auto clickOn = [&](const QString& name) {
        QQuickItem* item = test::findItem(window_->contentItem(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        QTest::mouseClick(window_.get(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::optional<VerseRef> jump;
    };
    const Case cases[] = {
        {"a verse chip", [&] { clickOn(QStringLiteral("ayahChip3")); }, VerseRef{112, 3}},
        {"the close button", [&] { clickOn(QStringLiteral("navClose")); }, std::nullopt},
        {"a click beside the panel", [&] { QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(20, 700)); },
         std::nullopt},
        {"Esc", [&] { QTest::keyClick(window_.get(), Qt::Key_Escape); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quran().quranScrollTargetProvider.set(std::nullopt);
        openView();
        c.act();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !viewOpen(); }, 2000));
        EXPECT_EQ(jumpTarget(), c.jump);
    }
}

TEST_F(QuranNavTest, RemovingTheLastBookmarkShowsTheEmptyBlockAtOnce)
{
    userData().toggleAyahBookmark(2, 255, std::nullopt);
    showView();
    openView();
    viewNav_->setTab(QuranNavState::NavTab::bookmarks);
    // The tab's body has faded in.
    QTest::qWait(300);
    QQuickItem* empty = test::findItem(window_->contentItem(), QStringLiteral("noBookmarks"));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isVisible());
    viewNav_->removeBookmark(2, 255);
    // No frame in between: the block is there as soon as the write returns.
    EXPECT_TRUE(empty->isVisible());
    EXPECT_TRUE(viewOpen());
}

} // namespace
} // namespace kalimor
