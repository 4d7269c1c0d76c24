// The split row in the shell on the shipped content: the main tab area keeps
// its screens when the first split column opens and the last one closes,
// each column is a second, independent screen of its tab, the columns take
// the row's widths (or scroll), a divider drag resizes them and the close
// button of the middle column leaves the others' screens alone. Pictures go
// to the build tree's renders/shell/.
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

#include "app/features/shell/workspace/split_geometry.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"
#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

constexpr int kWidth = 1512;
constexpr int kHeight = 982;

bool shown(QQuickItem* item)
{
    for (QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible())
            return false;
    }
    return item && item->width() > 0;
}

// Whether `item` lies whole inside the visible part of `view`.
bool wholeIn(QQuickItem* item, QQuickItem* view)
{
    if (!item || !view)
        return false;
    const double left = item->mapToItem(view, QPointF(0, 0)).x();
    return left >= -0.5 && left + item->width() <= view->width() + 0.5;
}

QQuickItem* screenOf(QQuickItem* content)
{
    return content ? content->property("screenItem").value<QQuickItem*>() : nullptr;
}

class SplitViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::hasShippedContent(QStringLiteral("quran.db")))
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
        QDir().mkpath(renderDir());
    }

    void TearDown() override
    {
        view_.reset();
        app_.reset();
    }

    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/shell"); }

    WorkspaceProviders& workspace() { return app_->providers().workspace; }

    void showShell()
    {
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Shell/workspace/AppShell.qml"), {}, QSize(kWidth, kHeight),
                               app_->theme().colors().background, &error))
            << error.toStdString();
        shell_ = view_.item();
    }

    QQuickItem* item(const QString& name) const { return test::findItem(shell_, name); }
    QQuickItem* mainContent(const QString& tabId) const { return item(QStringLiteral("tabContent:") + tabId); }
    QQuickItem* pane(int index) const { return item(QStringLiteral("splitPane:%1").arg(index)); }
    // The screen of split column `index`.
    QQuickItem* paneContent(int index) const
    {
        QQuickItem* p = pane(index);
        const QString id = p ? p->property("tabId").toString() : QString();
        return p ? test::findItem(p, QStringLiteral("split-") + id) : nullptr;
    }

    void addSplit(const QString& tabId)
    {
        for (const WorkspaceTab& t : workspace().tabsProvider.get().tabs) {
            if (t.id == tabId)
                addSplitColumn(workspace(), t);
        }
    }

    void waitForColumns(int count)
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return (count == 0 || (pane(count - 1) && screenOf(paneContent(count - 1)))) && !pane(count);
            },
            5000))
            << "split columns: " << count;
    }

    // The columns' widths as laid out, the main column's first.
    QList<double> columnWidths() const
    {
        QList<double> out{item(QStringLiteral("splitMainColumn"))->width()};
        for (int i = 0; pane(i); ++i)
            out.append(pane(i)->width() - kSplitDividerWidth);
        return out;
    }

    void grab(const QString& name)
    {
        QTest::qWait(200);
        view_.window()->grabWindow().save(QDir(renderDir()).filePath(name + QStringLiteral(".png")));
    }

    std::unique_ptr<test::TestApp> app_;
    test::ShownView view_;
    QQuickItem* shell_ = nullptr;
};

