// The word card and the word strip in the reader on the shipped content, in
// an offscreen window of the program's size: a tap on a word of 2:255 in the
// running text selects it, opens its card at the tap and shows the strip
// under the verse; Escape, a press outside the card and a second tap on the
// same word close it without reaching the reader; a jump that drops the
// block drops its card. The card near each window edge, in both themes, and
// the strip are kept as pictures in the build tree's renders/word_card/.
#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/features/quran/reader/flow_text_item.h"
#include "app/features/quran/reader/interlinear_row.h"
#include "app/features/quran/reader/mushaf_view.h"
#include "app/data/repo.h"
#include "app/features/quran/word_card/word_card.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"
#include "tests/support/content_views.h"
#include "tests/support/shown_quran_view.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

void collectFlows(QQuickItem* item, QList<FlowTextItem*>& out)
{
    if (!item->isVisible())
        return;
    if (auto* f = qobject_cast<FlowTextItem*>(item); f && f->width() > 0 && !f->basmala())
        out.append(f);
    for (QQuickItem* child : item->childItems())
        collectFlows(child, out);
}

class WordCardViewTest : public test::ShownQuranViewTest {
protected:
    WordCardViewTest() : ShownQuranViewTest(QStringLiteral(KALIMOR_RENDER_DIR "/word_card")) {}

    void SetUp() override
    {
        ShownQuranViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(openReader(2));
        quran().mushafLayoutProvider.set(MushafLayout::arabic);
    }

    // The running text that holds the verse, and the scene point of its
    // `index`-th word in that verse.
    FlowTextItem* flowOf(int ayah)
    {
        QList<FlowTextItem*> flows;
        collectFlows(reader_, flows);
        for (FlowTextItem* f : flows) {
            if (f->ayahs().contains(ayah))
                return f;
        }
        return nullptr;
    }
    std::optional<std::pair<int, QPoint>> wordAt(int ayah, int index)
    {
        FlowTextItem* flow = flowOf(ayah);
        if (!flow)
            return std::nullopt;
        int seen = 0;
        for (const FlowSegment& s : flow->flowLayout()->segments()) {
            if (s.ayah != ayah || seen++ != index)
                continue;
            const QPointF at = flow->flowLayout()->firstBox(s.start, s.end)->center() + flow->paragraphOrigin();
            return std::make_pair(s.pos, flow->mapToScene(at).toPoint());
        }
        return std::nullopt;
    }

    // The card's item on the overlay while it is shown, else null.
    QQuickItem* shownCard()
    {
        QQuickItem* arabic = test::findItem(window_->contentItem(), QStringLiteral("wordCardArabic"));
        if (!arabic || !arabic->isVisible())
            return nullptr;
        QQuickItem* item = arabic;
        while (item->parentItem() && qstrcmp(item->parentItem()->metaObject()->className(), "QQuickOverlay") != 0)
            item = item->parentItem();
        return item;
    }
    bool waitShown(bool shown)
    {
        return QTest::qWaitFor([&] { return (shownCard() != nullptr) == shown; }, 3000);
    }
    QQuickItem* shownStrip()
    {
        QQuickItem* strip = test::findItem(reader_, QStringLiteral("inlineWordStrip"));
        return strip && strip->isVisible() ? strip : nullptr;
    }

    // The verse block that holds the running text of the verse.
    QQuickItem* blockOf(int ayah)
    {
        for (QQuickItem* item = flowOf(ayah); item; item = item->parentItem()) {
            if (item->metaObject()->indexOfMethod("showWordSignature(QVariant,QVariant,QVariant)") >= 0)
                return item;
        }
        return nullptr;
    }
    // Opens the card of the word as a tap at the window point `at` would.
    void openCardAt(int ayah, int pos, QPointF at)
    {
        QQuickItem* block = blockOf(ayah);
        ASSERT_NE(block, nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(block, "showWordSignature", Q_ARG(QVariant, ayah), Q_ARG(QVariant, pos),
                                              Q_ARG(QVariant, QVariant(window_->mapToGlobal(at)))));
        ASSERT_TRUE(waitShown(true));
        QTest::qWait(250); // the entrance
    }
};

