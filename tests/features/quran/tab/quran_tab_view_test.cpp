// The whole Quran tab on the shipped content in the dark theme: the header's
// forms at the window widths around its two thresholds, its controls in one
// row that fits, the bottom panel under the reader after a verse is chosen in
// the arabic layout, and a fresh reader for another tab id. Each state is
// kept as a picture in the build tree's renders/quran_tab/.
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/core/asset_paths.h"
#include "app/features/quran/reader/mushaf_view.h"
#include "app/features/quran/navigator/quran_nav.h"
#include "app/features/quran/tab/bottom_translation_panel.h"
#include "app/features/quran/tab/quran_header.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "app/theme/theme_data.h"
#include "app/ui/toast_host.h"
#include "tests/support/content_views.h"
#include "tests/support/shown_quran_view.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

constexpr int kWindowHeight = 860;

// The first object of type T held directly by an item of the tree below
// `root` (a Repeater's rows are its parent's items, not its QObject children).
template <typename T>
T* findInTree(QQuickItem* root)
{
    if (T* found = root->findChild<T*>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    for (QQuickItem* child : root->childItems()) {
        if (T* found = findInTree<T>(child))
            return found;
    }
    return nullptr;
}

bool shown(QQuickItem* item)
{
    for (QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible())
            return false;
    }
    return item->width() > 0;
}

class QuranTabViewTest : public test::ShownQuranViewTest {
protected:
    QuranTabViewTest() : ShownQuranViewTest(QStringLiteral(KALIMOR_RENDER_DIR "/quran_tab")) {}

    void SetUp() override
    {
        ShownQuranViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(app_->providers().appThemeProvider.get(), AppTheme::dark);
    }

    // A new, active Quran tab at `surah` and its content in a window `width` wide.
    void openTab(int surah, int width)
    {
        ASSERT_TRUE(showTabView(QStringLiteral("Quran/tab/QuranTab.qml"), surah, QSize(width, kWindowHeight),
                                {{QStringLiteral("toast"), QVariant::fromValue(&toast_)}}));
        tab_ = view_.item();
        header_ = findInTree<QuranHeaderState>(tab_);
        panel_ = findInTree<BottomTranslationPanelState>(tab_);
        ASSERT_NE(header_, nullptr);
        ASSERT_NE(panel_, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reader() && reader()->content(); }, 8000));
    }

    MushafViewState* reader() const { return findInTree<MushafViewState>(tab_); }

    void resize(int width)
    {
        window_->resize(width, kWindowHeight);
        tab_->setSize(QSizeF(width, kWindowHeight));
        ASSERT_TRUE(QTest::qWaitFor([&] { return header_->windowWidth() == width; }, 2000));
        QTest::qWait(50);
    }

    QQuickItem* item(const QString& name) const { return test::findItem(tab_, name); }

    ToastHost toast_;
    QQuickItem* tab_ = nullptr;
    QuranHeaderState* header_ = nullptr;
    BottomTranslationPanelState* panel_ = nullptr;
};

TEST_F(QuranTabViewTest, TheHeaderAtTheWidthsAroundItsThresholds)
{
    openTab(2, 1340);
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    struct Case {
        int width;
        bool compact;
        bool juzPage;
    };
    for (const Case c : {Case{1279, true, false}, Case{1280, false, false}, Case{1339, false, false},
                         Case{1340, false, true}}) {
        SCOPED_TRACE(c.width);
        resize(c.width);
        EXPECT_EQ(header_->compact(), c.compact);
        EXPECT_EQ(shown(item(QStringLiteral("reciteIcon"))), c.compact);
        EXPECT_EQ(shown(item(QStringLiteral("reciteButton"))), !c.compact);
        EXPECT_EQ(shown(item(QStringLiteral("surahNameAr"))), !c.compact);
        EXPECT_EQ(shown(item(QStringLiteral("juzPageLabel"))), c.juzPage);
        EXPECT_TRUE(shown(item(QStringLiteral("tafsirButton"))));

        // The controls stand in one row inside the header, in their order,
        // none over another.
        QList<QQuickItem*> row;
        for (const char* name : {"navigationPill", "previousSurah", "nextSurah", "surahMenuAnchor", "scriptMenu",
                                 "layoutMenu", "tafsirButton", c.compact ? "reciteIcon" : "reciteButton",
                                 "juzPageLabel", "surahNameAr"}) {
            QQuickItem* control = item(QString::fromLatin1(name));
            ASSERT_NE(control, nullptr) << name;
            if (shown(control))
                row.append(control);
        }
        qreal right = 0;
        for (QQuickItem* control : row) {
            const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
            EXPECT_GE(box.left(), right - 0.5) << control->objectName().toStdString();
            EXPECT_GE(box.top(), 0) << control->objectName().toStdString();
            EXPECT_LE(box.bottom(), 40) << control->objectName().toStdString();
            right = box.right();
        }
        EXPECT_LE(right, c.width);
        grab(QStringLiteral("header-%1").arg(c.width), 40);
        grab(QStringLiteral("tab-%1").arg(c.width));
    }
}

