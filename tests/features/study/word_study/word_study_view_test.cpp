// The word-study screen in a window: on the shipped content for words with
// large root families, and on the fixture with an article of every block
// type whose fold is opened by a click. Each state is kept as a picture in
// the build tree's renders/word_study/ for a person to look at.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/features/study/word_study/article_blocks_state.h"
#include "app/features/study/word_study/word_study_screen.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"
#include "tests/features/study/word_study/word_study_fixture.h"
#include "tests/support/content_views.h"
#include "tests/support/fixture_app.h"
#include "tests/support/render.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// The QML warnings while a test runs: a block that fails to load only
// warns, and its place stays empty.
QStringList* qmlWarnings = nullptr;
// The handler that was active before the test. Messages are passed on to it, and TearDown() puts
// it back.
QtMessageHandler previousHandler = nullptr;

// A message handler is a plain function without a user pointer, so it reaches the running test's
// list through the global qmlWarnings.
void trapQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Collects warnings and worse that name a file in the resources, which is where the QML is
    // loaded from. Other messages, such as those of the platform, do not fail the test.
    if (qmlWarnings && type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/")))
        qmlWarnings->append(message);
    // Passes on every message, collected or not, so the test's log stays complete. Qt returns its
    // default handler if none was installed, so there is something to call.
    previousHandler(type, context, message);
}

QString renderDir()
{
    // The build defines the directory as a string literal, which is joined with the rest at
    // compile time.
    return QStringLiteral(KALIMOR_RENDER_DIR "/word_study");
}

class WordStudyViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saving an image does not create missing directories.
        QDir().mkpath(renderDir());
        qmlWarnings = &warnings_;
        previousHandler = qInstallMessageHandler(trapQmlWarnings);
    }

    // The order matters: the view goes first, because its screen uses the context of the app below
    // it. The handler stays until both apps are gone, so warnings raised while they are torn down
    // count too, and the list is checked at the very end.
    void TearDown() override
    {
        view_.reset();
        shipped_.reset();
        fixture_.close();
        qInstallMessageHandler(previousHandler);
        qmlWarnings = nullptr;
        EXPECT_TRUE(warnings_.isEmpty()) << warnings_.join(u'\n').toStdString();
    }

    // The ASSERTs leave just this helper, not the calling test. Calling it again shows another
    // screen and replaces state_.
    void show(const QString& word, const QString& root, QSize size)
    {
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Study/word_study/WordStudyScreen.qml"),
                               {{QStringLiteral("word"), word}, {QStringLiteral("root"), root}}, size,
                               app().theme().colors().background, &error))
            << error.toStdString();
        // The state object is created by the QML and owned there; state_ merely points to it and
        // must not be deleted.
        state_ = view_.item()->findChild<WordStudyScreenState*>();
        ASSERT_NE(state_, nullptr);
        QTest::qWait(100);
    }

    // Both themes, each saved as `<name>-<theme>.png`.
    void grabBoth(const QString& name)
    {
        for (const AppTheme theme : {AppTheme::light, AppTheme::dark}) {
            app().providers().appThemeProvider.set(theme);
            // Waits out the colour animation with some margin; a picture taken earlier would show
            // a mix of both themes.
            QTest::qWait(Theme::kAnimationMs + 150);
            // The window's own background does not follow the theme, so it is set by hand and
            // given a moment to repaint.
            view_.window()->setColor(app().theme().colors().background);
            QTest::qWait(50);
            const QImage image = view_.window()->grabWindow();
            ASSERT_FALSE(image.isNull());
            EXPECT_FALSE(test::isFlat(image));
            const QString suffix = theme == AppTheme::light ? QStringLiteral("light") : QStringLiteral("dark");
            image.save(QDir(renderDir()).filePath(name + QLatin1Char('-') + suffix + QStringLiteral(".png")));
        }
    }

    void click(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        // Item coordinates become scene coordinates, which are also the window's. The centre has
        // to lie inside the visible window for the click to arrive.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view_.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The root in use: over the shipped content, else over the fixture.
    test::TestApp& app() { return shipped_ ? *shipped_ : fixture_.app(); }

    QStringList warnings_;
    std::unique_ptr<test::TestApp> shipped_;
    test::FixtureApp fixture_;
    test::ShownView view_;
    WordStudyScreenState* state_ = nullptr;
};