TEST_F(WordCardViewTest, ATapOpensTheCardAndTheStripAndTheLayerTakesTheNextPress)
{
    jumpTo(2, 255);
    const auto word = wordAt(255, 2);
    ASSERT_TRUE(word.has_value());
    const auto [pos, at] = *word;
    QTest::mouseClick(window_, Qt::LeftButton, {}, at);
    ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(quran().selectedWordProvider.get()->ayah, 255);
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, pos);
    ASSERT_TRUE(waitShown(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownStrip() != nullptr; }, 2000));
    QTest::qWait(300);

    // Where the placement puts it for that tap, in the window as it is.
    QQuickItem* card = shownCard();
    const CardPlacement place = placeWordCard(at, QSizeF(window_->size()));
    EXPECT_NEAR(card->x(), place.x, 0.5);
    EXPECT_NEAR(card->y(), place.y, 0.5);
    EXPECT_NEAR(card->width(), kCardWidth, 0.5);
    EXPECT_GT(shownStrip()->height(), 30);
    grab(QStringLiteral("card-2-255-tap"));

    // A second tap on the same word only closes the card: the word stays selected.
    QTest::mouseClick(window_, Qt::LeftButton, {}, at);
    EXPECT_TRUE(waitShown(false));
    ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, pos);
    // Now the tap reaches the word: it is deselected, and the card opens again.
    QTest::mouseClick(window_, Qt::LeftButton, {}, at);
    EXPECT_FALSE(quran().selectedWordProvider.get().has_value());
    ASSERT_TRUE(waitShown(true));

    // Escape closes it and counts as handled.
    QTest::keyClick(window_, Qt::Key_Escape);
    EXPECT_TRUE(waitShown(false));

    // A press outside the card closes it; the word under the press is not chosen.
    const auto other = wordAt(255, 0);
    ASSERT_TRUE(other.has_value());
    QTest::mouseClick(window_, Qt::LeftButton, {}, other->second);
    ASSERT_TRUE(waitShown(true));
    ASSERT_EQ(quran().selectedWordProvider.get()->pos, other->first);
    QTest::mouseClick(window_, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(waitShown(false));
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, other->first);

    // The strip's close button clears the selection, and the strip goes. In
    // the translation layout the strip of 2:255 stands in view.
    quran().mushafLayoutProvider.set(MushafLayout::translation);
    jumpTo(2, 255); // a jump drops the selection: choose the word again
    quran().selectedWordProvider.set(app_->root().screenContext().repo().words(2, 255).at(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownStrip() != nullptr; }, 2000));
    QTest::qWait(300);
    QQuickItem* close = test::findItem(reader_, QStringLiteral("inlineWordStripClose"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(window_, Qt::LeftButton, {}, close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    EXPECT_FALSE(quran().selectedWordProvider.get().has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownStrip() == nullptr; }, 2000));
}

// The strip unfolds for each newly selected word, also in the same verse,
// and not again when something else in its block changes.
TEST_F(WordCardViewTest, TheStripReplaysItsEntranceOnlyForANewWord)
{
    jumpTo(2, 255);
    const std::vector<QuranWord> words = app_->root().screenContext().repo().words(2, 255);
    ASSERT_GE(words.size(), 5u);
    quran().selectedWordProvider.set(words[2]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownStrip() != nullptr; }, 2000));
    const QPointer<QQuickItem> strip = shownStrip();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->property("reveal").toDouble() == 1.0; }, 2000));

    workspace().contextAyahProvider.set(VerseRef{2, 250}); // another tint in the block
    QTest::qWait(50);
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(shownStrip(), strip.data());
    EXPECT_EQ(strip->property("reveal").toDouble(), 1.0);

    quran().selectedWordProvider.set(words[4]);
    QTest::qWait(30);
    ASSERT_NE(shownStrip(), nullptr);
    EXPECT_LT(shownStrip()->property("reveal").toDouble(), 1.0);
}

