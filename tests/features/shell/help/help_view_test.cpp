// The handbook's view: the first chapter (with its list items) in German,
// Turkish and Arabic, light and dark, saved under renders/help/ for a person
// to look at; the Arabic page mirrored with the contents left as they are;
// the page back at its top after a change of language or chapter; and the
// tab content showing the handbook for a tab of its kind.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "app/core/asset_paths.h"
#include "app/features/shell/help/help_screen.h"
#include "app/features/shell/workspace/tab_content.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// Shows the QML screen in a real window over a test app. Tests write the provider cells or call
// the screen state, let the view settle, and then look up the visible items by name.
class HelpViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The static is initialised on the first call only, so the fonts are registered once per
        // process; the comma expression just gives that call a value to store.
        static const bool fonts = (registerFonts(defaultAssetsDir() + QStringLiteral("/fonts")), true);
        (void)fonts;
    }

    // The theme is set before the view is shown because the window's background is read from its
    // roles in the same call. A failed ASSERT leaves only this helper and not the calling test.
    void open(const QString& theme, QSize size = QSize(1200, 820))
    {
        app_.theme().setAppTheme(theme);
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Shell/help/HelpScreen.qml"), {}, size, app_.theme().roles().surface,
                               &error))
            << error.toStdString();
        settle();
    }

    // Gives null when the property is missing or holds another type, so a test can check for it
    // before going on.
    HelpScreenState* state() const
    {
        return qvariant_cast<HelpScreenState*>(view_.item()->property("screenState"));
    }

    // Null unless exactly one page is visible. Two pages on show at the same time count as a
    // failure too, instead of the first being picked.
    QQuickItem* page() const
    {
        const QList<QQuickItem*> pages = test::shownItems(view_.item(), QStringLiteral("helpPage"));
        return pages.size() == 1 ? pages[0] : nullptr;
    }

    // The event loop keeps running during the wait, so bindings, layouts and transitions can
    // finish before items are measured or pictures taken.
    void settle() { QTest::qWait(250); }

    void save(const QString& name)
    {
        // KALIMOR_RENDER_DIR has to be a string literal, since it is joined to "/help" at compile
        // time. An existing folder is fine for mkpath().
        const QString dir = QStringLiteral(KALIMOR_RENDER_DIR "/help");
        QDir().mkpath(dir);
        const QImage image = view_.window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(dir + u'/' + name + QStringLiteral(".png")));
    }

    WorkspaceProviders& workspace() { return app_.providers().workspace; }

    test::TestApp app_;
    test::ShownView view_;
};

TEST_F(HelpViewTest, TheFirstChapterInEveryLanguageAndTheme)
{
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        for (const QString& lang : {QStringLiteral("de"), QStringLiteral("tr"), QStringLiteral("ar")}) {
            // Both cells are set before the view opens, so its first frame already has the right
            // language and chapter. Each round opens the view anew, which gives six pictures in
            // all.
            workspace().helpLangProvider.set(lang);
            workspace().helpChapterProvider.set(0);
            open(theme);
            ASSERT_NE(state(), nullptr);
            EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("helpContentsRow")).size(), 7);
            EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("helpLanguageChip")).size(), 3);
            EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("helpSectionTitle")).size(), 3);
            const QList<QQuickItem*> bullets = test::shownItems(view_.item(), QStringLiteral("helpBullet"));
            // The first bullet is taken from this list below, so a wrong number must end the test
            // here.
            ASSERT_EQ(bullets.size(), 3) << lang.toStdString();
            EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("helpBackTurn")).isEmpty());
            EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("helpForwardTurn")).size(), 1);

            // The diamond stands at the start side of its line: left in
            // German and Turkish, right in Arabic.
            const QList<QQuickItem*> parts = bullets[0]->childItems();
            // The order of the children matters: the diamond is the first child and the text the
            // second. Another item in the bullet would need new indices here.
            ASSERT_EQ(parts.size(), 2);
            // Scene coordinates put both left edges on one scale, whatever the mirroring does to
            // the positions inside the row.
            const qreal diamond = parts[0]->mapToScene({0, 0}).x();
            const qreal text = parts[1]->mapToScene({0, 0}).x();
            if (lang == QLatin1String("ar"))
                EXPECT_GT(diamond, text);
            else
                EXPECT_LT(diamond, text);
            // The contents keep their left-to-right layout.
            const QQuickItem* toc = test::shownItems(view_.item(), QStringLiteral("helpToc")).value(0);
            ASSERT_NE(toc, nullptr);
            // Mirrored with the page, the column would stand at the right edge and its x would be
            // well above 0.
            EXPECT_EQ(toc->mapToScene({0, 0}).x(), 0);
            save(QStringLiteral("chapter1-") + lang + u'-' + theme);
        }
    }
    // The last chapter: only the back turn, its troubleshooting in full.
    workspace().helpLangProvider.set(QStringLiteral("de"));
    workspace().helpChapterProvider.set(6);
    open(QStringLiteral("light"));
    EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("helpBackTurn")).size(), 1);
    EXPECT_TRUE(test::shownItems(view_.item(), QStringLiteral("helpForwardTurn")).isEmpty());
    save(QStringLiteral("chapter7-de-light"));
    // From here the open view is kept and only the cell changes, so the picture also shows that
    // the page follows the cell without being opened again.
    workspace().helpChapterProvider.set(5);
    settle();
    save(QStringLiteral("chapter6-de-light"));
    workspace().helpLangProvider.set(QStringLiteral("ar"));
    settle();
    save(QStringLiteral("chapter6-ar-light"));
    // The troubleshooting page in Arabic, tall enough to show the data
    // folder's path in its own reading order.
    workspace().helpChapterProvider.set(6);
    open(QStringLiteral("light"), QSize(1200, 2000));
    save(QStringLiteral("chapter7-ar-light"));
}

