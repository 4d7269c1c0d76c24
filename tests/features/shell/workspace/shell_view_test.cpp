// The workspace shell on the shipped content: a restored tab's screen is built
// when the tab is first shown, every tab keeps its screen while another is
// shown, closing a tab destroys only its own screen, the side
// regions dock or turn into drawers by the window's width, and reading mode
// leaves only the centre. Pictures go to the build tree's renders/shell/.
#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/data/repo.h"
#include "app/features/library/readers/book_reader.h"
#include "app/features/library/readers/hadith_reader.h"
#include "app/features/shell/palette/command_palette.h"
#include "app/features/shell/workspace/shell_geometry.h"
#include "app/features/study/tafsir/tafsir_tab.h"
#include "app/state/persistence.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "app/theme/theme.h"
#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// Drives the real QML shell in a window: a test changes the workspace providers or sends keys and
// mouse events, then finds items by object name and checks their properties. The app object holds
// the state and must outlive the view bound to it, so each restart inside a test drops the view
// first. showShell has to come before item, content, resize or grab, since they work on the item
// it loads. Waits let the event loop deliver bindings, layout and deferred deletion. Height stays
// fixed because the layout rules tested here depend on width.
constexpr int kHeight = 982;

// A null item counts as not shown, so a lookup that finds nothing can be passed in directly.
// Visibility is checked up the parent chain, and a width of 0 also fails, which catches an item
// that is visible but not laid out. Opacity, clipping and being covered are not considered.
bool shown(QQuickItem* item)
{
    for (QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible())
            return false;
    }
    return item && item->width() > 0;
}

// Each test gets its own app over the shipped databases but shows the shell itself, because the
// starting width and the stored preferences differ between tests.
class ShellViewTest : public ::testing::Test {
protected:
    // Absent content skips the test, while content that is there but does not open fails it. The
    // picture folder is made here because saving an image does not create folders.
    void SetUp() override
    {
        if (!test::hasShippedContent(QStringLiteral("quran.db")))
            GTEST_SKIP() << "the content is not built";
        app_ = test::openShippedContent();
        ASSERT_NE(app_, nullptr) << "the databases did not open";
        QDir().mkpath(renderDir());
    }

    // The view goes first: its items are bound to the providers that app_ owns. This also runs
    // after a skip, when both are still empty.
    void TearDown() override
    {
        view_.reset();
        app_.reset();
    }

    static QString renderDir() { return QStringLiteral(KALIMOR_RENDER_DIR "/shell"); }

    WorkspaceProviders& workspace() { return app_->providers().workspace; }

    // Loads the shell at the given width on the current theme's background. shell_ is set after
    // the load has succeeded, and the QML error text goes into the failure message.
    void showShell(int width)
    {
        QString error;
        ASSERT_TRUE(view_.show(QStringLiteral("Shell/workspace/AppShell.qml"), {}, QSize(width, kHeight),
                               app_->theme().colors().background, &error))
            << error.toStdString();
        shell_ = view_.item();
    }

    // Window and root item are both given the new size. The wait lets the docking rules and the
    // layout settle before a test looks at them.
    void resize(int width)
    {
        view_.window()->resize(width, kHeight);
        shell_->setSize(QSizeF(width, kHeight));
        QTest::qWait(60);
    }

    // Returns null for an unknown name, which tests also use to check that something does not
    // exist yet.
    QQuickItem* item(const QString& name) const { return test::findItem(shell_, name); }
    // Finds the holder of one tab's screen by the tab's id. The holder can exist while its
    // screenItem property is still null, so finding it does not mean that the screen was built.
    QQuickItem* content(const QString& tabId) const { return item(QStringLiteral("tabContent:") + tabId); }

    // Writes the current window to a PNG for looking at. No test compares the pictures, so a
    // changed look does not fail here.
    void grab(const QString& name)
    {
        QTest::qWait(120);
        view_.window()->grabWindow().save(QDir(renderDir()).filePath(name + QStringLiteral(".png")));
    }

    // Declared before view_, so that implicit destruction, which runs in reverse, also takes the
    // view down before the app.
    std::unique_ptr<test::TestApp> app_;
    test::ShownView view_;
    // Borrowed from view_ and valid while that view is shown. After view_.reset() it must not be
    // used until showShell has set it again.
    QQuickItem* shell_ = nullptr;
};