TEST_F(QuranTabViewTest, TheBottomPanelUnderTheReaderAfterChoosingAVerse)
{
    openTab(2, 1340);
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    QQuickItem* panel = item(QStringLiteral("bottomTranslationPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->height(), 0);

    // Choosing 2:255 (a jump that the reader handles) opens the panel.
    goToAyah(quran(), 2, 255);
    ASSERT_TRUE(panel_->shown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->height() > 100; }, 3000));
    QTest::qWait(400); // the panel's 240 ms and the reader's scroll
    EXPECT_LE(panel->height(), BottomTranslationPanelState::kMaxHeight);
    EXPECT_NEAR(panel->mapToScene(QPointF(0, panel->height())).y(), kWindowHeight, 0.5);
    QQuickItem* text = item(QStringLiteral("panelTranslationText"));
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->property("font").value<QFont>().pointSizeF(), pointSizeForPixels(15), 0.01);
    grab(QStringLiteral("panel-2-255"));

    // At font scale 1.2 the text is 18 high and the panel keeps its limit.
    quran().fontScaleProvider.set(1.2);
    QTest::qWait(400);
    EXPECT_NEAR(text->property("font").value<QFont>().pointSizeF(), pointSizeForPixels(18), 0.01);
    EXPECT_LE(panel->height(), BottomTranslationPanelState::kMaxHeight);
    grab(QStringLiteral("panel-2-255-scale-1.2"));
    quran().fontScaleProvider.set(1.0);

    // The close button folds it away.
    QQuickItem* close = item(QStringLiteral("panelClose"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(window_, Qt::LeftButton, {},
                      close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    EXPECT_FALSE(workspace().bottomTranslationOpenProvider.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->height() == 0; }, 3000));
}

TEST_F(QuranTabViewTest, TheAnchorsToggleTheirMenusAndAChosenEntryActs)
{
    openTab(2, 1340);
    const auto click = [&](QQuickItem* target) {
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QTest::qWait(250); // the popups' transitions
    };
    QQuickItem* anchor = item(QStringLiteral("surahMenuAnchor"));
    ASSERT_NE(anchor, nullptr);
    // The menu is made at its first opening; a second click on the anchor
    // closes the menu it opened.
    EXPECT_EQ(anchor->findChild<QObject*>(QStringLiteral("surahMenu")), nullptr);
    click(anchor);
    QObject* menu = anchor->findChild<QObject*>(QStringLiteral("surahMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->property("visible").toBool());
    EXPECT_LE(menu->property("width").toReal(), 300);
    EXPECT_LE(menu->property("height").toReal(), 420);
    grab(QStringLiteral("surah-menu"));
    click(anchor);
    EXPECT_FALSE(menu->property("visible").toBool());

    // Choosing surah 3 jumps there and leaves no verse selected.
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    click(anchor);
    QQuickItem* entry = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, 2));
    ASSERT_NE(entry, nullptr);
    click(entry);
    EXPECT_FALSE(menu->property("visible").toBool());
    EXPECT_EQ(quran().currentSurahProvider.get(), 3);
    EXPECT_EQ(header_->currentSurah(), 3);
    EXPECT_FALSE(workspace().contextAyahProvider.get().has_value());
    EXPECT_EQ(quran().navHistoryProvider.get().first(), (VerseRef{3, 1}));

    // The layout menu writes the layout and draws its anchor in the accent.
    QQuickItem* layout = item(QStringLiteral("layoutMenu"));
    ASSERT_NE(layout, nullptr);
    click(layout);
    QObject* layoutMenu = nullptr;
    for (QObject* child : layout->children()) {
        if (child->inherits("QQuickMenu"))
            layoutMenu = child;
    }
    ASSERT_NE(layoutMenu, nullptr);
    ASSERT_TRUE(layoutMenu->property("visible").toBool());
    QQuickItem* wordByWord = nullptr;
    QMetaObject::invokeMethod(layoutMenu, "itemAt", Q_RETURN_ARG(QQuickItem*, wordByWord), Q_ARG(int, 2));
    ASSERT_NE(wordByWord, nullptr);
    click(wordByWord);
    EXPECT_EQ(quran().mushafLayoutProvider.get(), MushafLayout::wordByWord);
    EXPECT_FALSE(header_->layoutIsArabic());
    grab(QStringLiteral("header-word-by-word"), 40);
}

