// The hadith reader's view on the shipped content: Sahih al-Bukhari by
// division with its table, a division clicked in the table, the forty's
// commentary panel with Ibn Rajab's paragraphs; and, since no shipped
// hadith carries a grade, a graded hadith of the fixture with its flash.
// Each rendered in light and dark under renders/hadith/ for a person to
// look at.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/repo.h"
#include "app/features/library/readers/hadith_panes.h"
#include "app/features/library/readers/hadith_reader.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"
#include "tests/features/library/readers/hadith_fixture.h"
#include "tests/features/library/readers/reader_header_checks.h"
#include "tests/support/content_views.h"

namespace kalimor {
namespace {

QString renderDir()
{
    return QStringLiteral(KALIMOR_RENDER_DIR "/hadith");
}

class HadithViewBase : public ::testing::Test {
protected:
    void open(test::TestApp& app, int bookId, const QString& theme, QSize size = QSize(1400, 900))
    {
        app.theme().setAppTheme(theme);
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Library/readers/HadithReaderScreen.qml"), {{"bookId", bookId}}, size, app.theme().roles().surface, &error))
            << error.toStdString();
        settle();
        view_.window()->setColor(app.theme().roles().surface);
        settle();
    }

    HadithReaderScreenState* state() const
    {
        return qvariant_cast<HadithReaderScreenState*>(view_.item()->property("screenState"));
    }

    void settle() { QTest::qWait(400); }

    void click(QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view_.window(), Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    static QRectF sceneRect(QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    void save(const QString& name)
    {
        QDir().mkpath(renderDir());
        const QImage image = view_.window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(renderDir() + u'/' + name + QStringLiteral(".png")));
    }

    test::ShownView view_;
};

class HadithShippedViewTest : public HadithViewBase {
protected:
    void SetUp() override
    {
        if (!test::hasShippedContent(QStringLiteral("library.db")))
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
    }
    void TearDown() override
    {
        view_.reset();
        app_.reset();
    }

    std::optional<Book> bookTitled(const QString& title)
    {
        for (const Book& b : app_->root().screenContext().repo().books())
            if (b.title == title)
                return b;
        return std::nullopt;
    }

    std::unique_ptr<test::TestApp> app_;
};

TEST_F(HadithShippedViewTest, BukhariOpensByDivisionWithItsTable)
{
    const std::optional<Book> bukhari = bookTitled(QStringLiteral("Sahih al-Bukhari"));
    ASSERT_TRUE(bukhari);
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        open(*app_, static_cast<int>(bukhari->id), theme);
        HadithReaderScreenState* r = state();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->showDivisionTable());
        EXPECT_GT(r->divisions()->count(), 1);
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("divisionTable")).isEmpty());
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("divisionTitle")).isEmpty());
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("hadithArabic")).isEmpty());
        EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("sharhButton")).isEmpty());
        save(QStringLiteral("bukhari-") + theme);

        // The third division from the table: its header comes to the top.
        r->goToDivision(2);
        QTest::qWait(700);
        EXPECT_EQ(r->currentGroup(), 2);
        EXPECT_EQ(r->topIndex(), r->layout().divisionHeaders[2]);
        save(QStringLiteral("bukhari-division3-") + theme);
    }
}

// A hadith far down the collection: reached from a request present at
// creation and from one made while the reader is shown, it stands 8 % below
// the top and flashes there, whatever the heights of the items passed on
// the way (the list only estimates those it has not built).
TEST_F(HadithShippedViewTest, AFarHadithIsReachedAndStandsBelowTheTop)
{
    const std::optional<Book> bukhari = bookTitled(QStringLiteral("Sahih al-Bukhari"));
    ASSERT_TRUE(bukhari);
    auto& requests = app_->root().screenContext().workspace().bookScrollTargetProvider;
    auto targetIn = [](const HadithLayout& layout, int division, int nth) -> qint64 {
        const int header = layout.divisionHeaders.at(division);
        return layout.items.at(header + nth).hadith->id;
    };
    auto expectAtJumpPlace = [&](HadithReaderScreenState* r, qint64 id) {
        int item = -1;
        for (int i = 0; i < int(r->layout().items.size()); ++i)
            if (r->layout().items[i].hadith && r->layout().items[i].hadith->id == id)
                item = i;
        ASSERT_GE(item, 0);
        EXPECT_EQ(r->flashId(), id);
        bool seen = false;
        for (const VisibleItem& v : r->scroller()->visibleItems()) {
            if (v.index != item)
                continue;
            seen = true;
            EXPECT_NEAR(v.leading, ReaderScreenBase::kJumpAlignment, 0.01) << "item " << item;
        }
        EXPECT_TRUE(seen) << "item " << item << " is not in view";
    };

    // The layout is the collection's own: read it from a first reader.
    open(*app_, static_cast<int>(bukhari->id), QStringLiteral("light"));
    ASSERT_NE(state(), nullptr);
    const HadithLayout layout = state()->layout();
    ASSERT_GT(layout.divisionHeaders.size(), 12u);
    view_.reset();

    // The first request is in the cell before the reader is made.
    const qint64 atCreation = targetIn(layout, 1, 5);
    requests.request(BookScrollTarget{int(bukhari->id), int(atCreation), std::nullopt, 1});
    open(*app_, static_cast<int>(bukhari->id), QStringLiteral("light"));
    HadithReaderScreenState* r = state();
    ASSERT_NE(r, nullptr);
    expectAtJumpPlace(r, atCreation);
    save(QStringLiteral("far-jump-at-creation"));

    const qint64 whileShown = targetIn(layout, 12, 40);
    requests.request(BookScrollTarget{int(bukhari->id), int(whileShown), std::nullopt, 2});
    QTest::qWait(700);
    expectAtJumpPlace(r, whileShown);
    save(QStringLiteral("far-jump-while-shown"));
}