// Identity is what counts here: switching tabs must bring back the same QQuickItem, with its
// scroll position and state, and not an equal new one.
TEST_F(ShellViewTest, TabsKeepTheirScreensAndClosingDestroysOnlyItsOwn)
{
    showShell(1512);
    const QString quranId = test::openQuranTab(workspace(), 2);
    workspace().tabsProvider.openTafsir(QStringLiteral("muyassar_ar"), QStringLiteral("Tafsir"), 1);
    // Opening a tab also makes it the active one, so its id can be read right afterwards. The
    // check below rules out that the call merely reused the Quran tab.
    const QString tafsirId = workspace().tabsProvider.get().activeId;
    ASSERT_NE(tafsirId, quranId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return content(quranId) && content(tafsirId); }, 5000));

    // A QPointer turns null when its object is destroyed. The test relies on that after the close,
    // where a raw pointer could not be asked.
    QPointer<QQuickItem> quranScreen = content(quranId)->property("screenItem").value<QQuickItem*>();
    QPointer<QQuickItem> tafsirScreen = content(tafsirId)->property("screenItem").value<QQuickItem*>();
    ASSERT_TRUE(quranScreen && tafsirScreen);
    EXPECT_EQ(content(quranId)->property("screen").toString(), QStringLiteral("quran"));
    EXPECT_EQ(content(tafsirId)->property("screen").toString(), QStringLiteral("tafsir"));
    EXPECT_TRUE(shown(content(tafsirId)));
    EXPECT_FALSE(shown(content(quranId)));
    grab(QStringLiteral("tafsir-tab"));

    workspace().tabsProvider.activate(quranId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(content(quranId)); }, 3000));
    EXPECT_FALSE(shown(content(tafsirId)));
    // The same screen objects, not new ones.
    EXPECT_EQ(content(quranId)->property("screenItem").value<QQuickItem*>(), quranScreen.data());
    EXPECT_EQ(content(tafsirId)->property("screenItem").value<QQuickItem*>(), tafsirScreen.data());
    grab(QStringLiteral("quran-tab"));

    // The tab closed is the hidden one. Its screen is destroyed through the event loop, hence the
    // wait, and the Quran tab must come through untouched and still shown.
    workspace().tabsProvider.close(tafsirId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tafsirScreen.isNull(); }, 3000));
    EXPECT_FALSE(quranScreen.isNull());
    EXPECT_TRUE(shown(content(quranId)));
}