TEST_F(QuranTabViewTest, AnotherTabIdMakesAFreshReader)
{
    openTab(2, 1340);
    MushafViewState* first = reader();
    ASSERT_NE(first, nullptr);
    tab_->setProperty("tabId", QStringLiteral("another"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader() && reader()->tabId() == QStringLiteral("another"); }, 3000));
}

// The navigation pill opens the navigator; a page typed there jumps the
// reader, selects the verse the page starts with and closes the panel.
TEST_F(QuranTabViewTest, ThePillOpensTheNavigatorAndAPageJumpLandsInTheReader)
{
    openTab(1, 1340);
    // The navigator is made when it is first asked for, not with the tab.
    EXPECT_EQ(tab_->findChild<QObject*>(QStringLiteral("quranNavigator")), nullptr);
    QQuickItem* pill = item(QStringLiteral("navigationPill"));
    ASSERT_NE(pill, nullptr);
    QTest::mouseClick(window_, Qt::LeftButton, {},
                      pill->mapToScene(QPointF(pill->width() / 2, pill->height() / 2)).toPoint());
    QObject* navigator = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            navigator = tab_->findChild<QObject*>(QStringLiteral("quranNavigator"));
            return navigator && navigator->property("visible").toBool();
        },
        2000));
    QTest::qWait(300);

    // The page tab by a click; the digits typed next land in its field.
    QQuickItem* pageTab = test::findItem(window_->contentItem(), QStringLiteral("navTab2"));
    ASSERT_NE(pageTab, nullptr);
    QTest::mouseClick(window_, Qt::LeftButton, {},
                      pageTab->mapToScene(QPointF(pageTab->width() / 2, pageTab->height() / 2)).toPoint());
    QTest::qWait(250);
    QQuickItem* field = test::findItem(window_->contentItem(), QStringLiteral("pageField"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasActiveFocus()) << "the page field does not hold the keyboard";
    for (const char key : {'4', 'x', '2'})
        QTest::keyClick(window_, key);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("42"));
    grab(QStringLiteral("navigator-page-42"));
    QTest::keyClick(window_, Qt::Key_Return);

    const VerseRef start = app_->root().screenContext().repo().pageStart(42);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !navigator->property("visible").toBool(); }, 2000));
    EXPECT_EQ(workspace().contextAyahProvider.get(), std::optional<VerseRef>(start));
    EXPECT_EQ(quran().currentSurahProvider.get(), start.surah);
    EXPECT_EQ(quran().navHistoryProvider.get().first(), start);
    // The reader brings that verse (not only its block) to the top.
    QQuickItem* list = item(QStringLiteral("mushafList"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<QRectF> verse = test::shownVerseStart(tab_, start.surah, start.ayah);
            const double top = verse ? (verse->top() - list->mapToScene(QPointF(0, 0)).y()) / list->height() : -1;
            return top > 0 && top < 0.15;
        },
        3000));
    grab(QStringLiteral("after-page-42"));
}