TEST_F(HelpViewTest, APageStartsAtItsTopAfterAChangeOfLanguageOrChapter)
{
    workspace().helpLangProvider.set(QStringLiteral("de"));
    workspace().helpChapterProvider.set(4);
    open(QStringLiteral("light"), QSize(1000, 500));
    QQuickItem* first = page();
    ASSERT_NE(first, nullptr);
    // The window is only 500 high, so the content must be clearly taller; on a page that fits, a
    // scroll position of 0 would prove nothing.
    ASSERT_GT(first->property("contentHeight").toReal(), 600);
    first->setProperty("contentY", 300);
    // Confirms that the scroll took effect, otherwise the 0 expected after the switch would
    // already have been there.
    ASSERT_EQ(page()->property("contentY").toReal(), 300);

    state()->setLanguage(QStringLiteral("tr"));
    settle();
    // The page is looked up again because a change of language makes a new page, and the pointer
    // taken before may belong to the old one.
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->property("contentY").toReal(), 0);
    EXPECT_EQ(state()->chapter(), 4);
    EXPECT_EQ(test::shownItems(view_.item(), QStringLiteral("helpChapterLabel")).value(0)->property("text").toString(),
              QStringLiteral("BÖLÜM 5"));

    // The first change left the page at its top, so it is scrolled once more before the turn to
    // the next chapter is tried.
    page()->setProperty("contentY", 250);
    state()->turn(1);
    settle();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->property("contentY").toReal(), 0);
    EXPECT_EQ(state()->chapter(), 5);
}

TEST_F(HelpViewTest, AHandbookTabShowsTheHandbook)
{
    // This table is local, while the view is a member of the fixture and would outlive it.
    TabContentTable table;
    table.setContext(&app_.root().screenContext());
    QString error;
    ASSERT_TRUE(view_.show(QStringLiteral("Shell/workspace/TabContent.qml"),
                           {{"table", QVariant::fromValue(&table)},
                            {"tabId", QStringLiteral("t1")},
                            {"kind", QStringLiteral("handbuch")},
                            {"surah", 0},
                            {"bookId", 0},
                            {"query", QString()},
                            {"tafsirKey", QString()},
                            {"rootBw", QString()}},
                           QSize(1000, 700), app_.theme().roles().surface, &error))
        << error.toStdString();
    settle();
    // The tab's kind is "handbuch", but the name of the screen chosen for it is "handbook".
    EXPECT_EQ(view_.item()->property("screen").toString(), QStringLiteral("handbook"));
    auto* screenItem = qvariant_cast<QQuickItem*>(view_.item()->property("screenItem"));
    ASSERT_NE(screenItem, nullptr);
    // The name alone could be right with the wrong item loaded; a screen state of this type shows
    // that the help screen was really built.
    EXPECT_NE(qvariant_cast<HelpScreenState*>(screenItem->property("screenState")), nullptr);
    // The view holds a pointer to the local table, so it has to be torn down before the table goes
    // out of scope.
    view_.reset();
}

} // namespace
} // namespace kalimor