// The word-by-word cells select their word without a card.
TEST_F(WordCardViewTest, AWordCellOpensNoCard)
{
    quran().mushafLayoutProvider.set(MushafLayout::wordByWord);
    jumpTo(2, 255);
    InterlinearRow* row = nullptr;
    std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        if (auto* r = qobject_cast<InterlinearRow*>(item); r && r->isVisible() && r->ayah() == 255)
            row = r;
        for (QQuickItem* child : item->childItems())
            find(child);
    };
    find(reader_);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->cellRects().isEmpty());
    QTest::mouseClick(window_, Qt::LeftButton, {}, row->mapToScene(row->cellRects().first().center()).toPoint());
    ASSERT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_EQ(quran().selectedWordProvider.get()->ayah, 255);
    QTest::qWait(300);
    EXPECT_EQ(shownCard(), nullptr);
}

TEST_F(WordCardViewTest, TheCardGoesWithItsBlock)
{
    jumpTo(2, 255);
    const auto word = wordAt(255, 1);
    ASSERT_TRUE(word.has_value());
    QTest::mouseClick(window_, Qt::LeftButton, {}, word->second);
    ASSERT_TRUE(waitShown(true));
    jumpTo(2, 20);
    EXPECT_TRUE(waitShown(false));
}

TEST_F(WordCardViewTest, NearEachEdgeTheCardStaysInsideTheWindow)
{
    jumpTo(2, 255);
    const auto word = wordAt(255, 2);
    ASSERT_TRUE(word.has_value());
    QTest::mouseClick(window_, Qt::LeftButton, {}, word->second);
    ASSERT_TRUE(waitShown(true));
    QTest::keyClick(window_, Qt::Key_Escape);
    ASSERT_TRUE(waitShown(false));

    const qreal w = kWindow.width();
    const qreal h = kWindow.height();
    struct Case {
        const char* name;
        QPointF tap;
    };
    const Case cases[] = {
        {"left", {20, 420}}, {"right", {w - 20, 420}}, {"top", {700, 20}}, {"bottom", {700, h - 20}}};
    for (const bool light : {false, true}) {
        if (light) {
            app_->providers().appThemeProvider.set(AppTheme::light);
            QTest::qWait(300);
            window_->setColor(app_->theme().roles().surface);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            quran().mushafLayoutProvider.set(MushafLayout::arabic);
            jumpTo(2, 255);
            openCardAt(255, word->first, c.tap);
            QQuickItem* card = shownCard();
            ASSERT_NE(card, nullptr);
            EXPECT_GE(card->x(), kCardEdge - 0.5);
            EXPECT_LE(card->x() + card->width(), w - kCardEdge + 0.5);
            EXPECT_GE(card->y(), kCardEdge - 0.5);
            EXPECT_LE(card->y() + card->height(), h - kCardEdge + 0.5);
            // Below the tap, or above it when there is no room below.
            const CardPlacement place = placeWordCard(c.tap, QSizeF(w, h));
            EXPECT_NEAR(card->y(), place.y, 0.5);
            grab(QStringLiteral("card-%1%2").arg(QLatin1String(c.name), light ? QStringLiteral("-light") : QString()));
            QTest::keyClick(window_, Qt::Key_Escape);
            ASSERT_TRUE(waitShown(false));
        }
        // The strip under the verse, in view in the translation layout.
        quran().mushafLayoutProvider.set(MushafLayout::translation);
        jumpTo(2, 255);
        quran().selectedWordProvider.set(app_->root().screenContext().repo().words(2, 255).at(2));
        QTest::qWait(300);
        ASSERT_NE(shownStrip(), nullptr);
        const QRectF strip = shownStrip()->mapRectToScene(QRectF(0, 0, shownStrip()->width(), shownStrip()->height()));
        grab(light ? QStringLiteral("strip-light") : QStringLiteral("strip"))
            .copy(strip.adjusted(-60, -120, 60, 120).toRect())
            .save(QDir(renderDir()).filePath(light ? QStringLiteral("strip-light-crop.png") : QStringLiteral("strip-crop.png")));
    }
    app_->providers().appThemeProvider.set(AppTheme::dark);
}

} // namespace
} // namespace kalimor