// Without a recitation file and without a service address the recitation
// cannot start: the click says so in a toast, and the button offers
// "Rezitation" again and says so again, in both of its forms.
TEST_F(QuranTabViewTest, ARecitationWithoutAudioSaysSoAndTheButtonStaysUsable)
{
    openTab(2, 1340);
    for (const auto& [width, name] : {std::pair{1340, "reciteButton"}, std::pair{1279, "reciteIcon"}}) {
        SCOPED_TRACE(name);
        resize(width);
        QQuickItem* button = item(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(shown(button));
        for (int click = 0; click < 2; ++click) {
            toast_.hide();
            QTest::mouseClick(window_, Qt::LeftButton, {},
                              button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
            EXPECT_TRUE(toast_.isVisible());
            EXPECT_EQ(toast_.text(), QStringLiteral("Keine Rezitation verfügbar"));
            EXPECT_FALSE(quran().playingAyahProvider.get().has_value());
            EXPECT_FALSE(header_->playsHere());
            EXPECT_TRUE(button->isEnabled());
        }
    }
}

// The header at the widths around its thresholds, the bottom panel at 2:255
// and the navigator, in the light and the dark theme, for looking at.
// A bar narrower than the window (the context panel beside the tab, a split
// column) lets the lesser controls give way before the surah title is cut,
// and nothing of the bar runs past its edge. Kept as pictures in light and
// dark.
TEST_F(QuranTabViewTest, ANarrowBarKeepsTheSurahTitleWhole)
{
    struct Case {
        const char* name;
        int window;
        int bar;
        bool arabicName;
        bool menuTexts;
        bool titleWhole;
    };
    const Case cases[] = {
        {"full window", 1512, 1512, true, true, true},
        {"beside the context panel", 1512, 904, true, true, true},
        {"split column", 1512, 560, false, false, true},
        {"small window", 860, 860, false, false, true},
        // Too narrow for the whole title once all else gave way: it is
        // cut, inside the bar.
        {"small window, split column", 860, 430, false, false, false},
    };
    openTab(67, 1512);
    for (const char* theme : {"light", "dark"}) {
        app_->theme().setAppTheme(QString::fromLatin1(theme));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app_->theme().isAnimating(); }, 3000));
        window_->setColor(app_->theme().roles().surface);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + theme);
            window_->resize(c.window, kWindowHeight);
            tab_->setSize(QSizeF(c.bar, kWindowHeight));
            ASSERT_TRUE(QTest::qWaitFor([&] { return header_->windowWidth() == c.window; }, 2000));
            QTest::qWait(100);
            QQuickItem* title = item(QStringLiteral("surahTitle"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->property("text").toString().toStdString(), "Sure 67 · Die Herrschaft");
            EXPECT_EQ(!title->property("truncated").toBool(), c.titleWhole);
            EXPECT_EQ(shown(item(QStringLiteral("surahNameAr"))), c.arabicName);
            EXPECT_EQ(shown(item(QStringLiteral("reciteButton"))), c.menuTexts);
            EXPECT_EQ(shown(item(QStringLiteral("reciteIcon"))), !c.menuTexts);
            EXPECT_TRUE(shown(item(QStringLiteral("tafsirButton"))));
            // In their order, none over another, all inside the bar.
            qreal right = 0;
            for (const char* name : {"navigationPill", "previousSurah", "nextSurah", "surahMenuAnchor", "scriptMenu",
                                     "layoutMenu", "tafsirButton", "reciteIcon", "reciteButton", "juzPageLabel",
                                     "surahNameAr"}) {
                QQuickItem* control = item(QString::fromLatin1(name));
                ASSERT_NE(control, nullptr) << name;
                if (!shown(control))
                    continue;
                const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
                EXPECT_GE(box.left(), right - 0.5) << name;
                right = box.right();
            }
            EXPECT_LE(right, c.bar) << "a control runs past the bar";
            const QImage image = window_->grabWindow().copy(0, 0, c.bar, 40);
            image.save(QDir(renderDir()).filePath(
                QStringLiteral("narrow-%1-%2-%3.png").arg(c.window).arg(c.bar).arg(QString::fromLatin1(theme))));
        }
    }
}

