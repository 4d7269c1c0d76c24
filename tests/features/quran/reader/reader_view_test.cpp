// The Quran reader on the shipped content, in an offscreen window of the
// program's size: a jump lands its verse at the top in every layout and
// script, the running text's rosettes sit in the gaps beside the words
// without covering any, the headers of surahs 1, 2 and 9 show what each
// should, and a chosen basmala word marks 1:1; in a whole Quran tab, a jump
// into another surah shows its verse above the bottom panel and renames the
// tab. Each state is also kept as a picture in the build tree's
// renders/quran/ for a person to look at.
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "app/core/asset_paths.h"
#include "app/features/quran/reader/flow_text_item.h"
#include "app/features/quran/reader/interlinear_row.h"
#include "app/features/quran/reader/mushaf_view.h"
#include "app/features/quran/tab/quran_header.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "tests/support/content_views.h"
#include "tests/support/shown_quran_view.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// The shown items of a type below `root`, through the item tree (a list's
// rows are not its QObject children).
template <typename T>
void collectShown(QQuickItem* item, QList<T*>& out)
{
    if (!item->isVisible())
        return;
    if (auto* f = qobject_cast<T*>(item); f && f->width() > 0)
        out.append(f);
    for (QQuickItem* child : item->childItems())
        collectShown(child, out);
}

QList<FlowTextItem*> flowTexts(QQuickItem* root)
{
    QList<FlowTextItem*> out;
    collectShown(root, out);
    return out;
}

QList<InterlinearRow*> wordRows(QQuickItem* root)
{
    QList<InterlinearRow*> out;
    collectShown(root, out);
    return out;
}

// The first object of a type below `root`, through the item tree.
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

class ReaderViewTest : public test::ShownQuranViewTest {
protected:
    ReaderViewTest() : ShownQuranViewTest(QStringLiteral(KALIMOR_RENDER_DIR "/quran")) {}

    // A whole Quran tab (header, reader, bottom panel) of a new, active tab
    // at `surah`; its id.
    QString openTab(int surah)
    {
        QString tabId;
        showTabView(QStringLiteral("Quran/tab/QuranTab.qml"), surah, kWindow, {}, &tabId);
        // reader_ is the whole tab: the reader is below it
        state_ = reader_ ? findInTree<MushafViewState>(reader_) : nullptr;
        return tabId;
    }
};

