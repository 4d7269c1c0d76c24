// The context panel on the shipped content in a window of its own: 2:255
// with a selected word, its tafsir and occurrences open, at the docked
// width (360) and the overlay's narrowest (300) in both themes; the surah
// overview; and a tap on a tab, which writes the page cell only once the
// pages have slid there. The pictures land in the build tree's
// renders/context_panel/.
#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/features/shell/context_panel/context_panel.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"
#include "app/theme/theme_data.h"
#include "tests/support/content_views.h"
#include "tests/support/render.h"

namespace kalimor {
namespace {

// Set only between SetUp and TearDown and null otherwise. These are globals because Qt's message
// handler is a plain function pointer that can carry no state of its own.
QStringList* qmlWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

// Keeps a copy of each message at warning level or above that names a qrc:/ path, and passes every
// message on to the handler that was there before, so the test log loses nothing.
void trapQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qmlWarnings && type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/")))
        qmlWarnings->append(message);
    previousHandler(type, context, message);
}

QString renderDir()
{
    // KALIMOR_RENDER_DIR must be defined by the build as a string literal: the compiler joins it
    // to the one that follows.
    return QStringLiteral(KALIMOR_RENDER_DIR "/context_panel");
}

constexpr int kHeight = 900;

class ContextPanelViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, and TearDown still runs after it, with app_ null and no
        // handler installed.
        if (!test::hasShippedContent(QStringLiteral("quran.db")))
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
        // The directory has to exist before the first grab, since QImage::save creates none.
        QDir().mkpath(renderDir());
        // Set before the handler is installed, so that no message arrives without a place to go.
        // TearDown also reads it as the sign that the handler is in.
        qmlWarnings = &warnings_;
        previousHandler = qInstallMessageHandler(trapQmlWarnings);
    }

    void TearDown() override
    {
        // The view goes before the app whose providers its controller works on. The handler is
        // still installed here, so warnings raised while the QML is torn down count too.
        view_.reset();
        app_.reset();
        // After a skip or a failed open nothing was installed, so there is nothing to put back.
        if (qmlWarnings) {
            qInstallMessageHandler(previousHandler);
            qmlWarnings = nullptr;
        }
        EXPECT_TRUE(warnings_.isEmpty()) << warnings_.join(u'\n').toStdString();
    }

    WorkspaceProviders& workspace() { return app_->providers().workspace; }
    QuranProviders& quran() { return app_->providers().quran; }

    // Loads the panel into the window at the given width and takes the controller QML made, rather
    // than making one as the controller tests do. The wait lets the event loop lay the page out
    // before anything is measured or grabbed.
    void show(int width)
    {
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Shell/context_panel/ContextPanel.qml"), {}, QSize(width, kHeight),
                               app_->theme().roles().surface, &error))
            << error.toStdString();
        frame_ = view_.item()->findChild<ContextPanelState*>();
        ASSERT_NE(frame_, nullptr);
        QTest::qWait(150);
    }

    void setTheme(AppTheme theme)
    {
        app_->providers().appThemeProvider.set(theme);
        // A picture taken earlier would catch the colours halfway between the two themes.
        QTest::qWait(Theme::kAnimationMs + 150);
        // The window's own colour is set by hand, and only after the wait, so it is read from the
        // new theme.
        view_.window()->setColor(app_->theme().roles().surface);
        QTest::qWait(50);
    }

    void grab(const QString& name)
    {
        const QImage image = view_.window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        // Not fatal, unlike the null check: a flat picture fails the test but is still saved to be
        // looked at.
        EXPECT_FALSE(test::isFlat(image));
        image.save(QDir(renderDir()).filePath(name + QStringLiteral(".png")));
    }

    QQuickItem* item(const QString& name) const { return test::findItem(view_.item(), name); }

    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        // Mouse events take window coordinates, so the centre is mapped from the item's own: an
        // item of 100 by 40 whose corner is at (60, 10) is clicked at (110, 30).
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view_.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    QStringList warnings_;
    std::unique_ptr<test::TestApp> app_;
    test::ShownView view_;
    // Owned by the QML tree: valid until view_ is reset, and found anew by each show.
    ContextPanelState* frame_ = nullptr;
};