// A restored workspace builds the shown tab's screen only; each other tab has
// its pill and gets its screen when first shown, at its own place, and keeps
// it. Closing the shown tab builds only the tab shown next, not the neighbour
// that slides into its row; and a commentary asked for in a tab not yet built
// reaches it, as the Quran header's tafsir button asks.
TEST_F(ShellViewTest, RestoredTabsAreBuiltWhenFirstShownAndKeptAfter)
{
    // The book's id depends on the built content, so it is looked up by title. Without it the
    // hadith tab would resolve to the empty screen.
    std::optional<qint64> bukhari;
    for (const Book& b : app_->root().screenContext().repo().books()) {
        if (b.title == QLatin1String("Sahih al-Bukhari"))
            bukhari = b.id;
    }
    ASSERT_TRUE(bukhari.has_value());
    const auto tab = [](const char* id, TabKind kind, const char* title) {
        WorkspaceTab t;
        t.id = QString::fromLatin1(id);
        t.kind = kind;
        t.title = QString::fromLatin1(title);
        return t;
    };
    WorkspaceTab quran = tab("q", TabKind::quran, "Al-Baqara");
    quran.surah = 2;
    WorkspaceTab tafsir = tab("t", TabKind::tafsir, "Muyassar · Al-Imran");
    tafsir.surah = 3;
    tafsir.tafsirKey = QStringLiteral("muyassar_ar");
    WorkspaceTab book = tab("b", TabKind::hadith, "Sahih al-Bukhari");
    // Tabs hold the book id as an int, while the repository gives 64 bits.
    book.bookId = static_cast<int>(*bukhari);
    WorkspaceTab roots = tab("r", TabKind::roots, "Wurzeln");
    // Four tabs of different kinds with the first one active, so three are hidden at the start and
    // each can be built, or left unbuilt, on its own.
    WorkspaceRecord record;
    record.tabs = {quran, tafsir, book, roots};
    record.activeId = quran.id;

    // The app from SetUp started without a stored workspace. A new one is needed because the
    // record has to be in the preferences before the app starts.
    view_.reset();
    app_.reset();
    test::TestAppOptions options;
    options.persistWorkspace = true;
    options.storedPreferences = {{Persistence::kKey, workspaceRecordJson(record)}};
    app_ = test::openShippedContent(options);
    ASSERT_NE(app_, nullptr);
    showShell(1512);
    // Gives null both when the tab has no holder and when the holder has no screen yet. The loop
    // below tells the two apart by checking the holder first.
    const auto screen = [&](const QString& id) {
        QQuickItem* c = content(id);
        return c ? c->property("screenItem").value<QQuickItem*>() : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen(quran.id) != nullptr; }, 5000));
    // Checked once the active tab's screen stands, so the other three had the same chance to be
    // built and were not.
    for (const WorkspaceTab& hidden : {tafsir, book, roots}) {
        ASSERT_NE(content(hidden.id), nullptr) << hidden.id.toStdString();
        EXPECT_EQ(screen(hidden.id), nullptr) << hidden.id.toStdString();
    }
    // The titles come from the pills, not from the state, which shows that a tab without a screen
    // is still offered in the strip.
    QStringList titles;
    for (QQuickItem* pill : test::shownItems(item(QStringLiteral("tabStrip")), QStringLiteral("tabPill")))
        titles.append(pill->property("title").toString());
    for (const WorkspaceTab& t : record.tabs)
        EXPECT_TRUE(titles.contains(t.title)) << t.title.toStdString();

    TabsNotifier& tabs = workspace().tabsProvider;
    QPointer<QQuickItem> quranScreen = screen(quran.id);
    tabs.activate(tafsir.id);
    // No wait here: activating a tab builds its screen within the call. Code that sends a request
    // to a tab it has just opened depends on this.
    ASSERT_NE(screen(tafsir.id), nullptr);
    QPointer<QQuickItem> tafsirScreen = screen(tafsir.id);
    // The state behind the screen must have received the restored commentary and surah, not the
    // defaults of surah 1 and the default commentary.
    auto* tafsirState = tafsirScreen->property("screenState").value<TafsirTabScreenState*>();
    ASSERT_NE(tafsirState, nullptr);
    EXPECT_EQ(tafsirState->tafsirKey(), *tafsir.tafsirKey);
    EXPECT_EQ(tafsirState->surah(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(content(tafsir.id)); }, 3000));
    EXPECT_FALSE(shown(content(quran.id)));
    // Going back must reuse both built screens, and passing between them must not build the book
    // in passing.
    tabs.activate(quran.id);
    EXPECT_EQ(screen(quran.id), quranScreen.data());
    EXPECT_EQ(screen(tafsir.id), tafsirScreen.data());
    EXPECT_EQ(screen(book.id), nullptr);

    // The Quran tab goes; the last tab is shown next, the book slides into
    // its row and stays unbuilt.
    tabs.close(quran.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quranScreen.isNull(); }, 3000));
    EXPECT_EQ(tabs.get().activeId, roots.id);
    // Built within the close call, as with an activation. The book, still hidden, stays without a
    // screen, and the commentary keeps the one it had.
    EXPECT_NE(screen(roots.id), nullptr);
    EXPECT_EQ(screen(book.id), nullptr);
    EXPECT_EQ(screen(tafsir.id), tafsirScreen.data());

    // The header's way into a commentary tab of another surah: the tab is
    // shown under its own surah, then the request moves it to the verse's.
    view_.reset();
    app_.reset();
    // The options still hold the same record, so this is a second fresh start with the commentary
    // tab unbuilt, which the assertion below confirms.
    app_ = test::openShippedContent(options);
    ASSERT_NE(app_, nullptr);
    showShell(1512);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen(quran.id) != nullptr; }, 5000));
    ASSERT_EQ(screen(tafsir.id), nullptr);
    // The providers are fetched again through workspace(), because the tabs reference taken
    // earlier belonged to the app that was just destroyed. The same commentary and surah lead to
    // the restored tab instead of a second one, which the last check confirms by its id.
    workspace().tabsProvider.openTafsir(*tafsir.tafsirKey, tafsir.title, 3, std::nullopt);
    // Sent directly after the opening, with no event loop turn between them. The new screen has to
    // pick it up although it was built a moment before.
    app_->providers().quran.tafsirScrollTargetProvider.request({5, 0, 4, *tafsir.tafsirKey});
    ASSERT_NE(screen(tafsir.id), nullptr);
    // The tab's own surah changes from 3 to 4, so the request reached the screen and was written
    // back to the workspace.
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace().tabsProvider.get().active().surah == 4; }, 3000));
    EXPECT_EQ(workspace().tabsProvider.get().activeId, tafsir.id);
}

TEST_F(ShellViewTest, WordAndRootTabsShowTheirScreens)
{
    showShell(1512);
    TabsNotifier& tabs = workspace().tabsProvider;
    // Each case opens its tab through a function, since the calls take different arguments. They
    // capture the notifier by reference, which holds as long as the app does.
    const struct {
        std::function<void()> open;
        const char* screen;
        const char* picture;
    } cases[] = {
        {[&] { tabs.openWordStudy(QStringLiteral("ٱلْقَيُّومُ"), QStringLiteral("qwm")); }, "wordStudy", "word-study-tab"},
        {[&] { tabs.openRootStudy(QStringLiteral("Alh"), QStringLiteral("اله")); }, "rootStudy", "root-study-tab"},
        {[&] { tabs.openRoots(); }, "roots", "root-search-tab"},
    };
    for (const auto& c : cases) {
        c.open();
        // Read after opening, when the new tab is the active one. The wait then covers both
        // building the screen and its first layout.
        const QString id = tabs.get().activeId;
        ASSERT_TRUE(QTest::qWaitFor([&] { return content(id) && shown(content(id)); }, 5000)) << c.screen;
        EXPECT_EQ(content(id)->property("screen").toString(), QString::fromLatin1(c.screen));
        auto* screen = content(id)->property("screenItem").value<QQuickItem*>();
        ASSERT_NE(screen, nullptr) << c.screen;
        // A visible holder is not enough: the screen inside it must have been given a width as
        // well.
        EXPECT_GT(screen->width(), 0);
        grab(QString::fromLatin1(c.picture));
    }
}