TEST_F(ReaderViewTest, AJumpLandsInEveryLayoutAndScriptWithTheRosettesBesideTheWords)
{
    openReader(2);
    for (const MushafLayout layout :
         {MushafLayout::arabic, MushafLayout::translation, MushafLayout::wordByWord, MushafLayout::wordByWordTranslation}) {
        for (const QuranScript script : {QuranScript::uthmani, QuranScript::indopak, QuranScript::amiri}) {
            const QString name = QStringLiteral("ayah-2-255-%1-%2").arg(mushafLayoutName(layout), quranScriptName(script));
            SCOPED_TRACE(name.toStdString());
            quran().mushafLayoutProvider.set(layout);
            quran().quranScriptProvider.set(script);
            jumpTo(2, 255);
            // The jumped-to verse is the context verse: its tint and its
            // active rosette show in the picture.
            ASSERT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 255}));
            const QImage image = grab(name);
            ASSERT_FALSE(image.isNull());

            // Every verse's word row takes its full height, also in a row
            // kept from the layout before.
            const QList<InterlinearRow*> rows = wordRows(reader_);
            const bool wordByWord = layout == MushafLayout::wordByWord || layout == MushafLayout::wordByWordTranslation;
            EXPECT_EQ(rows.isEmpty(), !wordByWord);
            for (InterlinearRow* row : rows) {
                EXPECT_GT(row->height(), 40) << "verse " << row->ayah();
                EXPECT_NEAR(row->height(), row->implicitHeight(), 0.01) << "verse " << row->ayah();
            }
            for (FlowTextItem* flow : flowTexts(reader_)) {
                if (flow->basmala())
                    continue;
                const FlowTextLayout* l = flow->flowLayout();
                ASSERT_NE(l, nullptr);
                // The text stays inside the page, whose 48 side margins
                // also take a rosette left of a line's last word.
                EXPECT_LE(flow->paragraphWidth(), 760 - 96 + 0.5);
                EXPECT_NEAR(flow->implicitHeight(), l->height(), 0.01);
                // No word runs past the paragraph's edges.
                for (const FlowSegment& s : l->segments()) {
                    const QRectF b = *l->firstBox(s.start, s.end);
                    EXPECT_GE(b.left(), -0.5) << s.ayah << ":" << s.pos;
                    EXPECT_LE(b.right(), flow->paragraphWidth() + 0.5) << s.ayah << ":" << s.pos;
                }
                for (const RosePos& rose : flow->roses()) {
                    EXPECT_GE(rose.rect.left(), -40) << "verse " << rose.ayah; // inside the room the item paints
                    for (const FlowSegment& s : l->segments()) {
                        const auto box = l->firstBox(s.start, s.end);
                        ASSERT_TRUE(box.has_value());
                        const QRectF glyphs = box->adjusted(0, box->height() * 0.3, 0, -box->height() * 0.3);
                        EXPECT_FALSE(rose.rect.intersects(glyphs))
                            << "rosette of " << rose.ayah << " covers word " << s.ayah << ":" << s.pos;
                    }
                }
            }
        }
    }
    // The page and its text in the light theme too.
    app_->providers().appThemeProvider.set(AppTheme::light);
    quran().quranScriptProvider.set(QuranScript::uthmani);
    for (const MushafLayout layout : {MushafLayout::arabic, MushafLayout::wordByWordTranslation}) {
        quran().mushafLayoutProvider.set(layout);
        jumpTo(2, 255);
        QTest::qWait(300); // the theme's blend
        window_->setColor(app_->theme().roles().surface); // the shell's page behind the reader
        EXPECT_FALSE(grab(QStringLiteral("ayah-2-255-%1-uthmani-light").arg(mushafLayoutName(layout))).isNull());
    }
    jumpTo(2, 1);
    grab(QStringLiteral("header-2-light"));
    app_->providers().appThemeProvider.set(AppTheme::dark);

    // The arabic layout shows running text only; the word-by-word ones none.
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    jumpTo(2, 255);
    EXPECT_FALSE(flowTexts(reader_).isEmpty());
    quran().mushafLayoutProvider.set(MushafLayout::wordByWord);
    jumpTo(2, 255);
    for (FlowTextItem* flow : flowTexts(reader_))
        EXPECT_TRUE(flow->basmala()) << "running text in the word-by-word layout";
}

TEST_F(ReaderViewTest, HeadersOfTheFirstSurahsAndTheBasmalaWords)
{
    openReader(1);
    struct Case {
        int surah;
        bool basmala;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{9, false}}) {
        SCOPED_TRACE(c.surah);
        jumpTo(c.surah, 1);
        grab(QStringLiteral("header-%1").arg(c.surah));
        // The header is the item at the top; its basmala, if any, is the
        // only basmala text in view near the top.
        QList<FlowTextItem*> basmalas;
        for (FlowTextItem* f : flowTexts(reader_)) {
            if (f->basmala() && f->mapToItem(reader_, QPointF(0, 0)).y() < 400)
                basmalas.append(f);
        }
        EXPECT_EQ(basmalas.size(), c.basmala ? 1 : 0);
    }

    // A tap on a basmala word chooses that word of 1:1 and makes 1:1 the
    // context verse; a second tap keeps it chosen.
    jumpTo(2, 1);
    FlowTextItem* basmala = nullptr;
    for (FlowTextItem* f : flowTexts(reader_)) {
        if (f->basmala())
            basmala = f;
    }
    ASSERT_NE(basmala, nullptr);
    const FlowTextLayout* l = basmala->flowLayout();
    ASSERT_GE(l->segments().size(), 2);
    const FlowSegment second = l->segments()[1];
    const QPointF at = l->firstBox(second.start, second.end)->center() + basmala->paragraphOrigin();
    for (int tap = 0; tap < 2; ++tap) {
        QTest::mouseClick(window_, Qt::LeftButton, {}, basmala->mapToScene(at).toPoint());
        ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
        EXPECT_EQ(quran().selectedWordProvider.get()->surah, 1);
        EXPECT_EQ(quran().selectedWordProvider.get()->ayah, 1);
        EXPECT_EQ(quran().selectedWordProvider.get()->pos, second.pos);
        EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 1}));
    }
    grab(QStringLiteral("header-2-basmala-word"));
}

