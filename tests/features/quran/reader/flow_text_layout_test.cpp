// The running Arabic text with the shipped Quran font: the verse gaps, where
// the rosettes stand, and which word a point finds.
#include <QFontDatabase>
#include <QFontInfo>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "app/core/asset_paths.h"
#include "app/features/quran/reader/flow_text_layout.h"
#include "app/theme/fonts.h"

namespace kalimor {
namespace {

// The words of 1:1 to 1:4.
const QList<QList<QString>> kVerses = {
    {QStringLiteral("بِسْمِ"), QStringLiteral("ٱللَّهِ"), QStringLiteral("ٱلرَّحْمَـٰنِ"), QStringLiteral("ٱلرَّحِيمِ")},
    {QStringLiteral("ٱلْحَمْدُ"), QStringLiteral("لِلَّهِ"), QStringLiteral("رَبِّ"), QStringLiteral("ٱلْعَـٰلَمِينَ")},
    {QStringLiteral("ٱلرَّحْمَـٰنِ"), QStringLiteral("ٱلرَّحِيمِ")},
    {QStringLiteral("مَـٰلِكِ"), QStringLiteral("يَوْمِ"), QStringLiteral("ٱلدِّينِ")},
};

QList<FlowWord> words(int firstAyah = 1)
{
    QList<FlowWord> out;
    for (qsizetype v = 0; v < kVerses.size(); ++v) {
        for (qsizetype w = 0; w < kVerses[v].size(); ++w)
            out.append({kVerses[v][w], firstAyah + static_cast<int>(v), static_cast<int>(w) + 1, false, {}});
    }
    return out;
}

class FlowTextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerFonts(defaultAssetsDir() + QStringLiteral("/fonts")); }
    QFont font() const
    {
        // As the reader sets it: 26 pixels, 5 more between words.
        QFont f(QStringLiteral("UthmanicHafs"));
        f.setPixelSize(26);
        f.setWordSpacing(5);
        return f;
    }
    std::optional<QRectF> box(const FlowTextLayout& l, int ayah, bool last) const
    {
        std::optional<FlowSegment> found;
        for (const FlowSegment& s : l.segments()) {
            if (s.ayah == ayah && (last || !found))
                found = s;
        }
        return found ? l.firstBox(found->start, found->end) : std::nullopt;
    }
};

TEST_F(FlowTextLayoutTest, TheFontIsTheShippedOne)
{
    EXPECT_NE(QFontInfo(font()).family(), QFontInfo(QFont()).family());
}

TEST_F(FlowTextLayoutTest, EveryVerseEndsInAGapOfFiftyTimesTheScale)
{
    for (qreal scale : {1.0, 1.5}) {
        FlowTextLayout l(font(), scale);
        l.setWords(words());
        l.layout(4000, false); // one line, unjustified: the gap keeps its own width
        ASSERT_EQ(l.textLayout().lineCount(), 1);
        const QTextLine line = l.textLayout().lineAt(0);
        int gaps = 0;
        for (qsizetype i = 0; i + 1 < l.segments().size(); ++i) {
            const FlowSegment& s = l.segments()[i];
            if (l.segments()[i + 1].ayah == s.ayah)
                continue;
            // After the word: its blank, then the gap.
            const int gap = s.end + 1;
            EXPECT_NEAR(std::abs(line.cursorToX(gap) - line.cursorToX(gap + 1)), 50 * scale, 0.6) << "scale " << scale;
            ++gaps;
        }
        EXPECT_EQ(gaps, 3);
    }
    FlowTextLayout l(font(), 1.0);
    EXPECT_DOUBLE_EQ(2 * l.roseHalf(7), 27);
    EXPECT_DOUBLE_EQ(2 * l.roseHalf(120), 30);
}