TEST_F(ShellViewTest, PenCursorFollowsThePointerOutsideQuranTabs)
{
    showShell(1512);
    TabsNotifier& tabs = workspace().tabsProvider;
    // Opened first and then covered by the roots tab, so that the last part can return to a Quran
    // tab with the tool still chosen.
    const QString quranId = test::openQuranTab(workspace(), 1);
    tabs.openRoots();
    QQuickItem* pen = item(QStringLiteral("penCursor"));
    ASSERT_NE(pen, nullptr);
    // Being outside a Quran tab does not engage the pen by itself; a tool has to be chosen too.
    EXPECT_FALSE(pen->property("engaged").toBool());

    workspace().annotationToolProvider.set(MarkingTool{MarkingColor::blue, MarkingKind::highlight});
    QTest::qWait(30);
    EXPECT_TRUE(pen->property("engaged").toBool());
    // The highlight's colour depends on whether the theme is dark, so the expected value is asked
    // of the theme. The gold underline further down is compared with the theme's own gold.
    EXPECT_EQ(pen->property("toolColor").value<QColor>(),
              app_->theme().annotationColor(QStringLiteral("blue"), app_->theme().isDark()));
    // Mouse events take window coordinates, so the point inside the pen's area is mapped to the
    // scene first.
    const QPoint at = pen->mapToScene(QPointF(300, 300)).toPoint();
    QTest::mouseMove(view_.window(), at);
    // The position is null until the pointer has been seen. Waiting for it makes sure that the
    // picture has the glyph in it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pen->property("position").isNull(); }, 2000));
    grab(QStringLiteral("pen-cursor-highlight"));

    workspace().annotationToolProvider.set(MarkingTool{MarkingColor::gold, MarkingKind::underline});
    QTest::qWait(30);
    EXPECT_EQ(pen->property("toolColor").value<QColor>(), app_->theme().kalimorGold());

    // A Quran tab keeps the normal pointer and shows no glyph.
    tabs.activate(quranId);
    QTest::qWait(30);
    // The underline tool is still set, so it is the change of tab that disengages the pen.
    EXPECT_FALSE(pen->property("engaged").toBool());
    workspace().annotationToolProvider.set(std::nullopt);
}

TEST_F(ShellViewTest, KeysReachTheShellAndAScrimClosesOnlyItsDrawer)
{
    // 1000 is below both docking widths, 1080 and 1240, so the library and the panel are drawers,
    // as the last part needs.
    showShell(1000);
    test::openQuranTab(workspace(), 2);
    QQuickWindow* window = view_.window();
    // Key presses reach the shell's shortcuts when the window is active, so activation is asked
    // for and given time.
    window->requestActivate();
    QTest::qWait(100);

    QTest::keyClick(window, Qt::Key_Right);
    // With no verse selected the first arrow goes to verse 1 and the second to verse 2. The surah
    // comes from the open tab.
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace().contextAyahProvider.get().has_value(); }, 2000));
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 1}));
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 2}));

    // H with Shift acts as H: the highlight goes on, then off.
    const int ticks = workspace().highlightTickProvider.get();
    QTest::keyClick(window, Qt::Key_H, Qt::ShiftModifier);
    EXPECT_EQ(workspace().highlightTickProvider.get(), ticks + 1);
    QTest::keyClick(window, Qt::Key_H);
    EXPECT_EQ(workspace().highlightTickProvider.get(), ticks + 2);

    // Starting at 1.55 shows that the shortcut goes through the clamp: 1.65 would be over the cap
    // of 1.6. Ctrl+0 then resets to 1.0.
    app_->providers().quran.fontScaleProvider.set(1.55);
    QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(app_->providers().quran.fontScaleProvider.get(), 1.6);
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(app_->providers().quran.fontScaleProvider.get(), 1.0);

    // No error is shown, reading mode is off and no word is selected, so a single Esc gets as far
    // as clearing the verse.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(workspace().contextAyahProvider.get());

    // Both drawers open: the panel's lies on top, and its scrim closes only it.
    workspace().leftDrawerOpenProvider.set(true);
    workspace().rightDrawerOpenProvider.set(true);
    QTest::qWait(60);
    ASSERT_TRUE(shown(item(QStringLiteral("panelOverlay"))));
    // The point has to hit the scrim and neither drawer. The panel is at most 520 wide and so
    // starts at 480 or further right; the library pane is at most 360 wide, so 400 lies between
    // them.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(400, 500));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !workspace().rightDrawerOpenProvider.get(); }, 2000));
    EXPECT_TRUE(workspace().leftDrawerOpenProvider.get());
}

