// The breadcrumb's jumps and the shell's keys over the fixture databases:
// a surah jump ends with no verse selected, the same verse twice gives two
// requests, the current surah is clamped; H toggles the emerald highlight
// and moves the counter, the arrows step within the Quran tab's surah, Esc
// clears in its order and Ctrl+C copies only the verse's Arabic text.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/repo.h"
#include "app/features/shell/workspace/shell_commands.h"
#include "app/l10n/strings.h"
#include "app/platform/qt_services.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "app/ui/toast_host.h"
#include "tests/support/content_views.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

class ShellCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open());
    }

    ScreenContext& context() { return fixture_.context(); }
    test::TestApp& app() { return fixture_.app(); }
    WorkspaceProviders& workspace() { return app().providers().workspace; }
    QuranProviders& quran() { return app().providers().quran; }

    test::FixtureApp fixture_;
};

TEST_F(ShellCommandsTest, BreadcrumbJumpsAndClamps)
{
    QuranBreadcrumbState crumb;
    crumb.setContext(&context());
    test::openQuranTab(workspace(), 2);
    ASSERT_TRUE(crumb.shown());

    quran().currentSurahProvider.set(200);
    EXPECT_EQ(crumb.surah(), int(context().repo().surahs().size()));
    quran().currentSurahProvider.set(0);
    EXPECT_EQ(crumb.surah(), 1);
    quran().currentSurahProvider.set(2);
    EXPECT_EQ(crumb.surahName(), QStringLiteral("Die Kuh"));
    EXPECT_EQ(crumb.verseLabel(), QStringLiteral("Vers"));

    // The reader would select a verse while handling the jump; the
    // breadcrumb's own write comes last.
    crumb.goSurah(1);
    ASSERT_TRUE(quran().quranScrollTargetProvider.get());
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->surah, 1);
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->ayah, 1);
    EXPECT_FALSE(workspace().contextAyahProvider.get());

    crumb.goAyah(255);
    const int first = quran().quranScrollTargetProvider.get()->seq;
    crumb.goAyah(255);
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->seq, first + 1);
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->surah, 2);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 255}));
    EXPECT_EQ(crumb.selectedAyah(), 255);
    EXPECT_EQ(crumb.verseLabel(), QStringLiteral("Vers 255"));

    // A context verse in another surah leaves the chip muted.
    workspace().contextAyahProvider.set(VerseRef{1, 3});
    EXPECT_EQ(crumb.selectedAyah(), 0);

    workspace().tabsProvider.openRoots();
    EXPECT_FALSE(crumb.shown());
}

TEST_F(ShellCommandsTest, KeysActOnTheSelectedVerse)
{
    ShellCommands commands;
    commands.setContext(&context());
    ToastHost toast;
    commands.setToast(&toast);
    test::openQuranTab(workspace(), 1);

    // No verse: H and the copy are passed on.
    EXPECT_FALSE(commands.toggleHighlight());
    EXPECT_FALSE(commands.copyVerse(nullptr));

    commands.moveAyah(1, nullptr);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 1}));
    commands.moveAyah(-1, nullptr);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 1}));
    commands.moveAyah(1, nullptr);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 2}));

    const int ticks = workspace().highlightTickProvider.get();
    EXPECT_TRUE(commands.toggleHighlight());
    EXPECT_EQ(workspace().highlightTickProvider.get(), ticks + 1);
    EXPECT_EQ(toast.text(), QStringLiteral("Vers hervorgehoben"));
    EXPECT_TRUE(commands.toggleHighlight());
    EXPECT_EQ(toast.text(), QStringLiteral("Markierung entfernt"));

    EXPECT_TRUE(commands.copyVerse(nullptr));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), *context().repo().ayahText(1, 2));
    EXPECT_EQ(toast.text(), QStringLiteral("Vers kopiert"));

    // Esc: a shown error, then reading mode, then the word, then the verse;
    // a success toast is no reason to stop there.
    workspace().zenModeProvider.set(true);
    quran().selectedWordProvider.set(context().repo().wordsByRoot(QStringLiteral("rHm"), 1).front());
    toast.showError(QStringLiteral("Export fehlgeschlagen: Kein Speicherplatz mehr frei."));
    EXPECT_EQ(commands.escape(nullptr), QStringLiteral("dismissError"));
    EXPECT_FALSE(toast.isVisible());
    EXPECT_TRUE(workspace().zenModeProvider.get());
    toast.show(QStringLiteral("Vers kopiert"));
    EXPECT_EQ(commands.escape(nullptr), QStringLiteral("endReadingMode"));
    EXPECT_TRUE(quran().selectedWordProvider.get());
    EXPECT_EQ(commands.escape(nullptr), QStringLiteral("clearWord"));
    EXPECT_TRUE(workspace().contextAyahProvider.get());
    EXPECT_EQ(commands.escape(nullptr), QStringLiteral("clearVerse"));
    EXPECT_FALSE(workspace().contextAyahProvider.get());

    // The arrows do nothing outside a Quran tab.
    workspace().tabsProvider.openRoots();
    commands.moveAyah(1, nullptr);
    EXPECT_FALSE(workspace().contextAyahProvider.get());

    commands.zoom(0.1);
    EXPECT_DOUBLE_EQ(quran().fontScaleProvider.get(), 1.1);
    commands.zoom(0);
    EXPECT_DOUBLE_EQ(quran().fontScaleProvider.get(), 1.0);
}