TEST_F(HadithShippedViewTest, TheFortysCommentaryShowsIbnRajabsParagraphs)
{
    const std::optional<Book> forty = app_->root().screenContext().repo().bookBySlug(QStringLiteral("tedrin40"));
    ASSERT_TRUE(forty);
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        open(*app_, static_cast<int>(forty->id), theme);
        HadithReaderScreenState* r = state();
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("sharhButton")).isEmpty());
        // Hadith 1, the first item after its division's header.
        r->openSharh(1);
        settle();
        ASSERT_EQ(r->sharhHadithNo(), 1);
        EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("sharhPanel")).size(), 1);
        // The first paragraph alone may fill the panel; the list holds them all.
        EXPECT_FALSE(test::shownItems(view_.item(), QStringLiteral("sharhParagraph")).isEmpty());
        const QList<QQuickItem*> paragraphs = test::shownItems(view_.item(), QStringLiteral("sharhParagraphs"));
        ASSERT_EQ(paragraphs.size(), 1);
        EXPECT_GE(paragraphs[0]->property("count").toInt(), 3);
        const QList<QQuickItem*> byline = test::shownItems(view_.item(), QStringLiteral("sharhByline"));
        ASSERT_EQ(byline.size(), 1);
        EXPECT_EQ(byline[0]->property("text").toString(), QStringLiteral("Orvane · Kommentar zu Hadith 1"));
        save(QStringLiteral("forty-sharh-") + theme);
    }
}

// The reader beside the library tree and the context panel of a default
// window (1512 less 248, 360 and the two handles), and alone in the smallest
// window. Opening a commentary must leave the hadith a readable line and its
// "Scharh" button in sight; the table of divisions gives way and comes back
// over the text from the header.
TEST_F(HadithShippedViewTest, TheCommentaryLeavesTheHadithReadable)
{
    const std::optional<Book> forty = app_->root().screenContext().repo().bookBySlug(QStringLiteral("tedrin40"));
    ASSERT_TRUE(forty);
    struct Window {
        const char* name;
        QSize size;
    };
    for (const Window& w : {Window{"default", QSize(894, 880)}, Window{"smallest", QSize(860, 520)}}) {
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            SCOPED_TRACE(std::string(w.name) + " " + theme.toStdString());
            open(*app_, static_cast<int>(forty->id), theme, w.size);
            HadithReaderScreenState* r = state();
            ASSERT_NE(r, nullptr);
            const QList<QQuickItem*> buttons = test::shownItems(view_.item(), QStringLiteral("sharhButton"));
            ASSERT_FALSE(buttons.isEmpty());
            QQuickItem* button = buttons.front();
            click(button);
            ASSERT_NE(r->sharhHadithNo(), 0);
            const QList<QQuickItem*> panel = test::shownItems(view_.item(), QStringLiteral("sharhPanel"));
            ASSERT_EQ(panel.size(), 1);

            EXPECT_LE(sceneRect(button).right(), sceneRect(panel[0]).left()) << "the panel covers the button";
            const QList<QQuickItem*> arabic = test::shownItems(view_.item(), QStringLiteral("hadithArabic"));
            ASSERT_FALSE(arabic.isEmpty());
            for (QQuickItem* a : arabic)
                EXPECT_GE(a->width(), kMinHadithTextWidth);
            for (QQuickItem* t : test::shownItems(view_.item(), QStringLiteral("divisionTitle")))
                EXPECT_GE(t->width(), kMinHadithTextWidth);
            EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("divisionTable")).isEmpty());
            save(QStringLiteral("forty-sharh-%1-").arg(QString::fromLatin1(w.name)) + theme);

            // The table from the header's button, over the text; an entry
            // jumps and puts it away.
            const QList<QQuickItem*> toggle = test::shownItems(view_.item(), QStringLiteral("divisionTableToggle"));
            ASSERT_EQ(toggle.size(), 1);
            click(toggle[0]);
            ASSERT_EQ(test::shownItems(view_.item(), QStringLiteral("divisionTable")).size(), 1);
            const QList<QQuickItem*> entries = test::shownItems(view_.item(), QStringLiteral("divisionEntry"));
            ASSERT_GE(entries.size(), 2);
            save(QStringLiteral("forty-sharh-table-%1-").arg(QString::fromLatin1(w.name)) + theme);
            click(entries[1]);
            QTest::qWait(400);
            EXPECT_EQ(r->currentGroup(), 1);
            EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("divisionTable")).isEmpty());
            EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("sharhPanel")).size(), 1);
            view_.reset();
        }
    }
}