TEST_F(FlowTextLayoutTest, ARosetteStandsBetweenTwoVersesOnOneLine)
{
    FlowTextLayout l(font(), 1.0);
    l.setWords(words());
    l.layout(4000, false);
    const QList<RosePos> roses = l.roses();
    ASSERT_EQ(roses.size(), 4);
    for (int v = 1; v <= 3; ++v) {
        const QRectF last = *box(l, v, true);
        const QRectF next = *box(l, v + 1, false);
        // Right to left: the next verse begins to the left of this one's end.
        ASSERT_LT(next.right(), last.left());
        const RosePos& r = roses[v - 1];
        EXPECT_EQ(r.ayah, v);
        EXPECT_NEAR(r.rect.center().x(), (next.right() + last.left()) / 2, 0.01);
        EXPECT_NEAR(r.rect.center().y(), last.center().y(), 0.01);
        EXPECT_NEAR(r.rect.width(), 27, 0.01);
        // The rosette fits in the gap between the two words.
        EXPECT_GT(r.rect.left(), next.right());
        EXPECT_LT(r.rect.right(), last.left());
    }
    // The last verse shown: left of its last word, 4 away.
    const QRectF lastWord = *box(l, 4, true);
    EXPECT_NEAR(roses[3].rect.right(), lastWord.left() - 4, 0.01);
}

TEST_F(FlowTextLayoutTest, AVerseThatEndsALineHasItsRosetteLeftOfItsLastWord)
{
    FlowTextLayout probe(font(), 1.0);
    probe.setWords(words());
    probe.layout(4000, false);
    // Just wide enough for verse 1 and its gap, not for a word of verse 2.
    const QRectF firstWord = *box(probe, 1, false);
    const QRectF lastWord = *box(probe, 1, true);
    const qreal verseOne = firstWord.right() - lastWord.left();
    FlowTextLayout l(font(), 1.0);
    l.setWords(words());
    l.layout(verseOne + 60, false);
    ASSERT_GT(l.textLayout().lineCount(), 1);
    const QRectF end = *box(l, 1, true);
    const QRectF next = *box(l, 2, false);
    ASSERT_GT(next.top(), end.top()); // verse 2 starts the next line
    const RosePos rose = l.roses().first();
    EXPECT_NEAR(rose.rect.right(), end.left() - 4, 0.01);
    EXPECT_NEAR(rose.rect.center().y(), end.center().y(), 0.01);
}

TEST_F(FlowTextLayoutTest, JustifiedLinesRunFromEdgeToEdge)
{
    // Plain, and with a tinted verse and a selected word: the looks split the
    // text into more runs, which must not move the lines' edges.
    QList<FlowWord> styled = words();
    for (FlowWord& w : styled) {
        if (w.ayah == 2)
            w.background = QColor(200, 160, 60, 40);
        w.selected = w.ayah == 3 && w.pos == 2;
    }
    for (const bool withLooks : {false, true})
    for (qreal width : {300.0, 420.0, 560.0}) {
        SCOPED_TRACE(testing::Message() << width << (withLooks ? " with looks" : ""));
        FlowTextLayout l(font(), 1.0);
        l.setWords(withLooks ? styled : words());
        l.layout(width, true);
        QTextLayout& layout = l.textLayout();
        ASSERT_GT(layout.lineCount(), 1);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int lineStart = line.textStart();
            const int lineEnd = lineStart + line.textLength();
            std::optional<FlowSegment> first;
            std::optional<FlowSegment> last;
            for (const FlowSegment& s : l.segments()) {
                if (s.start >= lineStart && s.end <= lineEnd) {
                    if (!first)
                        first = s;
                    last = s;
                }
            }
            ASSERT_TRUE(first && last);
            // Every line starts at the right edge.
            EXPECT_NEAR(l.firstBox(first->start, first->end)->right(), width, 0.5) << "line " << i;
            if (i + 1 == layout.lineCount())
                continue; // the last line is not stretched
            // A stretched line ends at the left edge, or at a verse's gap
            // when a verse ends the line (its rosette stands there); the
            // blank after the last word lies outside. The shaper rounds a
            // blank's advance to whole pixels, so the gap may gain one.
            const bool verseEndsLine = l.text().mid(last->end, 2) == QStringLiteral("  ");
            EXPECT_NEAR(l.firstBox(last->start, last->end)->left(), verseEndsLine ? 50 : 0, 1.01) << "line " << i;
        }
    }
}