// The preference file's troubles reach the user through the shell's toast:
// a workspace reset at start is said once the shell has its context and its
// toast, in either order, and not again by a shell built after it; a write
// that keeps failing is said once with its cause.
TEST(ShellPreferenceNotices, DamagedWorkspaceIsSaidOnceWhenTheShellShows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("preferences.ini"));
    {
        SettingsPreferenceStore store(file);
        store.setString(QStringLiteral("workspace.v1"), QStringLiteral(R"({"theme":"light","tabs":[)"));
    }
    test::TestAppOptions options;
    options.preferenceFile = file;
    options.persistWorkspace = true;
    test::TestApp app(options);
    const QString copy = app.preferenceStore().damagedCopyPath();
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(app.providers().appThemeProvider.get(), AppTheme::dark);

    ShellCommands commands;
    ToastHost toast;
    commands.setToast(&toast);
    EXPECT_FALSE(toast.isVisible()); // no context yet
    commands.setContext(&app.root().screenContext());
    EXPECT_TRUE(toast.isVisible());
    EXPECT_TRUE(toast.isError());
    EXPECT_EQ(toast.text(), S::workspaceResetCopy().arg(copy));

    ShellCommands rebuilt;
    ToastHost again;
    rebuilt.setContext(&app.root().screenContext());
    rebuilt.setToast(&again);
    EXPECT_FALSE(again.isVisible());
}

TEST(ShellPreferenceNotices, LastingWriteFailureIsSaidOnceWithItsCause)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the preference folder should be: no write succeeds, root or not.
    const QString blocker = dir.filePath(QStringLiteral("config"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    test::TestAppOptions options;
    options.preferenceFile = blocker + QStringLiteral("/preferences.ini");
    test::TestApp app(options);
    ShellCommands commands;
    ToastHost toast;
    commands.setContext(&app.root().screenContext());
    commands.setToast(&toast);
    EXPECT_FALSE(toast.isVisible());

    int waitMs = 2000;
    for (const int delay : SettingsPreferenceStore::kRetryDelaysMs)
        waitMs += delay;
    app.preferenceStore().setString(QStringLiteral("workspace.v1"), QStringLiteral("{}"));
    EXPECT_FALSE(toast.isVisible()); // retried first
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast.isVisible(); }, waitMs));
    EXPECT_TRUE(toast.isError());
    EXPECT_EQ(toast.text(), S::preferencesNotSaved().arg(S::saveNoFolder()));

    toast.hide();
    app.preferenceStore().setString(QStringLiteral("workspace.v1"), QStringLiteral("{\"a\":1}"));
    QTest::qWait(waitMs);
    EXPECT_FALSE(toast.isVisible());
    EXPECT_EQ(app.preferenceStore().getString(QStringLiteral("workspace.v1")), QStringLiteral("{\"a\":1}"));
}

} // namespace
} // namespace kalimor
