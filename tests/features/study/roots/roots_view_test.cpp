// The root search and the root study on the shipped content, shown in an
// offscreen window of the program's size: the search with a picked root
// lists its first occurrences under the full count and says under the
// list how many of how many it shows, a fresh screen starts
// with an empty field while the last results still show, and the study of
// the most frequent root filtered by "2:25" keeps only matching rows, which
// the list builds as they come into view. Each state is kept as a picture
// in the build tree's renders/roots/, light and dark.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "app/features/study/roots/root_search.h"
#include "app/features/study/roots/root_study.h"
#include "app/l10n/strings.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"
#include "tests/support/content_views.h"

namespace kalimor {
namespace {

const QSize kWindow(1512, 982);

// Types ASCII text key by key into the window's focus item.
void typeText(QQuickWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

class RootsViewTest : public ::testing::TestWithParam<AppTheme> {
protected:
    void SetUp() override
    {
        if (!test::hasShippedContent(QStringLiteral("quran.db")))
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
        app_->providers().appThemeProvider.set(GetParam());
        QDir().mkpath(renderDir());
    }

    void TearDown() override
    {
        view_.reset();
        app_.reset();
    }

    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/roots"); }
    QString suffix() const { return GetParam() == AppTheme::dark ? QStringLiteral("-dark") : QStringLiteral("-light"); }

    void show(const QString& file, const QVariantMap& properties)
    {
        QString error;
        ASSERT_TRUE(view_.show(file, properties, kWindow, app_->theme().colors().background, &error))
            << error.toStdString();
        // Typed keys go to the active window's focus item.
        view_.window()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view_.window()));
        // The first frames of a new window may still be fading in.
        QTest::qWait(300);
    }

    QImage grab(const QString& name)
    {
        QTest::qWait(50);
        const QImage image = view_.window()->grabWindow();
        image.save(QDir(renderDir()).filePath(name + suffix() + QStringLiteral(".png")));
        return image;
    }

    std::unique_ptr<test::TestApp> app_;
    test::ShownView view_;
};

TEST_P(RootsViewTest, TheRootSearchShowsThePickedRootAndStartsWithAnEmptyField)
{
    show(QStringLiteral("Study/roots/RootSearchScreen.qml"), {});
    auto* search = view_.item()->findChild<RootSearchScreenState*>();
    ASSERT_NE(search, nullptr);
    QQuickItem* emptyState = test::findItem(view_.item(), QStringLiteral("rootEmptyState"));
    QQuickItem* results = test::findItem(view_.item(), QStringLiteral("rootResultsColumn"));
    ASSERT_NE(emptyState, nullptr);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(emptyState->isVisible());
    EXPECT_FALSE(results->isVisible());
    ASSERT_FALSE(grab(QStringLiteral("root-search-empty")).isNull());

    // Typing into the field runs the search; no match says so.
    QQuickItem* field = test::findItem(view_.item(), QStringLiteral("rootQueryField"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    typeText(view_.window(), QStringLiteral("9 9"));
    EXPECT_EQ(search->query(), QStringLiteral("99"));
    QQuickItem* noRoot = test::findItem(view_.item(), QStringLiteral("noRootFound"));
    ASSERT_NE(noRoot, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_TRUE(noRoot->isVisible());
    EXPECT_TRUE(emptyState->isVisible());
    ASSERT_FALSE(grab(QStringLiteral("root-search-no-match")).isNull());

    QTest::keyClick(view_.window(), Qt::Key_Backspace);
    QTest::keyClick(view_.window(), Qt::Key_Backspace);
    QTest::keyClick(view_.window(), Qt::Key_Backspace);
    typeText(view_.window(), QStringLiteral("r h m"));
    EXPECT_EQ(search->query(), QStringLiteral("rhm"));
    ASSERT_GT(search->results()->count(), 0);
    search->pick(search->results()->records().front().hit.rootBw);
    const int all = search->occurrenceCount();
    EXPECT_GT(all, RootSearchScreenState::kOccurrenceLimit);
    QQuickItem* list = test::findItem(view_.item(), QStringLiteral("rootOccurrenceList"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(emptyState->isVisible());
    EXPECT_FALSE(noRoot->isVisible());
    EXPECT_EQ(list->property("count").toInt(), RootSearchScreenState::kOccurrenceLimit);
    // The cut list says under it how many of how many it shows.
    QQuickItem* more = test::findItem(view_.item(), QStringLiteral("rootMoreOccurrences"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isVisible());
    EXPECT_LE(more->mapToScene({0, more->height()}).y(), kWindow.height());
    EXPECT_EQ(more->property("text").toString(), S::rootOccurrencesShown(RootSearchScreenState::kOccurrenceLimit, all));
    ASSERT_FALSE(grab(QStringLiteral("root-search-picked")).isNull());

    // The tab closed and opened again: the field is empty, the results and
    // the pick of the last query still show.
    view_.reset();
    show(QStringLiteral("Study/roots/RootSearchScreen.qml"), {});
    field = test::findItem(view_.item(), QStringLiteral("rootQueryField"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("text").toString(), QString());
    search = view_.item()->findChild<RootSearchScreenState*>();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->hasPick());
    EXPECT_EQ(search->query(), QStringLiteral("rhm"));
    EXPECT_EQ(search->occurrenceCount(), all);
    results = test::findItem(view_.item(), QStringLiteral("rootResultsColumn"));
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    ASSERT_FALSE(grab(QStringLiteral("root-search-reopened")).isNull());
    // The occurrences stand beside the results column, not over it.
    list = test::findItem(view_.item(), QStringLiteral("rootOccurrenceList"));
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->mapToScene({0, 0}).x(), results->mapToScene({0, 0}).x() + results->width() + 24);
}

TEST_P(RootsViewTest, TheRootStudyOfTheMostFrequentRootFiltersAsTyped)
{
    show(QStringLiteral("Study/roots/RootStudyScreen.qml"), {{QStringLiteral("root"), QStringLiteral("Alh")}});
    auto* study = view_.item()->findChild<RootStudyScreenState*>();
    ASSERT_NE(study, nullptr);
    EXPECT_GT(study->occurrenceCount(), 2000);
    QQuickItem* list = test::findItem(view_.item(), QStringLiteral("rootStudyOccurrences"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), study->occurrenceCount());
    ASSERT_FALSE(grab(QStringLiteral("root-study-Alh")).isNull());

    QQuickItem* field = test::findItem(view_.item(), QStringLiteral("rootStudyFilter"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    typeText(view_.window(), QStringLiteral(" 2:25"));
    EXPECT_EQ(study->filter(), QStringLiteral("2:25"));
    const int shown = study->occurrences()->count();
    ASSERT_GT(shown, 0);
    EXPECT_LT(shown, study->occurrenceCount());
    EXPECT_EQ(list->property("count").toInt(), shown);
    for (int i = 0; i < shown; ++i) {
        const QString reference =
            study->occurrences()->index(i).data(RootStudyOccurrenceList::ReferenceRole).toString();
        EXPECT_TRUE(reference.contains(QStringLiteral("2:25"))) << reference.toStdString();
    }
    ASSERT_FALSE(grab(QStringLiteral("root-study-Alh-filtered")).isNull());
}

INSTANTIATE_TEST_SUITE_P(Themes, RootsViewTest, ::testing::Values(AppTheme::light, AppTheme::dark),
                         [](const auto& info) { return info.param == AppTheme::dark ? "dark" : "light"; });

} // namespace
} // namespace kalimor