TEST_F(ReaderViewTest, ASelectedWordSplitsItsBlockAndTheRecitedVerseIsFollowed)
{
    openReader(2);
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    jumpTo(2, 249);
    // A word of 2:255 chosen: the block 249..256 shows its text up to 255,
    // the word's strip, then 256; the word in the primary colour.
    const std::vector<QuranWord> words = app_->root().screenContext().repo().words(2, 255);
    ASSERT_GE(words.size(), 3);
    quran().selectedWordProvider.set(words[2]);
    QTest::qWait(50);
    QList<QList<int>> parts;
    for (FlowTextItem* f : flowTexts(reader_)) {
        if (!f->basmala() && f->ayahs().contains(249))
            parts.append(f->ayahs());
        if (!f->basmala() && f->ayahs() == QList<int>{256})
            parts.append(f->ayahs());
    }
    EXPECT_EQ(parts, (QList<QList<int>>{{249, 250, 251, 252, 253, 254, 255}, {256}}));
    grab(QStringLiteral("ayah-2-255-arabic-selected-word"));
    quran().selectedWordProvider.set(std::nullopt);

    // A click on a rosette chooses its verse; a click on a word of the
    // running text chooses the word (and splits the block, whose items are
    // then made anew).
    FlowTextItem* text = nullptr;
    for (FlowTextItem* f : flowTexts(reader_)) {
        if (!f->basmala() && f->ayahs().contains(250))
            text = f;
    }
    ASSERT_NE(text, nullptr);
    ASSERT_FALSE(text->roses().isEmpty());
    const RosePos rose = text->roses().first();
    QTest::mouseClick(window_, Qt::LeftButton, {},
                      text->mapToScene(rose.rect.center() + text->paragraphOrigin()).toPoint());
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, rose.ayah}));
    const FlowSegment first = text->flowLayout()->segments().first();
    const QPointF onWord = text->flowLayout()->firstBox(first.start, first.end)->center() + text->paragraphOrigin();
    QTest::mouseClick(window_, Qt::LeftButton, {}, text->mapToScene(onWord).toPoint());
    ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(quran().selectedWordProvider.get()->ayah, first.ayah);
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, first.pos);
    quran().selectedWordProvider.set(std::nullopt);

    // The recited verse, out of view, is brought to 12 % of the viewport;
    // one already wholly in view is left where it is.
    const int far = state_->indexFor(2, 120);
    quran().playingAyahProvider.set(VerseRef{2, 120});
    const bool followed = QTest::qWaitFor(
        [&] {
            IndexScrollController* scroll = state_->scroller();
            if (scroll->isAnimating())
                return false;
            for (const VisibleItem& v : scroll->visibleItems()) {
                if (v.index == far)
                    return std::abs(v.leading - MushafViewState::kFollowAlignment) < 0.002;
            }
            return false;
        },
        5000);
    EXPECT_TRUE(followed);
    const QList<VisibleItem> before = state_->scroller()->visibleItems();
    quran().playingAyahProvider.set(VerseRef{2, 119}); // in the same block
    QTest::qWait(100);
    EXPECT_EQ(state_->scroller()->visibleItems(), before);
}