TEST_F(SplitViewTest, ColumnsBesideTheTabAreaKeepItsScreens)
{
    showShell();
    const QString quranId = test::openQuranTab(workspace(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenOf(mainContent(quranId)); }, 5000));
    QPointer<QQuickItem> tabArea = item(QStringLiteral("tabArea"));
    QPointer<QQuickItem> mainScreen = screenOf(mainContent(quranId));

    // The same tab to the right: a second screen of its own.
    addSplit(quranId);
    waitForColumns(1);
    EXPECT_EQ(item(QStringLiteral("tabArea")), tabArea.data());
    EXPECT_EQ(screenOf(mainContent(quranId)), mainScreen.data()) << "the main screen was rebuilt";
    EXPECT_EQ(paneContent(0)->property("screen").toString(), QStringLiteral("quran"));
    EXPECT_NE(screenOf(paneContent(0)), mainScreen.data());
    EXPECT_EQ(test::findItem(pane(0), QStringLiteral("splitTitle"))->property("text").toString(),
              workspace().tabsProvider.get().active().title);
    EXPECT_TRUE(shown(screenOf(paneContent(0))));
    EXPECT_TRUE(shown(mainScreen));

    // The docked panes leave the centre under two minimum columns: it scrolls.
    QQuickItem* scroller = item(QStringLiteral("splitScroller"));
    const double centre = scroller->width();
    ASSERT_LT(centre, 2 * kSplitMinColumnWidth + kSplitDividerWidth);
    EXPECT_DOUBLE_EQ(scroller->property("contentWidth").toDouble(), 2 * kSplitMinColumnWidth + kSplitDividerWidth);
    EXPECT_EQ(columnWidths(), (QList<double>{560, 560}));
    EXPECT_TRUE(shown(item(QStringLiteral("splitScrollBar"))));
    // The new column lies beyond the row's right edge: the row shows it
    // (once the row has placed it).
    QTest::qWait(150);
    EXPECT_TRUE(wholeIn(pane(0), scroller)) << "contentX " << scroller->property("contentX").toDouble();
    grab(QStringLiteral("split-quran-scrolling"));

    // A tafsir tab beside them.
    workspace().tabsProvider.openTafsir(QStringLiteral("muyassar_ar"), QStringLiteral("Tafsir al-Muyassar"), 2);
    const QString tafsirId = workspace().tabsProvider.get().activeId;
    addSplit(tafsirId);
    waitForColumns(2);
    EXPECT_EQ(paneContent(1)->property("screen").toString(), QStringLiteral("tafsir"));
    QTest::qWait(150);
    EXPECT_TRUE(wholeIn(pane(1), scroller)) << "contentX " << scroller->property("contentX").toDouble();
    QPointer<QQuickItem> quranPaneScreen = screenOf(paneContent(0));

    // Without the side panes there is room for the two columns side by side,
    // not for three.
    workspace().leftPaneCollapsedProvider.set(true);
    workspace().contextCollapsedProvider.set(true);
    workspace().tabsProvider.activate(quranId);
    QTest::qWait(100);
    EXPECT_DOUBLE_EQ(scroller->width(), kWidth);
    EXPECT_EQ(columnWidths(), (QList<double>{560, 560, 560}));
    // A sideways wheel scrolls the row, up to its end and no further.
    scroller->setProperty("contentX", 0);
    QQuickItem* header = item(QStringLiteral("splitHeader:0"));
    const QPointF overHeader = header->mapToScene(QPointF(header->width() / 2, header->height() / 2));
    auto wheel = [&](int dx) {
        QWheelEvent event(overHeader, overHeader, QPoint(), QPoint(dx, 0), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view_.window(), &event);
        QTest::qWait(20);
    };
    wheel(-240);
    EXPECT_DOUBLE_EQ(scroller->property("contentX").toDouble(), 120);
    const double end = scroller->property("contentWidth").toDouble() - scroller->width();
    for (int i = 0; i < 10; ++i)
        wheel(-240);
    EXPECT_DOUBLE_EQ(scroller->property("contentX").toDouble(), end);
    grab(QStringLiteral("split-quran-tafsir-scrolled"));

    // Closing the middle column with its button: the others keep their
    // screens, the closed one's goes.
    app_->providers().workspace.splitFlexProvider.set({1.2, 1.0, 1.0});
    QPointer<QQuickItem> tafsirPaneScreen = screenOf(paneContent(1));
    scroller->setProperty("contentX", 0);
    QQuickItem* close = test::findItem(pane(0), QStringLiteral("splitClose"));
    ASSERT_NE(close, nullptr);
    QTest::qWait(60);
    QTest::mouseClick(view_.window(), Qt::LeftButton, {},
                      close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    waitForColumns(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return quranPaneScreen.isNull(); }, 3000));
    EXPECT_FALSE(tafsirPaneScreen.isNull());
    EXPECT_EQ(screenOf(paneContent(0)), tafsirPaneScreen.data());
    EXPECT_EQ(workspace().splitFlexProvider.get(), (QList<double>{1.2, 1.0}));
    QTest::qWait(60);
    // 1507 px in shares of 1.2 and 1.
    const QList<double> widths = columnWidths();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_NEAR(widths[0], 1507.0 * 1.2 / 2.2, 1e-6);
    EXPECT_NEAR(widths[1], 1507.0 / 2.2, 1e-6);
    EXPECT_FALSE(shown(item(QStringLiteral("splitScrollBar"))));
    grab(QStringLiteral("split-quran-tafsir"));

    app_->providers().appThemeProvider.set(AppTheme::light);
    QTest::qWait(300);
    view_.window()->setColor(app_->theme().colors().background);
    grab(QStringLiteral("split-quran-tafsir-light"));

    // The last one closes: the tab area alone again, with the same screen.
    removeSplitColumn(workspace(), 0);
    waitForColumns(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tafsirPaneScreen.isNull(); }, 3000));
    ASSERT_FALSE(tabArea.isNull());
    ASSERT_FALSE(mainScreen.isNull());
    EXPECT_EQ(screenOf(mainContent(quranId)), mainScreen.data());
    EXPECT_DOUBLE_EQ(item(QStringLiteral("splitMainColumn"))->width(), kWidth);
    EXPECT_DOUBLE_EQ(tabArea->width(), kWidth);
}