TEST_F(ContextPanelViewTest, TheThroneVerseWithAWordInBothThemesAndWidths)
{
    test::openQuranTab(workspace(), 2);
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    Repo& repo = app_->root().screenContext().repo();
    // "ٱلْحَىُّ", a word with a root, a lemma and many occurrences.
    std::optional<QuranWord> word;
    // There is no break, so with several matches the last one in the verse is taken.
    for (const QuranWord& w : repo.words(2, 255)) {
        if (w.rootBw == QStringLiteral("Hyy") && w.lemmaAr)
            word = w;
    }
    ASSERT_TRUE(word.has_value());
    // The word and both open sections live in the providers, not in the view, so one setup serves
    // both widths.
    quran().selectedWordProvider.set(*word);
    workspace().tafsirSectionOpenProvider.set(true);
    workspace().occurrencesOpenProvider.set(true);

    for (const int width : {360, 300}) {
        show(width);
        ASSERT_TRUE(frame_->showsVerse());
        for (const AppTheme theme : {AppTheme::light, AppTheme::dark}) {
            SCOPED_TRACE(width);
            setTheme(theme);
            const QString suffix = QStringLiteral("-%1-%2").arg(width).arg(theme == AppTheme::light ? "light" : "dark");
            grab(QStringLiteral("verse") + suffix);
            // The word section further down the list.
            auto* flick = item(QStringLiteral("panelResourcesFlick"));
            ASSERT_NE(flick, nullptr);
            // The furthest the list can scroll. With 2000 of content in a flick 800 high, bottom
            // is 1200: the word picture is taken at 840 and the occurrences at 1200. The max below
            // keeps content that fits from giving a negative position.
            const qreal bottom = flick->property("contentHeight").toReal() - flick->height();
            flick->setProperty("contentY", std::max<qreal>(0, bottom - 360));
            QTest::qWait(80);
            grab(QStringLiteral("word") + suffix);
            flick->setProperty("contentY", std::max<qreal>(0, bottom));
            QTest::qWait(80);
            grab(QStringLiteral("occurrences") + suffix);
            // Back to the top, or the next theme's verse picture would start at the occurrences.
            flick->setProperty("contentY", 0);
        }
        // The occurrence list is held to 320 however many rows it has.
        auto* list = item(QStringLiteral("wordOccurrences"));
        ASSERT_NE(list, nullptr);
        // The half pixel leaves room for rounding in the layout.
        EXPECT_LE(list->height(), 320.5);
        EXPECT_GT(list->property("count").toInt(), 10);
        view_.reset();
    }
}

TEST_F(ContextPanelViewTest, TheSurahOverviewAndTheOtherPages)
{
    test::openQuranTab(workspace(), 2);
    workspace().contextAyahProvider.set(std::nullopt);
    show(360);
    EXPECT_FALSE(frame_->showsVerse());
    for (const AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        setTheme(theme);
        const QString suffix = theme == AppTheme::light ? QStringLiteral("-light") : QStringLiteral("-dark");
        grab(QStringLiteral("intro") + suffix);
        for (const int page : {1, 2, 3}) {
            workspace().rightPanelTabProvider.set(page);
            QTest::qWait(400);
            grab(QStringLiteral("page%1").arg(page) + suffix);
        }
        // The next theme's intro picture needs the first page in front again.
        workspace().rightPanelTabProvider.set(0);
        QTest::qWait(400);
    }
}

TEST_F(ContextPanelViewTest, ATapOnATabWritesThePageOnceThePagesHaveSlid)
{
    test::openQuranTab(workspace(), 1);
    show(360);
    ASSERT_EQ(workspace().rightPanelTabProvider.get(), 0);
    click(item(QStringLiteral("panelTab3")));
    // The controller's page changes with the tap itself; the cell follows when the slide reports
    // its arrival.
    EXPECT_EQ(frame_->page(), 3);
    // Mid-slide the cell still holds the old page.
    EXPECT_EQ(workspace().rightPanelTabProvider.get(), 0);
    // Polls up to two seconds instead of sleeping for a fixed time, so the test does not hang on
    // the slide's exact length.
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace().rightPanelTabProvider.get() == 3; }, 2000));
    auto* pages = item(QStringLiteral("panelPages"));
    ASSERT_NE(pages, nullptr);
    EXPECT_NEAR(pages->property("position").toReal(), 3.0, 1e-6);

    // From outside: the pages slide back, and the cell is not written again.
    int writes = 0;
    const Subscription recorder = workspace().rightPanelTabProvider.listen([&](const int&, const int&) { ++writes; });
    workspace().rightPanelTabProvider.set(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages->property("position").toReal() == 0.0; }, 2000));
    // Leaves time for a late write to show up; the one write counted is the test's own set.
    QTest::qWait(50);
    EXPECT_EQ(writes, 1);

    // The search field: Enter with two letters opens a search tab.
    click(item(QStringLiteral("panelTab3")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace().rightPanelTabProvider.get() == 3; }, 2000));
    auto* field = item(QStringLiteral("panelSearchField"));
    ASSERT_NE(field, nullptr);
    // The click gives the field the focus, which the key events sent to the window need.
    click(field);
    // The blanks on both sides must be gone from the query, which is expected as "ab".
    for (const char c : {' ', 'a', 'b', ' '})
        QTest::keyClick(view_.window(), c);
    QTest::keyClick(view_.window(), Qt::Key_Return);
    EXPECT_EQ(workspace().tabsProvider.get().active().kind, TabKind::search);
    EXPECT_EQ(workspace().tabsProvider.get().active().query, QStringLiteral("ab"));
}

} // namespace
} // namespace kalimor