// The verse is held at its place for a moment after a jump; a wheel turned
// in that moment moves the list and is not undone.
TEST_F(ReaderViewTest, TheWheelRightAfterAJumpIsNotUndone)
{
    openReader(1);
    quran().mushafLayoutProvider.set(MushafLayout::arabic);
    jumpTo(1, 1);
    QQuickItem* list = test::findItem(reader_, QStringLiteral("mushafList"));
    ASSERT_NE(list, nullptr);
    // Far enough to be jumped to, not scrolled.
    goToAyah(quran(), 2, 255);
    ASSERT_FALSE(state_->scroller()->isAnimating());
    QTest::qWait(30);
    const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    QWheelEvent wheel(at, at, QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window_, &wheel);
    QTest::qWait(1500);
    const std::optional<QRectF> verse = test::shownVerseStart(reader_, 2, 255);
    ASSERT_TRUE(verse.has_value());
    const double top = verse->top() - list->mapToScene(QPointF(0, 0)).y();
    EXPECT_LT(top, MushafViewState::kJumpAlignment * list->height() - 100) << "the wheel's move was undone";
}

// A layout switch keeps the surah header that stood at the top at the very
// top, also once the rows above it (the tail of the surah before) have been
// laid out in the new layout and settled their heights: the tab keeps its
// surah and title and the header bar its surah.
TEST_F(ReaderViewTest, ALayoutSwitchKeepsTheSurahHeaderAtTheTop)
{
    struct Case {
        MushafLayout from;
        MushafLayout to;
    };
    const Case cases[] = {
        {MushafLayout::arabic, MushafLayout::translation},
        {MushafLayout::translation, MushafLayout::arabic},
        {MushafLayout::arabic, MushafLayout::wordByWordTranslation},
        {MushafLayout::wordByWord, MushafLayout::translation},
    };
    quran().mushafLayoutProvider.set(cases[0].from);
    quran().quranScrollTargetProvider.set(std::nullopt);
    const QString tabId = openTab(2);
    ASSERT_NE(state_, nullptr);
    QQuickItem* list = test::findItem(reader_, QStringLiteral("mushafList"));
    ASSERT_NE(list, nullptr);
    QuranHeaderState* header = findInTree<QuranHeaderState>(reader_);
    ASSERT_NE(header, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(mushafLayoutName(c.from), mushafLayoutName(c.to)).toStdString());
        quran().mushafLayoutProvider.set(c.from);
        jumpTo(2, 1);
        // Until the jump's hold and the bottom panel have settled.
        QTest::qWait(1200);
        ASSERT_EQ(state_->reportedTop(), (VerseRef{2, 1}));

        quran().mushafLayoutProvider.set(c.to);
        // Long enough for the rows above to be made and laid out, and for
        // any hold of the place to have ended.
        QTest::qWait(1500);
        grab(QStringLiteral("layout-switch-header-2-%1").arg(mushafLayoutName(c.to)));

        const int headerIndex = state_->indexFor(2, 1);
        const QList<VisibleItem>& visible = state_->scroller()->visibleItems();
        const auto shown = std::find_if(visible.begin(), visible.end(),
                                        [&](const VisibleItem& v) { return v.index == headerIndex; });
        ASSERT_NE(shown, visible.end()) << "the header of surah 2 is out of view";
        EXPECT_NEAR(shown->leading * list->height(), 0.0, 1.0) << "the header of surah 2 is not at the top";
        EXPECT_EQ(state_->reportedTop(), (VerseRef{2, 1}));
        std::string report;
        for (const VisibleItem& v : visible)
            report += " " + std::to_string(v.index) + "@" + std::to_string(v.leading);
        EXPECT_EQ(quran().currentSurahProvider.get(), 2) << "reported " << state_->reportedSurah() << report;
        const WorkspaceTab active = workspace().tabsProvider.get().active();
        EXPECT_EQ(active.id, tabId);
        EXPECT_EQ(active.surah, 2);
        EXPECT_EQ(active.title.toStdString(), "Die Kuh");
        EXPECT_EQ(header->surahTitle().toStdString(), "Sure 2 · Die Kuh");
    }
}