TEST_F(ShellViewTest, PicturesInEveryThemeAndWidth)
{
    showShell(1512);
    workspace().tabsProvider.openTafsir(QStringLiteral("muyassar_ar"), QStringLiteral("Tafsir"), 1);
    test::openQuranTab(workspace(), 2);
    const struct {
        AppTheme theme;
        const char* name;
    } themes[] = {{AppTheme::light, "light"}, {AppTheme::sepia, "sepia"}, {AppTheme::dark, "dark"}};
    // Three themes by three widths give nine pictures. The shell stays loaded throughout, so theme
    // and size changes are also applied to live items.
    for (const auto& t : themes) {
        app_->providers().appThemeProvider.set(t.theme);
        for (int width : {1512, 1200, 1000}) {
            resize(width);
            // The panel docks at 1512, so its drawer is opened at 1200 and 1000 alone. That way
            // the panel is in each picture, docked or as an overlay.
            workspace().rightDrawerOpenProvider.set(width < 1240);
            workspace().leftDrawerOpenProvider.set(false);
            QTest::qWait(80);
            EXPECT_EQ(shown(item(QStringLiteral("panelOverlay"))), width < 1240);
            grab(QStringLiteral("theme-%1-%2").arg(QLatin1String(t.name)).arg(width));
        }
    }
    workspace().rightDrawerOpenProvider.set(false);
}

// A search tab's title holds its query: dragging the tab of a pasted page
// carries a bounded title, and the image goes when the pointer leaves the
// window and when the drag ends.
TEST_F(ShellViewTest, ADraggedTabsImageIsBoundedAndLeavesWithThePointer)
{
    showShell(1512);
    // 100000 characters stand for a pasted page. The title grows with the query, so without a
    // bound the drag image would be far wider than the window.
    workspace().tabsProvider.openSearch(QString(100000, u'x'));
    QTest::qWait(300);
    const QList<QQuickItem*> pills = test::shownItems(shell_, QStringLiteral("tabPill"));
    ASSERT_FALSE(pills.isEmpty());
    // The search tab was opened last, so its pill is the last one.
    QQuickItem* pill = pills.back();
    QQuickItem* image = item(QStringLiteral("tabDragImage"));
    QQuickItem* title = item(QStringLiteral("tabDragTitle"));
    ASSERT_TRUE(image && title);
    QQuickWindow* window = view_.window();
    const QPoint start = pill->mapToScene(QPointF(pill->width() / 2, pill->height() / 2)).toPoint();
    QTest::mouseMove(window, start);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Six moves of 12 px take the pointer 72 px down in small steps, as a hand would, so the press
    // turns into a drag on the way.
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(window, start + QPoint(0, 12 * step));
    QTest::qWait(50);
    EXPECT_TRUE(image->isVisible());
    // The text itself is cut to kDragTitleChars, not just elided on screen, and the image stays
    // within the window's width.
    EXPECT_LE(title->property("text").toString().size(), kDragTitleChars);
    EXPECT_LE(image->width(), 1512);

    // Above the window's top edge with the button still held: the image is hidden, but the drag
    // goes on. Coming back must show it again without a new press.
    QTest::mouseMove(window, QPoint(start.x(), -40));
    QTest::qWait(50);
    EXPECT_FALSE(image->isVisible());
    QTest::mouseMove(window, start + QPoint(0, 80));
    QTest::qWait(50);
    EXPECT_TRUE(image->isVisible());
    // Released where the pointer already is, so it is the end of the drag that removes the image,
    // not a move.
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(0, 80));
    QTest::qWait(50);
    EXPECT_FALSE(image->isVisible());
}