TEST_F(SplitViewTest, DividerDragResizesAndComesBackFromScrolling)
{
    showShell();
    workspace().leftPaneCollapsedProvider.set(true);
    workspace().contextCollapsedProvider.set(true);
    const QString quranId = test::openQuranTab(workspace(), 1);
    workspace().tabsProvider.openTafsir(QStringLiteral("muyassar_ar"), QStringLiteral("Tafsir al-Muyassar"), 1);
    addSplit(workspace().tabsProvider.get().activeId);
    workspace().tabsProvider.activate(quranId);
    waitForColumns(1);
    QTest::qWait(100);
    ASSERT_EQ(columnWidths(), (QList<double>{753.5, 753.5}));

    QQuickItem* divider = test::findItem(pane(0), QStringLiteral("splitDivider:0"));
    ASSERT_NE(divider, nullptr);
    QQuickWindow* window = view_.window();
    const QPoint start = divider->mapToScene(QPointF(2, divider->height() / 2)).toPoint();
    auto dragBy = [&](QPoint from, int dx) {
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(window, from + QPoint(dx * i / steps, 0));
            QTest::qWait(10);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(dx, 0));
        QTest::qWait(60);
    };

    // 200 px to the right leaves the split column at 553.5: the row scrolls.
    dragBy(start, 200);
    const QList<double> flex = workspace().splitFlexProvider.get();
    ASSERT_EQ(flex.size(), 2);
    EXPECT_GT(flex[0], flex[1]);
    EXPECT_EQ(columnWidths(), (QList<double>{560, 560}));
    // 1125 px of columns in a row of 1512: the row does not scroll.
    EXPECT_FALSE(shown(item(QStringLiteral("splitScrollBar"))));
    grab(QStringLiteral("split-after-drag-scrolling"));

    // The same divider, where the scrolling layout put it, brings it back.
    const QPoint moved = divider->mapToScene(QPointF(2, divider->height() / 2)).toPoint();
    dragBy(moved, -100);
    const QList<double> widths = columnWidths();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_GT(widths[0], widths[1]);
    EXPECT_GE(widths[1], kSplitMinColumnWidth);
    EXPECT_NEAR(widths[0] + widths[1], kWidth - kSplitDividerWidth, 1e-6);
    grab(QStringLiteral("split-after-drag"));
}

} // namespace
} // namespace kalimor