TEST_F(ReaderViewTest, AJumpIntoAnotherSurahShowsTheVerseAboveTheBottomPanelAndRenamesTheTab)
{
    struct Case {
        const char* name;
        MushafLayout layout;
        int fromSurah;
        // The navigator's jump, or the palette's (which activates the tab).
        bool throughOpenQuran;
    };
    const Case cases[] = {
        {"arabic, from 114, navigator", MushafLayout::arabic, 114, false},
        {"arabic, from 1, palette", MushafLayout::arabic, 1, true},
        {"translation, from 114, palette", MushafLayout::translation, 114, true},
    };
    QString previousTab;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!previousTab.isEmpty()) {
            view_.reset();
            workspace().tabsProvider.close(previousTab);
        }
        quran().mushafLayoutProvider.set(c.layout);
        workspace().bottomTranslationOpenProvider.set(false);
        workspace().contextAyahProvider.set(std::nullopt);
        // A request still in the cell would open the new tab at its verse.
        quran().quranScrollTargetProvider.set(std::nullopt);
        previousTab = openTab(c.fromSurah);
        ASSERT_NE(state_, nullptr);
        QQuickItem* list = test::findItem(reader_, QStringLiteral("mushafList"));
        QQuickItem* panel = test::findItem(reader_, QStringLiteral("bottomTranslationPanel"));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(panel, nullptr);
        // The reader opened at its surah (114, the list's end, cannot rise
        // to the top).
        const int header = state_->indexFor(c.fromSurah, 1);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QList<VisibleItem>& v = state_->scroller()->visibleItems();
                return std::any_of(v.begin(), v.end(), [&](const VisibleItem& i) { return i.index == header; });
            },
            8000));
        QTest::qWait(100);

        if (c.throughOpenQuran)
            workspace().tabsProvider.openQuran(2, QStringLiteral("Die Kuh"), 255);
        else
            goToAyah(quran(), 2, 255);
        // Until the scroll, the panel's opening and the rows made on the way
        // have settled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state_->scroller()->isAnimating(); }, 8000));
        QTest::qWait(1200);
        grab(QStringLiteral("jump-2-255-from-%1-%2").arg(c.fromSurah).arg(mushafLayoutName(c.layout)));

        const WorkspaceTab active = workspace().tabsProvider.get().active();
        EXPECT_EQ(active.id, previousTab);
        EXPECT_EQ(active.surah, 2);
        EXPECT_EQ(active.title, QStringLiteral("Die Kuh"));

        const double listTop = list->mapToScene(QPointF(0, 0)).y();
        const double viewHeight = list->height();
        const double panelTop = panel->mapToScene(QPointF(0, 0)).y();
        const bool panelOpen = c.layout == MushafLayout::arabic;
        EXPECT_EQ(panel->height() > 0, panelOpen);
        EXPECT_NEAR(panelTop, listTop + viewHeight, 1.0);
        // On a busy machine the landing's last correction can come after the
        // wait above; a verse that never reaches its place still fails below.
        QTest::qWaitFor(
            [&] {
                const std::optional<QRectF> v = test::shownVerseStart(reader_, 2, 255);
                return v && std::abs(v->top() - listTop - MushafViewState::kJumpAlignment * viewHeight) <= 2.0;
            },
            5000);
        const std::optional<QRectF> verse = test::shownVerseStart(reader_, 2, 255);
        ASSERT_TRUE(verse.has_value()) << "2:255 is not laid out";
        EXPECT_GE(verse->top(), listTop);
        EXPECT_LE(verse->bottom(), panelTop);
        // Its top at 6 % of the view, within two pixels.
        EXPECT_NEAR(verse->top() - listTop, MushafViewState::kJumpAlignment * viewHeight, 2.0);
    }
}

} // namespace
} // namespace kalimor