TEST_F(QuranTabViewTest, RendersInTheLightAndTheDarkTheme)
{
    openTab(2, 1340);
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        app_->theme().setAppTheme(QString::fromLatin1(theme));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app_->theme().isAnimating(); }, 3000));
        window_->setColor(app_->theme().roles().surface);
        for (int width : {1279, 1280, 1339, 1340}) {
            resize(width);
            grab(QStringLiteral("header-%1-%2").arg(width).arg(QString::fromLatin1(theme)), 40);
        }
        goToAyah(quran(), 2, 255);
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel_->shown(); }, 3000));
        QTest::qWait(700);
        const QImage tab = grab(QStringLiteral("tab-2-255-%1").arg(QString::fromLatin1(theme)));
        EXPECT_FALSE(tab.isNull());
        ASSERT_TRUE(QMetaObject::invokeMethod(tab_, "openNavigator"));
        QObject* navigator = tab_->findChild<QObject*>(QStringLiteral("quranNavigator"));
        ASSERT_NE(navigator, nullptr);
        QTest::qWait(400);
        grab(QStringLiteral("navigator-%1").arg(QString::fromLatin1(theme)));
        QMetaObject::invokeMethod(navigator, "close");
        QTest::qWait(400);
    }
}


// The "Tafsir" button, clicked after jumps: a jump to 114:6 leaves the end
// of surah 113 at the top (the list ends below the verse), and the button
// still opens the selected verse. A second click in another surah takes the
// open tab of that commentary and asks it to go there, rather than adding a
// second tab that the same request would turn into a copy of the first.
TEST_F(QuranTabViewTest, TheTafsirButtonOpensTheSelectedVerseInTheOneTabOfItsCommentary)
{
    openTab(1, 1340);
    const QString quranTab = workspace().tabsProvider.get().activeId;
    QQuickItem* button = item(QStringLiteral("tafsirButton"));
    ASSERT_NE(button, nullptr);
    const auto tafsirTabs = [&] {
        QList<WorkspaceTab> found;
        for (const WorkspaceTab& t : workspace().tabsProvider.get().tabs) {
            if (t.kind == TabKind::tafsir)
                found.append(t);
        }
        return found;
    };
    struct Step {
        VerseRef jump;
        int headerSurah; // what the top of the reader makes the current surah
    };
    for (const Step step : {Step{{114, 6}, 113}, Step{{2, 255}, 2}}) {
        SCOPED_TRACE(step.jump.surah);
        workspace().tabsProvider.activate(quranTab);
        goToAyah(quran(), step.jump.surah, step.jump.ayah);
        // At the end of the list the verse cannot reach its jump place: wait
        // for it to show, then for the scroll and its landing to end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return test::shownVerseStart(tab_, step.jump.surah, step.jump.ayah).has_value(); },
                                    5000));
        QTest::qWait(900);
        ASSERT_EQ(header_->currentSurah(), step.headerSurah);
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());

        const QList<WorkspaceTab> tabs = tafsirTabs();
        ASSERT_EQ(tabs.size(), 1);
        EXPECT_EQ(workspace().tabsProvider.get().activeId, tabs.first().id);
        const std::optional<TafsirScrollTarget>& request = quran().tafsirScrollTargetProvider.get();
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->tafsirKey, tabs.first().tafsirKey);
        EXPECT_EQ((VerseRef{request->surah, request->ayah}), step.jump);
        EXPECT_TRUE(workspace().contextCollapsedProvider.get());
    }
    // The tab was opened at the first verse's surah and titled by it.
    const WorkspaceTab tab = tafsirTabs().first();
    EXPECT_EQ(tab.surah, 114);
    EXPECT_TRUE(tab.title.endsWith(QStringLiteral(" · Die Menschen"))) << tab.title.toStdString();
}
} // namespace
} // namespace kalimor