// In reading mode the exit chip lies over the strip's right end: the right
// chevron and the visible part of every tab stay clear of it, with many
// tabs open, in a wide and a narrow window.
TEST_F(ShellViewTest, TheReadingModeChipLeavesTheStripsEndClear)
{
    showShell(1512);
    // Each query is different, so each call gives a tab of its own. With the one that is there at
    // the start this makes 13, the number expected below.
    for (int i = 0; i < 12; ++i)
        workspace().tabsProvider.openSearch(QStringLiteral("Geduld %1").arg(i));
    workspace().zenModeProvider.set(true);
    for (const int width : {1512, 860}) {
        SCOPED_TRACE(width);
        resize(width);
        // Longer than the wait inside resize, because positions are measured here and the strip
        // has to have come to rest.
        QTest::qWait(400);
        // The chip and the strip's items have different parents, so their rectangles can be
        // compared only in scene coordinates.
        const auto sceneRect = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        QQuickItem* chip = item(QStringLiteral("readingModeChip"));
        QQuickItem* chevron = item(QStringLiteral("tabsRight"));
        QQuickItem* strip = item(QStringLiteral("tabStrip"));
        ASSERT_TRUE(chip && chevron && strip);
        ASSERT_TRUE(shown(chip));
        const QRectF chipRect = sceneRect(chip);
        EXPECT_FALSE(chipRect.intersects(sceneRect(chevron)));
        // Not overlapping would still allow the two to touch; at least 4 px must lie between them.
        EXPECT_LE(sceneRect(chevron).right() + 4, chipRect.left());
        const QList<QQuickItem*> pills = test::shownItems(shell_, QStringLiteral("tabPill"));
        ASSERT_EQ(pills.size(), 13);
        for (QQuickItem* pill : pills) {
            // A pill scrolled partly out of the strip is clipped there, so just the part inside
            // the strip counts. One wholly outside gives an empty rectangle, which intersects
            // nothing.
            const QRectF seen = sceneRect(pill).intersected(sceneRect(strip));
            EXPECT_FALSE(seen.intersects(chipRect)) << pill->property("title").toString().toStdString();
        }
        grab(QStringLiteral("reading-mode-strip-%1").arg(width));
    }
}

TEST_F(ShellViewTest, SideRegionsByWidthAndReadingMode)
{
    showShell(1512);
    test::openQuranTab(workspace(), 1);
    QTest::qWait(200);
    EXPECT_TRUE(shown(item(QStringLiteral("libraryPane"))));
    EXPECT_TRUE(shown(item(QStringLiteral("contextPane"))));
    grab(QStringLiteral("shell-1512"));

    // 1200 lies between the two docking widths: the library stays docked while the panel gives way
    // and needs its drawer.
    resize(1200);
    EXPECT_TRUE(shown(item(QStringLiteral("libraryPane"))));
    EXPECT_FALSE(shown(item(QStringLiteral("contextPane"))));
    workspace().rightDrawerOpenProvider.set(true);
    QTest::qWait(60);
    EXPECT_TRUE(shown(item(QStringLiteral("panelOverlay"))));
    grab(QStringLiteral("shell-1200-panel-drawer"));
    // Closed again so that the next picture shows the library's drawer alone.
    workspace().rightDrawerOpenProvider.set(false);

    resize(1000);
    EXPECT_FALSE(shown(item(QStringLiteral("libraryPane"))));
    workspace().leftDrawerOpenProvider.set(true);
    QTest::qWait(60);
    EXPECT_TRUE(shown(item(QStringLiteral("libraryOverlay"))));
    grab(QStringLiteral("shell-1000-library-drawer"));

    // Reading mode hides the drawer and keeps its flag for later.
    workspace().zenModeProvider.set(true);
    QTest::qWait(60);
    EXPECT_FALSE(shown(item(QStringLiteral("libraryOverlay"))));
    EXPECT_FALSE(shown(item(QStringLiteral("topBar"))));
    EXPECT_TRUE(shown(item(QStringLiteral("readingModeChip"))));
    grab(QStringLiteral("shell-reading-mode"));
    // The left drawer's flag was not touched in between, so the drawer comes back by itself along
    // with the top bar.
    workspace().zenModeProvider.set(false);
    QTest::qWait(60);
    EXPECT_TRUE(shown(item(QStringLiteral("libraryOverlay"))));
    EXPECT_TRUE(shown(item(QStringLiteral("topBar"))));
}