TEST_F(WordStudyViewTest, AWordOfALargeRootOnTheShippedContent)
{
    // The shipped databases are not part of each build, so their absence skips the test and does
    // not fail it.
    if (!test::hasShippedContent(QStringLiteral("quran.db")) || !test::hasShippedContent(QStringLiteral("dict.db")))
        GTEST_SKIP() << "the content is not built";
    shipped_ = test::openShippedContent();
    ASSERT_NE(shipped_, nullptr) << "the databases did not open";

    struct Case {
        const char* name;
        QString word;
        QString root;
    };
    // The first word gets its root from the lookup, the second has it given. The order counts: the
    // checks after the loop run on the last screen shown, the one for qwl.
    const Case cases[] = {
        {"qayyum-2-255", QStringLiteral("ٱلْقَيُّومُ"), {}},
        {"qala-root-qwl", QStringLiteral("قَالَ"), QStringLiteral("qwl")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.word, c.root, QSize(1280, 900));
        EXPECT_FALSE(state_->rootBw().isEmpty());
        EXPECT_TRUE(state_->showsRootChip());
        EXPECT_GT(state_->family()->count(), 5);
        // Both families have more words than the limit, so the list is full and the button has to
        // show.
        EXPECT_EQ(state_->occurrences()->count(), kWordStudyShownOccurrences);
        EXPECT_TRUE(state_->showsOpenAll());
        QQuickItem* chip = test::findItem(view_.item(), QStringLiteral("wordStudyRootChip"));
        ASSERT_NE(chip, nullptr);
        EXPECT_TRUE(chip->isVisible());
        grabBoth(QString::fromLatin1(c.name));
    }
    // The end of the page: the last rows and the button to all of them.
    QQuickItem* flick = test::findItem(view_.item(), QStringLiteral("wordStudyFlick"));
    ASSERT_NE(flick, nullptr);
    // The largest scroll position is the content's height less the visible height: 3000 of content
    // in a view of 900 would end at 2100.
    flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
    QQuickItem* openAll = test::findItem(view_.item(), QStringLiteral("wordStudyOpenAll"));
    ASSERT_NE(openAll, nullptr);
    EXPECT_TRUE(openAll->isVisible());
    EXPECT_EQ(openAll->property("text").toString(),
              QStringLiteral("Alle %1 im Wurzelstudium öffnen").arg(state_->occurrenceCount()));
    grabBoth(QStringLiteral("qala-root-qwl-end"));

    // The root chip opens the root study.
    click(test::findItem(view_.item(), QStringLiteral("wordStudyRootChip")));
    // The page is still scrolled to its end, so the chip has to be within reach there too.
    EXPECT_EQ(app().providers().workspace.tabsProvider.get().active().kind, TabKind::rootStudy);
    EXPECT_EQ(app().providers().workspace.tabsProvider.get().active().rootBw, QStringLiteral("qwl"));
}

TEST_F(WordStudyViewTest, AnArticleOfEveryBlockTypeWithItsFoldOpen)
{
    // The static makes the registration run once per process; the comma expression turns it into a
    // value to initialise with. It comes before the first view, so the text is laid out with these
    // fonts.
    static const bool fonts = (registerFonts(defaultAssetsDir() + QStringLiteral("/fonts")), true);
    (void)fonts;
    ASSERT_TRUE(fixture_.open(test::addWordStudyRows));

    show(test::kArticleWord, QStringLiteral("Hmd"), QSize(1100, 1700));
    ASSERT_TRUE(state_->hasArticle());
    QQuickItem* blocks = test::findItem(view_.item(), QStringLiteral("wordStudyArticle"));
    ASSERT_NE(blocks, nullptr);
    // The fold's state belongs to the article item and not to the screen, so it is searched for
    // below that item.
    auto* article = blocks->findChild<ArticleBlocksState*>();
    ASSERT_NE(article, nullptr);
    EXPECT_TRUE(article->hasFold());
    EXPECT_FALSE(article->expanded());
    grabBoth(QStringLiteral("article-closed"));

    click(test::findItem(view_.item(), QStringLiteral("wordStudyFoldBar")));
    // The click has to travel from the bar in QML to the C++ state, which the test of
    // ArticleBlocksState calls directly.
    EXPECT_TRUE(article->expanded());
    QTest::qWait(250); // the chevron's turn
    grabBoth(QStringLiteral("article-open"));

    // A click on an occurrence row goes through to the screen.
    show(QStringLiteral("ٱلرَّحْمَٰنِ"), {}, QSize(1100, 800));
    click(test::findItem(view_.item(), QStringLiteral("wordStudyOccRow")));
    // The row found is the first occurrence, in verse 1:1.
    EXPECT_EQ(app().providers().workspace.contextAyahProvider.get(), (VerseRef{1, 1}));
    EXPECT_EQ(app().providers().workspace.tabsProvider.get().active().kind, TabKind::quran);
    grabBoth(QStringLiteral("no-article"));
}

} // namespace
} // namespace kalimor