TEST_F(FlowTextLayoutTest, APointFindsItsWordOrTheNextOne)
{
    FlowTextLayout l(font(), 1.0);
    l.setWords(words());
    l.layout(4000, false);
    // On a word: that word.
    for (const FlowSegment& s : l.segments()) {
        const QRectF b = *l.firstBox(s.start, s.end);
        const auto hit = l.wordAt(b.center());
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->ayah, s.ayah);
        EXPECT_EQ(hit->pos, s.pos);
    }
    // In the gap after verse 1 (beside its rosette): the first word of verse 2.
    const QRectF end = *box(l, 1, true);
    const QRectF next = *box(l, 2, false);
    const auto inGap = l.wordAt(QPointF((end.left() + next.right()) / 2 + 3, end.center().y()));
    ASSERT_TRUE(inGap);
    EXPECT_EQ(inGap->ayah, 2);
    EXPECT_EQ(inGap->pos, 1);
    // After the paragraph's last word: nothing.
    const QRectF lastWord = *box(l, 4, true);
    EXPECT_FALSE(l.wordAt(QPointF(lastWord.left() - 30, lastWord.center().y())));
    // Below the text: nothing; before layout: nothing.
    EXPECT_FALSE(l.wordAt(QPointF(100, l.height() + 10)));
    FlowTextLayout fresh(font(), 1.0);
    fresh.setWords(words());
    EXPECT_FALSE(fresh.wordAt(QPointF(10, 10)));
    EXPECT_TRUE(fresh.roses().isEmpty());
}

// What is painted must stand where the layout says: the ink of every word
// lies inside its box (give or take the glyphs' side bearings), in the
// word's colour, and the tint of a verse lies behind its words.
TEST_F(FlowTextLayoutTest, WordsArePaintedInsideTheirBoxes)
{
    FlowStyle style;
    style.text = Qt::black;
    style.selected = Qt::blue;
    style.selectedBackground = QColor(0, 0, 255, 40);
    style.pixelSize = 26;
    style.lineHeight = 2.05;
    // Four verses twice over, for many lines of every kind.
    QList<FlowWord> styled = words();
    styled.append(words(5));
    for (FlowWord& w : styled)
        w.selected = w.ayah == 2 && w.pos == 3;
    for (const bool justify : {true, false})
    for (const qreal width : {300.0, 430.0, 560.0}) {
        SCOPED_TRACE(testing::Message() << (justify ? "justified " : "right-aligned ") << width);
        FlowTextLayout l(font(), 1.0, style);
        l.setWords(styled);
        l.layout(width, justify);
        // A margin round the paragraph, to see ink that falls outside.
        const int margin = 40;
        QImage image(int(width) + 2 * margin, int(l.height()) + 2 * margin, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            l.draw(&painter, QPointF(margin, margin));
        }
        // Every dark pixel lies within some word's box widened by a little:
        // marks above and below reach into the line's slot, and the swash of
        // a final letter reaches past its advance to the left.
        QList<QRectF> boxes;
        for (const FlowSegment& s : l.segments()) {
            // No word runs past the paragraph's edges.
            EXPECT_GE(l.firstBox(s.start, s.end)->left(), -0.5) << s.ayah << ":" << s.pos;
            EXPECT_LE(l.firstBox(s.start, s.end)->right(), width + 0.5) << s.ayah << ":" << s.pos;
            boxes.append(l.firstBox(s.start, s.end)->adjusted(-12, -30, 4, 30).translated(margin, margin));
        }
        int stray = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 100)
                    continue;
                const QPointF p(x + 0.5, y + 0.5);
                if (std::none_of(boxes.begin(), boxes.end(), [&](const QRectF& b) { return b.contains(p); })) {
                    ++stray;
                    if (stray < 5) ADD_FAILURE() << "ink at " << x - margin << "," << y - margin;
                }
            }
        }
        EXPECT_EQ(stray, 0);
        // The paragraph's ink meets its right edge.
        int rightmost = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) <= 100)
                    rightmost = std::max(rightmost, x - margin);
            }
        }
        EXPECT_NEAR(rightmost, width, 4);
        // The selected word is drawn in its colour on its tint.
        const FlowSegment selected = *std::find_if(l.segments().begin(), l.segments().end(),
                                                   [](const FlowSegment& s) { return s.selected; });
        const QRectF b = l.firstBox(selected.start, selected.end)->translated(margin, margin);
        int blue = 0;
        for (int y = int(b.top()); y < int(b.bottom()); ++y) {
            for (int x = int(b.left()); x < int(b.right()); ++x) {
                const QColor c = image.pixelColor(x, y);
                blue += c.blue() > 150 && c.red() < 100;
            }
        }
        EXPECT_GT(blue, 20);
        EXPECT_LT(image.pixelColor(int(b.left()) + 1, int(b.center().y())).red(), 255); // the tint
    }
}

} // namespace
} // namespace kalimor