// Quitting and starting again finds the workspace as it was left: the tabs in
// their order with the active one, the pane widths, the selected verse and the
// theme. Split columns are not saved.
TEST_F(ShellViewTest, TheWorkspaceComesBackAfterARestart)
{
    // Saving is off in the app from SetUp, so it is replaced by one that keeps its workspace.
    view_.reset();
    app_.reset();
    test::TestAppOptions options;
    options.persistWorkspace = true;
    app_ = test::openShippedContent(options);
    ASSERT_NE(app_, nullptr);
    showShell(1512);
    // The home view keeps the saved workspace current while its shell stands.
    const quint64 persistenceSet = setupPersistence(app_->providers());

    TabsNotifier& tabs = workspace().tabsProvider;
    tabs.openQuran(2, QStringLiteral("Al-Baqara"), 255);
    tabs.openTafsir(QStringLiteral("muyassar_ar"), QStringLiteral("Tafsir"), 3);
    tabs.openWordStudy(QStringLiteral("كتب"), QStringLiteral("ktb"));
    // The starting tab has index 0, so the Quran tab is at 1 and the commentary, used for the
    // split column, at 2. Activating the Quran tab makes the saved active tab differ from the last
    // one opened.
    const QString quranId = tabs.get().tabs.at(1).id;
    tabs.activate(quranId);
    addSplitColumn(workspace(), tabs.get().tabs.at(2));
    // Both widths lie inside the handles' limits, 190 to 360 and 300 to 520, and differ from the
    // values used elsewhere, so a clamp or a default could not pass for a restored width.
    workspace().leftPaneWidthProvider.set(300);
    workspace().rightPaneWidthProvider.set(420);
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    app_->providers().appThemeProvider.set(AppTheme::sepia);
    // A copy, because the notifier's own list goes away with the app before the comparison.
    const QList<WorkspaceTab> before = tabs.get().tabs;
    QTest::qWait(80);

    // Quitting takes the shell down first, which writes what is pending.
    view_.reset();
    // Ends the set that setupPersistence started, named by the number it returned. The saved text
    // is read after this and before the app that holds the preferences is destroyed.
    endPersistence(app_->providers(), persistenceSet);
    const std::optional<QString> saved = app_->preferences().getString(Persistence::kKey);
    ASSERT_TRUE(saved.has_value());
    app_.reset();

    // The new app shares nothing with the old one but this text, so whatever matches below went
    // through the saved record.
    options.storedPreferences = {{Persistence::kKey, *saved}};
    app_ = test::openShippedContent(options);
    ASSERT_NE(app_, nullptr);
    showShell(1512);
    const TabsState& after = workspace().tabsProvider.get();
    ASSERT_EQ(after.tabs.size(), before.size());
    // The sizes were asserted equal first, so one index serves both lists and the order is checked
    // as well.
    for (qsizetype i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after.tabs[i].id, before[i].id);
        EXPECT_EQ(after.tabs[i].kind, before[i].kind);
        EXPECT_EQ(after.tabs[i].title, before[i].title);
        EXPECT_EQ(after.tabs[i].surah, before[i].surah);
        EXPECT_EQ(after.tabs[i].tafsirKey, before[i].tafsirKey);
        EXPECT_EQ(after.tabs[i].query, before[i].query);
    }
    EXPECT_EQ(after.activeId, quranId);
    EXPECT_EQ(workspace().leftPaneWidthProvider.get(), 300);
    EXPECT_EQ(workspace().rightPaneWidthProvider.get(), 420);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 255}));
    EXPECT_EQ(app_->providers().appThemeProvider.get(), AppTheme::sepia);
    // A split column did exist before the restart, so an empty list shows that it was left out and
    // not that there was none.
    EXPECT_TRUE(workspace().splitTabsProvider.get().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return content(quranId) && shown(content(quranId)); }, 5000));
    grab(QStringLiteral("after-restart"));
}

// The breadcrumb's menus make their entries when they open, every surah in
// one and every verse of the current surah in the other.
TEST_F(ShellViewTest, BreadcrumbMenusListEverySurahAndVerseWhenOpened)
{
    showShell(1512);
    test::openQuranTab(workspace(), 2);
    // The verse menu's length comes from the current surah, so it is set outright: surah 2 has 286
    // verses.
    app_->providers().quran.currentSurahProvider.set(2);
    const struct {
        const char* chip;
        const char* menu;
        int entries;
    } menus[] = {{"crumbSurah", "crumbSurahMenu", 114}, {"crumbVerse", "crumbVerseMenu", 286}};
    for (const auto& m : menus) {
        QQuickItem* chip = item(QString::fromLatin1(m.chip));
        ASSERT_NE(chip, nullptr) << m.chip;
        // Neither the menu nor its entries exist before it is opened.
        EXPECT_EQ(chip->findChild<QObject*>(QString::fromLatin1(m.menu)), nullptr) << m.menu;
        // The chip's signal is raised directly, without a mouse position. The menu must exist on
        // return, while its entries may still be arriving and are waited for.
        ASSERT_TRUE(QMetaObject::invokeMethod(chip, "clicked"));
        auto* menu = chip->findChild<QObject*>(QString::fromLatin1(m.menu));
        ASSERT_NE(menu, nullptr) << m.menu;
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("count").toInt() == m.entries; }, 3000))
            << m.menu << ": " << menu->property("count").toInt();
        grab(QString::fromLatin1(m.menu));
        // Closed before the next round, so that the second menu opens, and is pictured, alone.
        QMetaObject::invokeMethod(menu, "close");
    }
}