// The header in a split column of 560, beside the tree and the context
// panel of a default window, and alone in a wide one: the title stays clear
// of "A− 100% A+" and keeps its text while anything else can give way,
// every control stays inside the column, and in the column the overflow
// menu holds the font size and the pens.
TEST_F(HadithShippedViewTest, TheHeaderGivesWayToItsTitle)
{
    const std::optional<Book> forty = app_->root().screenContext().repo().bookBySlug(QStringLiteral("tedrin40"));
    ASSERT_TRUE(forty);
    // The collection's title is short enough to stand whole in the column
    // once the tools have gone into the menu; beside the tools from the
    // default window on, the Arabic title with them only in a wide one.
    struct Column {
        int width;
        bool titleWhole;
        bool overflow;
    };
    for (const Column c : {Column{560, true, true}, Column{894, true, false}, Column{1512, true, false}}) {
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            SCOPED_TRACE(std::to_string(c.width) + " " + theme.toStdString());
            open(*app_, static_cast<int>(forty->id), theme, QSize(c.width, 700));
            test::expectHeaderFits(view_.window(), view_.item(), QStringLiteral("hadithHeader"),
                                   QStringLiteral("hadithTitle"), QStringLiteral("hadithSearch"));
            EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("headerOverflow")).size(), c.overflow ? 1 : 0);
            const QList<QQuickItem*> title = test::shownItems(view_.item(), QStringLiteral("hadithTitle"));
            ASSERT_EQ(title.size(), 1);
            if (c.titleWhole) {
                EXPECT_GE(title[0]->width() + 0.5, title[0]->implicitWidth()) << "the title is cut";
            }
            save(QStringLiteral("header-%1-").arg(c.width) + theme);
            if (c.width == 560) {
                test::expectOverflowHoldsTools(view_.window(), view_.item(), QStringLiteral("hadithHeader"),
                                               app_->providers());
                test::clickAt(view_.window(), test::shownItems(view_.item(), QStringLiteral("headerOverflow")).at(0));
                save(QStringLiteral("header-560-menu-") + theme);
            }
            view_.reset();
        }
    }
}

class HadithFixtureViewTest : public HadithViewBase {
protected:
    void SetUp() override { ASSERT_TRUE(fixture_.open()); }
    void TearDown() override { view_.reset(); }
    test::HadithFixture fixture_;
};

TEST_F(HadithFixtureViewTest, AGradedHadithFlashesInPlace)
{
    using test::hadithFixture::salatHadith;
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        fixture_.app().providers().workspace.bookScrollTargetProvider.request(
            BookScrollTarget{int(test::hadithFixture::capCollection), int(salatHadith), std::nullopt, 0});
        open(fixture_.app(), int(test::hadithFixture::capCollection), theme);
        HadithReaderScreenState* r = state();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->flashId(), salatHadith);
        bool graded = false;
        for (QQuickItem* grade : test::shownItems(view_.item(), QStringLiteral("hadithGrade")))
            graded = graded || grade->property("text").toString() == QStringLiteral("Sahih (al-Albani)");
        EXPECT_TRUE(graded);
        // The frame fades in without moving the text.
        QQuickItem* arabic = nullptr;
        for (QQuickItem* a : test::shownItems(view_.item(), QStringLiteral("hadithArabic")))
            if (a->property("docKey").toString() == QStringLiteral("hadith:%1:ar").arg(salatHadith))
                arabic = a;
        ASSERT_NE(arabic, nullptr);
        const QPointF before = arabic->mapToScene({0, 0});
        save(QStringLiteral("graded-flash-") + theme);
        ASSERT_TRUE(QTest::qWaitFor([&] { return r->flashId() == -1; }, 3500));
        QTest::qWait(300);
        EXPECT_EQ(arabic->mapToScene({0, 0}), before);
        view_.reset();
    }
}

} // namespace
} // namespace kalimor
