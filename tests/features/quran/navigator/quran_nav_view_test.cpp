// The Quran navigator on the shipped content, in the dark theme: each of the
// five tabs kept as a picture in the build tree's renders/quran_nav/ for a
// person to look at (the bookmark and history tabs with two bookmarks and a
// few visited verses, and once empty), and the page jump landing where the
// printed layout's page begins.
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/data/repo.h"
#include "app/features/quran/navigator/quran_nav.h"
#include "app/state/providers.h"
#include "app/state/user_data.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

class QuranNavViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::hasShippedContent())
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
        app_->theme().setAppTheme(QStringLiteral("dark"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app_->theme().isAnimating(); }, 3000));
        QDir().mkpath(renderDir());

        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent host(engine_.get());
        // Behind the panel a plain page of the window's colour, as in the program.
        host.setData("import QtQuick\nimport Kalimor\nimport Kalimor.Quran\n"
                     "Rectangle { color: Theme.roles.surface; property alias nav: nav\n"
                     " PlainText { x: 40; y: 24; text: Strings.quranTitle; font: Theme.text.headlineMedium.font;"
                     " color: Theme.colors.text }\n"
                     " QuranNavigator { id: nav } }",
                     QUrl());
        view_.reset(qobject_cast<QQuickItem*>(host.create()));
        ASSERT_TRUE(view_) << host.errorString().toStdString();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(1100, 760);
        view_->setParentItem(window_->contentItem());
        view_->setSize(window_->size());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        panel_ = view_->property("nav").value<QObject*>();
        ASSERT_NE(panel_, nullptr);
        nav_ = panel_->property("controller").value<QuranNavState*>();
        ASSERT_NE(nav_, nullptr);
    }

    void TearDown() override
    {
        view_.reset();
        window_.reset();
        engine_.reset();
        app_.reset();
    }

    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/quran_nav"); }

    QuranProviders& quran() { return app_->providers().quran; }
    UserData& userData() { return app_->root().screenContext().userData(); }
    Repo& repo() { return app_->root().screenContext().repo(); }

    void open()
    {
        QMetaObject::invokeMethod(panel_, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel_->property("opened").toBool(); }, 2000));
    }

    // Shows the tab, waits out its cross-fade and keeps the picture.
    void grabTab(QuranNavState::NavTab tab, const QString& name)
    {
        nav_->setTab(tab);
        // The pointer away from the panel, so that nothing shows its hover.
        QTest::mouseMove(window_.get(), QPoint(6, window_->height() - 6));
        QTest::qWait(300);
        const QImage image = window_->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(renderDir()).filePath(name + QStringLiteral(".png"))));
    }

    std::unique_ptr<test::TestApp> app_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> view_;
    QObject* panel_ = nullptr;
    QuranNavState* nav_ = nullptr;
};

TEST_F(QuranNavViewTest, RendersTheFiveTabs)
{
    using Tab = QuranNavState::NavTab;
    quran().currentSurahProvider.set(18);
    open();
    // The reader's surah, with one chip per verse.
    EXPECT_EQ(nav_->shownSurah(), 18);
    EXPECT_EQ(nav_->shownAyahCount(), 110);
    EXPECT_EQ(nav_->pageCount(), repo().pageCount());
    grabTab(Tab::verse, QStringLiteral("verse"));

    // The surah menu open over the verse tab.
    QQuickItem* anchor = test::findItem(window_->contentItem(), QStringLiteral("surahAnchor"));
    ASSERT_NE(anchor, nullptr);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {},
                      anchor->mapToScene(QPointF(anchor->width() / 2, anchor->height() / 2)).toPoint());
    QTest::qWait(300);
    ASSERT_NE(test::findItem(window_->contentItem(), QStringLiteral("surahRows")), nullptr);
    EXPECT_TRUE(window_->grabWindow().save(QDir(renderDir()).filePath(QStringLiteral("verse-menu.png"))));
    // Esc closes the menu alone; the panel stays.
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTest::qWait(400);
    EXPECT_TRUE(panel_->property("visible").toBool());
    const QQuickItem* rows = test::findItem(window_->contentItem(), QStringLiteral("surahRows"));
    EXPECT_TRUE(!rows || !rows->isVisible());

    grabTab(Tab::juz, QStringLiteral("juz"));
    grabTab(Tab::page, QStringLiteral("page"));
    grabTab(Tab::bookmarks, QStringLiteral("bookmarks-empty"));
    grabTab(Tab::history, QStringLiteral("history-empty"));

    userData().toggleAyahBookmark(2, 255, QStringLiteral("Thronvers"));
    userData().toggleAyahBookmark(36, 1, std::nullopt);
    for (const VerseRef v : {VerseRef{1, 1}, VerseRef{67, 1}, VerseRef{18, 10}, VerseRef{2, 255}})
        goToAyah(quran(), v.surah, v.ayah);
    grabTab(Tab::bookmarks, QStringLiteral("bookmarks"));
    grabTab(Tab::history, QStringLiteral("history"));
    // A bookmark row under the pointer: its tint and its remove button.
    nav_->setTab(Tab::bookmarks);
    QTest::qWait(300);
    QQuickItem* empty = test::findItem(window_->contentItem(), QStringLiteral("noBookmarks"));
    ASSERT_NE(empty, nullptr);
    const QPointF firstRow = empty->mapToScene(QPointF(empty->width() / 2, 28));
    QTest::mouseMove(window_.get(), firstRow.toPoint());
    QTest::qWait(300);
    EXPECT_TRUE(window_->grabWindow().save(QDir(renderDir()).filePath(QStringLiteral("bookmarks-hover.png"))));
    EXPECT_EQ(nav_->bookmarks()->count(), 2);
    EXPECT_EQ(nav_->history()->count(), 4);
}

TEST_F(QuranNavViewTest, APageOpensWhereThePrintedPageBegins)
{
    open();
    ASSERT_GT(repo().pageCount(), 7);
    const VerseRef seven = repo().pageStart(7);
    // The shipped layout has a row for page 7, and it is not the first verse.
    EXPECT_NE(seven, (VerseRef{1, 1}));
    EXPECT_TRUE(nav_->submitPage(QStringLiteral("007")));
    const auto& target = quran().quranScrollTargetProvider.get();
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ((VerseRef{target->surah, target->ayah}), seven);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel_->property("visible").toBool(); }, 2000));
}

} // namespace
} // namespace kalimor