// The whole window as a reader sees it after a jump to 2:255 and a tap on a
// word: the tree on the left, the reader, the panel with the verse, its
// commentary and the word on the right.
TEST_F(ShellViewTest, TheSidePanesShowTheTreeAndTheSelectedVerseAndWord)
{
    showShell(1512);
    workspace().tabsProvider.openQuran(2, QStringLiteral("Die Kuh"), 255);
    // The verse becomes selected once the reader has handled the jump, so the test waits for that
    // and does not set it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return workspace().contextAyahProvider.get() == std::optional<VerseRef>(VerseRef{2, 255}); }, 5000));
    EXPECT_FALSE(workspace().contextCollapsedProvider.get());
    Repo& repo = app_->root().screenContext().repo();
    // The word is found by its root, not by its position in the verse. The assertion after the
    // loop catches content in which no word has that root.
    for (const QuranWord& w : repo.words(2, 255)) {
        if (w.rootBw == QStringLiteral("Hyy"))
            app_->providers().quran.selectedWordProvider.set(w);
    }
    ASSERT_TRUE(app_->providers().quran.selectedWordProvider.get().has_value());
    // The commentary section can be closed, so it is opened here to have it in the pictures.
    workspace().tafsirSectionOpenProvider.set(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("ayahTitle")) != nullptr; }, 3000));
    EXPECT_TRUE(shown(item(QStringLiteral("libraryPane"))));
    EXPECT_TRUE(shown(item(QStringLiteral("contextPane"))));
    EXPECT_EQ(item(QStringLiteral("ayahTitle"))->property("text").toString(), QStringLiteral("Die Kuh 2:255"));
    for (const auto& [theme, name] : {std::pair{AppTheme::light, "light"}, std::pair{AppTheme::dark, "dark"}}) {
        app_->providers().appThemeProvider.set(theme);
        QTest::qWait(400); // the colours' transitions
        grab(QStringLiteral("workspace-verse-word-%1").arg(QLatin1String(name)));
    }
}

// The palette's section and hadith hits open their reader at the place,
// flashing there: typed into the palette the shell opens with Ctrl+K.
TEST_F(ShellViewTest, PaletteHitsOpenTheReadersAtTheirPlace)
{
    showShell(1512);
    QQuickWindow* window = view_.window();
    window->requestActivate();
    QTest::qWait(100);
    TabsNotifier& tabs = workspace().tabsProvider;

    const struct {
        const char* query;
        bool hadith;
        const char* screen;
        const char* picture;
    } cases[] = {
        {"patience", false, "bookReader", "palette-section-hit"},
        {"intention", true, "hadithReader", "palette-hadith-hit"},
    };
    for (const auto& c : cases) {
        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        CommandPaletteState* palette = nullptr;
        // The palette's state is looked up below the shell on each round, as it need not exist
        // before the first Ctrl+K. The pointer is set inside the wait and used after it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto found = shell_->findChildren<CommandPaletteState*>();
                palette = found.isEmpty() ? nullptr : found.first();
                return palette != nullptr;
            },
            3000));
        // The panel starts afresh once it is open.
        QTest::qWait(300);
        palette->setText(QString::fromUtf8(c.query));
        // The search is flushed so that the hits can be read right away, without waiting for the
        // typing to settle.
        palette->flush();
        int hit = -1;
        for (int i = 0; i < palette->hitCount() && hit < 0; ++i) {
            const PaletteAction& a = palette->hits()[i].action;
            // A hit on a whole book names no place in it. The first hit of the wanted sort that
            // carries a section or hadith id is taken.
            if (a.kind == PaletteAction::Kind::book && a.hadith == c.hadith && (a.hadithId || a.sectionId))
                hit = i;
        }
        ASSERT_GE(hit, 0) << c.query;
        // Copied before activating, since the palette's hits may change once it has acted on one.
        // The target id is still needed for the check further down.
        const PaletteAction action = palette->hits()[hit].action;
        palette->activate(hit);

        const QString id = tabs.get().activeId;
        ASSERT_TRUE(QTest::qWaitFor([&] { return content(id) && shown(content(id)); }, 5000)) << c.query;
        EXPECT_EQ(content(id)->property("screen").toString(), QString::fromLatin1(c.screen));
        auto* screen = content(id)->property("screenItem").value<QQuickItem*>();
        ASSERT_NE(screen, nullptr);
        // Both readers share ReaderScreenBase, so one cast serves both cases. It gives null if the
        // screen's state is of another type.
        auto* reader = screen->property("screenState").value<ReaderScreenBase*>();
        ASSERT_NE(reader, nullptr);
        const int target = c.hadith ? *action.hadithId : *action.sectionId;
        // The flash marks the item jumped to, so its id must be that of the hit: a hadith's in one
        // case, a section's in the other.
        ASSERT_TRUE(QTest::qWaitFor([&] { return reader->flashId() == target; }, 3000)) << c.query;
        QTest::qWait(500);
        // The flashing item stands near the top of the reading area.
        bool inView = false;
        // One visible item must start within 0.02 of the alignment used for jumps. The wait before
        // gives the scroll time to finish.
        for (const VisibleItem& v : reader->scroller()->visibleItems())
            inView = inView || (std::abs(v.leading - ReaderScreenBase::kJumpAlignment) < 0.02);
        EXPECT_TRUE(inView) << c.query;
        grab(QString::fromLatin1(c.picture));
    }
}

} // namespace
} // namespace kalimor
