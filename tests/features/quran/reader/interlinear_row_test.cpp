// The word-by-word row of one verse with the shipped fonts: how its cells are
// measured, wrapped right to left and centred, what a point hits, what a tap
// reports, and how it looks.
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/features/quran/reader/interlinear_row.h"
#include "app/features/quran/reader/reader_ornaments.h"
#include "app/theme/app_theme.h"
#include "app/theme/fonts.h"
#include "app/theme/theme_data.h"

namespace kalimor {
namespace {

using M = InterlinearMetrics;

// The first twelve words of 2:255 with their German glosses.
const QList<InterlinearWord> kThroneVerse = {
    {QStringLiteral("ٱللَّهُ"), QStringLiteral("Allah"), 1},
    {QStringLiteral("لَآ"), QStringLiteral("- (es gibt) keinen"), 2},
    {QStringLiteral("إِلَٰهَ"), QStringLiteral("Gott"), 3},
    {QStringLiteral("إِلَّا"), QStringLiteral("außer"), 4},
    {QStringLiteral("هُوَ"), QStringLiteral("ihm -"), 5},
    {QStringLiteral("ٱلْحَىُّ"), QStringLiteral("dem Lebendigen,"), 6},
    {QStringLiteral("ٱلْقَيُّومُ"), QStringLiteral("dem Beständigen."), 7},
    {QStringLiteral("لَا"), QStringLiteral("Nicht"), 8},
    {QStringLiteral("تَأْخُذُهُۥ"), QStringLiteral("überkommt ihn"), 9},
    {QStringLiteral("سِنَةٌ"), QStringLiteral("Schlummer"), 10},
    {QStringLiteral("وَلَا"), QStringLiteral("und nicht"), 11},
    {QStringLiteral("نَوْمٌ"), QStringLiteral("Schlaf."), 12},
};

// Too long for two gloss lines at the maximum width, so it yields an elided two-line gloss. The
// tests also use it to get a cell taller than its neighbours and one wide enough for its press
// animation to move an edge by more than a pixel.
const QString kLongGloss = QStringLiteral("werden sie wie vom Donnerschlag getroffen zusammenbrechen.");

// Wraps each word in a QVariant, the form in which setCells(), interlinearWordsFrom() and a QML
// property take them. The order is kept, so a word's index here is also its index in wordCells()
// and cellRects().
QVariantList cellsOf(const QList<InterlinearWord>& words)
{
    QVariantList out;
    for (const InterlinearWord& w : words)
        out.append(QVariant::fromValue(w));
    return out;
}

// The rows of a flow, as the index ranges of the cells that share a band.
QList<QList<int>> rowsOf(const QList<QRectF>& rects)
{
    QList<QList<int>> rows;
    qreal bottom = -1;
    for (qsizetype i = 0; i < rects.size(); ++i) {
        // Cells are listed in flow order, so a new row starts at the first cell whose top is at or
        // below everything seen so far. Touching bands count as separate rows: a row ending at 30
        // and a cell with top 30 give two rows.
        if (rows.isEmpty() || rects[i].top() >= bottom) {
            rows.append(QList<int>());
            bottom = rects[i].bottom();
        }
        // The first cell of a row need not be its tallest. With cells at 5 to 25 and 0 to 30, the
        // second joins the row because 0 is less than 25, and the band then has to reach 30 for
        // the next comparison.
        bottom = std::max(bottom, rects[i].bottom());
        rows.back().append(static_cast<int>(i));
    }
    return rows;
}

// Shares one registration of the fonts and one way of building a row. The rows need no window: the
// tests read their geometry straight after the setters and paint them into plain images, and only
// those that need pointer events or a rendered frame put one into a LiveRow.
class InterlinearRowTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Cell widths come from font metrics, so the
    // fonts have to be registered before a row or a gloss is measured; otherwise Qt would measure
    // with a fallback font.
    static void SetUpTestSuite() { registerFonts(defaultAssetsDir() + QStringLiteral("/fonts")); }

    // Builds a row that the caller owns. The rosette follows from the verse number, and a width of
    // 0 would mean a single unwrapped row, so both are set before the geometry is read.
    static std::unique_ptr<InterlinearRow> row(const QList<InterlinearWord>& words, int ayah, qreal width)
    {
        auto r = std::make_unique<InterlinearRow>();
        r->setFontFamily(QStringLiteral("UthmanicHafs"));
        r->setCells(cellsOf(words));
        r->setAyah(ayah);
        r->setWidth(width);
        return r;
    }
};

TEST_F(InterlinearRowTest, TheFontsAreTheShippedOnesAtTheirPixelSizes)
{
    const InterlinearFonts fonts = interlinearFonts(QStringLiteral("UthmanicHafs"));
    // QFontInfo reports the font that was really matched, while QFont only repeats what was asked
    // for. The requested name differs from the family that is found, so asking the QFont itself
    // would not show whether the lookup worked.
    EXPECT_EQ(QFontInfo(fonts.word).family(), QStringLiteral("Amiri Quran"));
    EXPECT_EQ(QFontInfo(fonts.gloss).family(), QStringLiteral("Hanken Grotesk"));
    EXPECT_EQ(QFontInfo(fonts.word).pixelSize(), 25);
    EXPECT_EQ(QFontInfo(fonts.wordSelected).pixelSize(), 25);
    EXPECT_EQ(fonts.wordSelected.weight(), QFont::Bold);
    EXPECT_EQ(fonts.glossSelected.weight(), QFont::DemiBold);
    EXPECT_EQ(fonts.gloss.weight(), QFont::Normal);
}

TEST_F(InterlinearRowTest, GlossesWrapOnWordsIntoTwoLinesAndElideTheRest)
{
    const QFont font = interlinearFonts(QStringLiteral("UthmanicHafs")).gloss;
    const QFontMetricsF metrics(font);
    struct Case {
        QString gloss;
        QStringList lines; // empty: only the bounds are checked
        bool elided;
    };
    // Blank glosses become the middle dot, and runs of spaces collapse to one before wrapping, so
    // "  ihm  - " is measured and shown as "ihm -".
    const QList<Case> cases = {
        {QString(), {QStringLiteral("·")}, false},
        {QStringLiteral("   "), {QStringLiteral("·")}, false},
        {QStringLiteral("Gott"), {QStringLiteral("Gott")}, false},
        {QStringLiteral("  ihm  - "), {QStringLiteral("ihm -")}, false},
        {QStringLiteral("ihren Händen (ist) zwischen"), {QStringLiteral("ihren Händen (ist)"), QStringLiteral("zwischen")}, false},
        {kLongGloss, {}, true},
        // One word too long for the width is cut rather than left to overflow.
        {QStringLiteral("Donnerschlagzusammenbruchsgeräusche"), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gloss.toStdString());
        const QStringList lines = glossLines(c.gloss, font);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
        }
        ASSERT_LE(lines.size(), 2);
        // The limit holds for every line, including an elided one with its ellipsis, so the
        // ellipsis has to be counted in the width. The 0.01 only absorbs rounding in the summed
        // advances.
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), M::kGlossMaxWidth + 0.01) << line.toStdString();
        // U+2026 is the ellipsis. The comparison works both ways: text that was cut has to end in
        // it, and text that fits must not.
        EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.elided);
    }
    // The long gloss fills its two lines with whole words before eliding.
    const QStringList lines = glossLines(kLongGloss, font);
    ASSERT_EQ(lines.size(), 2);
    // The added space is what proves a break between words: had the first line been cut inside a
    // word, the next character of the gloss would be a letter and the prefix would not match.
    EXPECT_TRUE(kLongGloss.startsWith(lines[0] + u' '));
}

// Works on bare sizes, without fonts, so each coordinate can be computed by hand from a gap of 2
// between cells, a gap of 10 between rows, and centring within the row.
TEST_F(InterlinearRowTest, FlowPlacesCellsRightToLeftAndWrapsWhenTheNextDoesNotFit)
{
    struct Case {
        const char* name;
        QList<QSizeF> sizes;
        qreal width;
        QList<QRectF> rects;
        qreal height;
    };
    // In "exact fit", 50 + 2 + 48 is just 100, so both cells stay on one row of height 30, and the
    // 20 high cell starts at (30 - 20) / 2 = 5. At 99.9 the second cell wraps: its left is 99.9 -
    // 48 = 51.9, its top is 20 + 10 = 30, and the height is 60. A width of 0 is taken as not yet
    // known, and the cells are laid out on one row of their own total width.
    const QList<Case> cases = {
        {"nothing", {}, 100, {}, 0},
        {"exact fit", {{50, 20}, {48, 30}}, 100, {{50, 5, 50, 20}, {0, 0, 48, 30}}, 30},
        {"just too wide", {{50, 20}, {48, 30}}, 99.9, {{49.9, 0, 50, 20}, {51.9, 30, 48, 30}}, 60},
        {"three rows", {{60, 40}, {60, 20}, {60, 40}}, 100, {{40, 0, 60, 40}, {40, 50, 60, 20}, {40, 80, 60, 40}}, 120},
        {"unsized: one row", {{50, 20}, {48, 30}}, 0, {{50, 5, 50, 20}, {0, 0, 48, 30}}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CellFlow flow = flowCells(c.sizes, c.width);
        // QRectF compares approximately, which matters for values such as 99.9 - 48 that have no
        // exact binary form.
        EXPECT_EQ(flow.rects, c.rects);
        EXPECT_DOUBLE_EQ(flow.height, c.height);
    }
    // The unwrapped width does not depend on the width given. At 60 these cells need more than one
    // row, yet the result is still the 112 that a single row would take.
    EXPECT_DOUBLE_EQ(flowCells({{50, 20}, {48, 30}, {10, 10}}, 60).unwrappedWidth, 50 + 2 + 48 + 2 + 10);
}

// Checks the same flow rules on measured text, so the expectations are relations between
// neighbouring rectangles instead of fixed coordinates, which would depend on the glyph widths.
TEST_F(InterlinearRowTest, AVerseWrapsRightToLeftOntoFurtherRowsAtANarrowWidth)
{
    for (qreal width : {260.0, 420.0, 700.0}) {
        SCOPED_TRACE(width);
        auto r = row(kThroneVerse, 255, width);
        const QList<QRectF>& rects = r->cellRects();
        // One rectangle more than there are words: the rosette is laid out as the last cell and
        // wraps like one. wordCells() holds the words alone, so the two lists share indices only
        // up to the last word.
        ASSERT_EQ(rects.size(), kThroneVerse.size() + 1);
        // Every word in order, then the rosette.
        for (qsizetype i = 0; i < kThroneVerse.size(); ++i)
            EXPECT_EQ(r->wordCells()[i].pos, kThroneVerse[i].pos);
        EXPECT_EQ(rects.last().size(), QSizeF(30, 30));

        const QList<QList<int>> rows = rowsOf(rects);
        // Only the two narrow widths have to wrap. At 700 the number of rows is left open, and the
        // checks below hold for one row as well as for several.
        if (width < 700) {
            EXPECT_GT(rows.size(), 1);
        }
        qreal previousBottom = 0;
        for (qsizetype n = 0; n < rows.size(); ++n) {
            const QList<int>& cells = rows[n];
            // Rows are filled from the right, so the first cell of each row ends at the item's
            // right edge, and any space left over stays on the left.
            EXPECT_DOUBLE_EQ(rects[cells.first()].right(), width) << "row " << n << " starts at the right edge";
            for (qsizetype k = 1; k < cells.size(); ++k)
                EXPECT_NEAR(rects[cells[k]].right(), rects[cells[k - 1]].left() - 2, 1e-9) << "cell " << cells[k];
            EXPECT_GE(rects[cells.last()].left(), 0);
            // The cells of a row are centred on one line, so its extent is set by the tallest
            // cell, wherever that stands. The first cell alone would give too small a band and a
            // wrong gap to the next row.
            qreal top = rects[cells.first()].top();
            qreal bottom = rects[cells.first()].bottom();
            for (int i : cells) {
                top = std::min(top, rects[i].top());
                bottom = std::max(bottom, rects[i].bottom());
            }
            if (n > 0) {
                EXPECT_NEAR(top, previousBottom + 10, 1e-9) << "row " << n;
                // The row's first cell did not fit after the last one before it.
                const int prev = rows[n - 1].last();
                // Shows that no row was broken too early: placed after the previous row's last
                // cell, this one would have had a negative left edge. In the 99.9 case above that
                // is 49.9 - 2 - 48 = -0.1.
                EXPECT_LT(rects[prev].left() - 2 - rects[cells.first()].width(), 0) << "row " << n;
            }
            previousBottom = bottom;
        }
        EXPECT_NEAR(r->implicitHeight(), previousBottom, 1e-9);
    }
    // The unwrapped width is that of one row, and fits it on one.
    auto wide = row(kThroneVerse, 255, 260);
    // Read before the width changes, then used as the width itself. This is the tightest case for
    // one row: the cells fill it exactly, the rosette ends at 0, and a fit test that excluded
    // equality or let rounding add up would push the rosette onto a second row.
    const qreal unwrapped = wide->implicitWidth();
    wide->setWidth(unwrapped);
    EXPECT_EQ(rowsOf(wide->cellRects()).size(), 1);
    EXPECT_NEAR(wide->cellRects().last().left(), 0, 1e-9);
}

// All cells have to fit on one row here, since centring is relative to the row. The width of 700
// provides for that, and the row count is asserted before any position is compared.
TEST_F(InterlinearRowTest, CellsOfMixedHeightsAreCentredInTheirRow)
{
    const QList<InterlinearWord> words = {
        {QStringLiteral("فَأَخَذَتْهُمُ"), QStringLiteral("Da ergriff sie"), 1},
        {QStringLiteral("ٱلصَّـٰعِقَةُ"), kLongGloss, 2},
        {QStringLiteral("وَهُمْ"), QString(), 3},
    };
    auto r = row(words, 44, 700);
    const QList<QRectF>& rects = r->cellRects();
    ASSERT_EQ(rowsOf(rects).size(), 1);
    const QList<WordCell>& cells = r->wordCells();
    EXPECT_EQ(cells[0].gloss.size(), 1);
    EXPECT_EQ(cells[1].gloss.size(), 2);
    // A second gloss line adds exactly one line height, 10.5 * 1.25 = 13.125.
    EXPECT_DOUBLE_EQ(cells[1].size.height() - cells[0].size.height(), 10.5 * 1.25);
    // Padding, word box, one gloss line, padding: 4 + 37.5 + 13.125 + 4 = 58.625. The two-line
    // cell is therefore 71.75 high, and a one-line cell in its row starts at (71.75 - 58.625) / 2
    // = 6.5625.
    EXPECT_DOUBLE_EQ(cells[0].size.height(), 4 + 25 * 1.5 + 10.5 * 1.25 + 4);
    // The two-line cell sets the row; the others and the rosette sit on its middle.
    EXPECT_DOUBLE_EQ(rects[1].top(), 0);
    EXPECT_DOUBLE_EQ(r->implicitHeight(), rects[1].height());
    for (const QRectF& rect : rects)
        EXPECT_DOUBLE_EQ(rect.center().y(), rects[1].center().y());
    // The wide gloss sets its cell's width, within the gloss bounds.
    EXPECT_LE(cells[1].size.width(), M::kGlossMaxWidth + 2 * M::kPaddingX + 0.5);
    // A cell is as wide as the wider of its word and its gloss, plus padding on both sides. Being
    // strictly wider than the padded word shows that the gloss decided here.
    EXPECT_GT(cells[1].size.width(), cells[1].word.width + 2 * M::kPaddingX);
}

TEST_F(InterlinearRowTest, AnEmptyGlossShowsAMiddleDotOnOneLine)
{
    auto r = row({{QStringLiteral("وَهُمْ"), QString(), 3}, {QStringLiteral("وَهُمْ"), QStringLiteral("und sie"), 4}}, 1, 700);
    const WordCell& empty = r->wordCells()[0];
    ASSERT_EQ(empty.gloss.size(), 1);
    EXPECT_EQ(empty.gloss[0].text, QStringLiteral("·"));
    // The dot has to be shaped into glyph runs like any other gloss. The text alone would not show
    // that there is something to draw.
    EXPECT_FALSE(empty.gloss[0].runs.isEmpty());
    // A missing gloss still takes up its line, so the cell is as high as one with a one-line gloss
    // and its word stays level with its neighbours.
    EXPECT_DOUBLE_EQ(empty.size.height(), r->wordCells()[1].size.height());
}

// Hits are decided by the cells' own rectangles and not by the band of their row, so the space
// above a short cell in a tall row belongs to nothing. The result is an index into cellRects(),
// where the last one means the rosette, or -1.
TEST_F(InterlinearRowTest, ThePointFindsACellTheRosetteOrNothing)
{
    const QList<InterlinearWord> words = {
        {QStringLiteral("فَأَخَذَتْهُمُ"), QStringLiteral("Da ergriff sie"), 1},
        {QStringLiteral("ٱلصَّـٰعِقَةُ"), kLongGloss, 2},
        {QStringLiteral("وَهُمْ"), QString(), 3},
        {QStringLiteral("يَنظُرُونَ"), QStringLiteral("schauten zu."), 4},
    };
    auto r = row(words, 44, 300);
    const QList<QRectF>& rects = r->cellRects();
    ASSERT_GE(rowsOf(rects).size(), 2);
    const int rosette = static_cast<int>(rects.size()) - 1;
    const QRectF& first = rects[0];
    struct Case {
        const char* name;
        QPointF point;
        int cell;
    };
    // The points are derived from the measured rectangles. Gaps are 2 wide between cells and 10
    // high between rows, so 1 beside a cell and 5 below the row's tallest cell both land in the
    // middle of a gap.
    const QList<Case> cases = {
        {"a word's middle", first.center(), 0},
        {"a word's inner margin", first.topLeft() + QPointF(1, 1), 0},
        {"the second word", rects[1].center(), 1},
        {"the rosette", rects[rosette].center(), rosette},
        {"between two cells", QPointF(first.left() - 1, first.center().y()), -1},
        {"above the shorter cell of a row", QPointF(first.center().x(), first.top() - 1), -1},
        {"between two rows", QPointF(first.center().x(), rects[1].bottom() + 5), -1},
        {"above the rosette in its row", QPointF(rects[rosette].center().x(), rects[rosette].top() - 1), -1},
        {"below the last row", QPointF(rects[rosette].center().x(), r->implicitHeight() + 1), -1},
    };
    // The first row holds the first three words, the second's gloss on two
    // lines; the fourth word and the rosette stand on the next row.
    ASSERT_EQ(rowsOf(rects).first(), (QList<int>{0, 1, 2}));
    // The "above" cases depend on these two height differences. In a row of equal heights, the
    // point 1 above a cell would lie outside the row altogether and would say nothing about the
    // space within it.
    ASSERT_GT(rects[1].height(), first.height());
    ASSERT_GT(rects[3].height(), rects[rosette].height());
    for (const Case& c : cases)
        EXPECT_EQ(cellAt(rects, c.point), c.cell) << c.name;
}

// Compares a row built under a large application font and a scaled item with a plain one. Neither
// may reach the layout: the word font has a fixed pixel size, and an item's scale is a transform
// applied when it is shown.
TEST_F(InterlinearRowTest, TheArabicKeepsItsOwnSizeWhateverIsScaled)
{
    auto plain = row(kThroneVerse, 255, 700);
    // The application font is shared by the whole process, so it is kept here and put back once
    // the second row is built. Left at 40 pixels it would carry over into later tests.
    const QFont appFont = QGuiApplication::font();
    QFont large = appFont;
    large.setPixelSize(40);
    QGuiApplication::setFont(large);
    auto scaled = row(kThroneVerse, 255, 700);
    scaled->setScale(1.6);
    QGuiApplication::setFont(appFont);

    QFont expected(QStringLiteral("UthmanicHafs"));
    expected.setPixelSize(25);
    // Measures the word independently of the row, as one shaped line. Arabic letters change form
    // when joined, so adding up the advances of single letters would not give the same width.
    auto advance = [&](const QString& text) {
        QTextLayout layout(text, expected);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return line.naturalTextWidth();
    };
    for (qsizetype i = 0; i < kThroneVerse.size(); ++i) {
        const WordCell& cell = scaled->wordCells()[i];
        EXPECT_EQ(QFontInfo(cell.word.font).pixelSize(), 25);
        // One and a half times the 25 pixel font size, independent of the glyphs' real extent.
        EXPECT_DOUBLE_EQ(cell.word.boxHeight, 37.5);
        EXPECT_NEAR(cell.word.width, advance(kThroneVerse[i].text), 0.01) << i;
        EXPECT_EQ(cell.size, plain->wordCells()[i].size) << i;
    }
    EXPECT_EQ(scaled->cellRects(), plain->cellRects());
}

// The rosette's side changes from 27 to 30 between verses 99 and 100. Because it is a cell in the
// flow, setAyah() has to lay the row out again and not merely repaint it.
TEST_F(InterlinearRowTest, TheRosetteGrowsFromVerseOneHundredAndMovesTheRow)
{
    auto r = row(kThroneVerse.mid(0, 3), 99, 700);
    ASSERT_TRUE(r->hasRosette());
    EXPECT_EQ(r->cellRects().last().size(), QSizeF(27, 27));
    EXPECT_EQ(r->cellRects().last().size().width(), ayahRosetteSide(99, 1));
    const qreal narrow = r->implicitWidth();
    r->setAyah(100);
    EXPECT_EQ(r->cellRects().last().size(), QSizeF(30, 30));
    // The words and gaps stay as they were, so the row grows by exactly the rosette's 3 pixels.
    EXPECT_DOUBLE_EQ(r->implicitWidth(), narrow + 3);
    // Verse 0 means no rosette: its cell disappears, and the rectangles then match the three words
    // one to one.
    r->setAyah(0);
    EXPECT_FALSE(r->hasRosette());
    EXPECT_EQ(r->cellRects().size(), 3);
}

TEST_F(InterlinearRowTest, SelectingAWordMeasuresItAgainAndGivingItUpRestoresIt)
{
    auto r = row(kThroneVerse, 255, 700);
    // Held by value, because the row replaces its geometry on each selection; a reference would
    // follow the change and compare the new layout with itself.
    const QList<QRectF> before = r->cellRects();
    r->setSelectedPos(6);
    // Selection goes by word position, which starts at 1 in this verse, so position 6 is found at
    // index 5.
    const WordCell& selected = r->wordCells()[5];
    EXPECT_TRUE(selected.selected);
    EXPECT_EQ(selected.word.font.weight(), QFont::Bold);
    EXPECT_EQ(selected.gloss[0].font.weight(), QFont::DemiBold);
    // Its gloss is the wider line, drawn heavier: the cell widens and the
    // cells after it move left.
    EXPECT_GT(r->cellRects()[5].width(), before[5].width());
    EXPECT_LT(r->cellRects()[6].left(), before[6].left());
    // The flow runs from the right, so a cell that widens pushes only those after it. The ones
    // before it keep their place.
    EXPECT_EQ(r->cellRects()[4], before[4]);
    r->setSelectedPos(2);
    EXPECT_FALSE(r->wordCells()[5].selected);
    // Only the width is compared: word 2 is now the heavier one and may have moved everything
    // after it. The full comparison follows once nothing is selected.
    EXPECT_EQ(r->cellRects()[5].width(), before[5].width());
    r->setSelectedPos(-1);
    EXPECT_EQ(r->cellRects(), before);
}

TEST_F(InterlinearRowTest, CellsEnterOnlyWithAWordPosition)
{
    QVariantList cells = cellsOf(kThroneVerse.mid(0, 2));
    // Each insertion at index 1 pushes the earlier ones back, so the four rejected entries end up
    // between the two words. The result therefore also shows that a bad entry is skipped without
    // ending the read or disturbing the order.
    cells.insert(1, QVariant::fromValue(InterlinearWord{QStringLiteral("x"), {}, 0}));  // no position
    cells.insert(1, QVariant::fromValue(InterlinearWord{QStringLiteral("y"), {}, -3})); // not a word
    cells.insert(1, QVariantMap{{QStringLiteral("text"), QStringLiteral("z")}, {QStringLiteral("pos"), 3}}); // not a word value
    cells.insert(1, QStringLiteral("not a word"));
    const QList<InterlinearWord> words = interlinearWordsFrom(cells);
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[0].pos, 1);
    EXPECT_EQ(words[1].pos, 2);
    EXPECT_EQ(words[1].gloss, kThroneVerse[1].gloss);
}

// The colour at a point inside a cell's left margin, clear of any glyph.
QColor marginColour(const QImage& image, const QRectF& cell)
{
    // Pixel n covers the span from n to n + 1, so flooring a coordinate gives the pixel that
    // contains it. Rounding could pick the neighbour.
    return image.pixelColor(QPoint(qFloor(cell.left() + 3.5), qFloor(cell.center().y())));
}

TEST_F(InterlinearRowTest, BackgroundsShowTheSelectionAndTheMarkedVerse)
{
    const QColor primary(0x1F, 0x6F, 0x5C);
    // The selected cell has to look the same in both passes. Its fill replaces the verse tint and
    // is not laid over it: stacked, the alpha would be 1 - 0.76 * 0.94 = 0.286, about 73 of 255,
    // where 0.24 gives about 61.
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        auto r = row(kThroneVerse, 255, 700);
        r->setPrimaryColor(primary);
        r->setSelectedPos(3);
        r->setVerseMarked(marked);
        // The height is fractional, so it is rounded up to keep the last part of the row in the
        // image. On a transparent ground, the alpha read back is just what paint() put there.
        QImage image(QSize(700, qCeil(r->implicitHeight())), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            r->paint(&painter);
        }
        const QList<QRectF>& rects = r->cellRects();
        const QColor selectedFill = marginColour(image, rects[2]);
        EXPECT_NEAR(selectedFill.alpha(), 0.24 * 255, 2);
        EXPECT_NEAR(selectedFill.green(), primary.green(), 3);
        // The pixel under the border's middle line.
        const QColor border = image.pixelColor(QPoint(qFloor(rects[2].left() + 0.7), qFloor(rects[2].center().y())));
        EXPECT_GT(border.alpha(), 0.8 * 255);
        const QColor other = marginColour(image, rects[3]);
        EXPECT_NEAR(other.alpha(), marked ? 0.06 * 255 : 0, 1);
        // The rosette takes no tint around it.
        EXPECT_EQ(image.pixelColor(QPoint(qFloor(rects.last().left()), qFloor(rects.last().top()))).alpha(), 0);
    }
}

TEST_F(InterlinearRowTest, AnActiveRosetteTakesTheActiveColour)
{
    auto r = row(kThroneVerse.mid(0, 1), 5, 700);
    r->setRoseColor(QColor(0xA9, 0x80, 0x3E));
    r->setRoseActiveColor(QColor(0x1F, 0x6F, 0x5C));
    for (bool active : {false, true}) {
        r->setRoseActive(active);
        QImage image(QSize(700, qCeil(r->implicitHeight())), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            r->paint(&painter);
        }
        // Right of the rosette's centre, off the digit.
        const QPointF p = r->cellRects().last().center() + QPointF(11.5, 0);
        // The colours are compared exactly, so the sampled pixel has to be fully covered by the
        // rosette's shape, away from antialiased edges.
        EXPECT_EQ(image.pixelColor(p.toPoint()), active ? r->roseActiveColor() : r->roseColor()) << active;
    }
}

// A row shown in an active offscreen window, for real pointer events.
class LiveRow {
public:
    explicit LiveRow(std::unique_ptr<InterlinearRow> row) : row_(std::move(row))
    {
        // The 40 extra pixels leave a margin of 20 on each side of the row, which is placed at
        // (20, 20). That gives pointer tests room outside the row that is still inside the window.
        window_.resize(int(row_->width()) + 40, int(row_->implicitHeight()) + 40);
        window_.setColor(Qt::white);
        // This sets only the visual parent. The row still belongs to the unique_ptr.
        row_->setParentItem(window_.contentItem());
        row_->setPosition(QPointF(20, 20));
        row_->setHeight(row_->implicitHeight());
        window_.show();
        window_.requestActivate();
        shown_ = QTest::qWaitForWindowActive(&window_);
    }
    // Members are destroyed in reverse order, so the window goes before the row. Detaching first
    // takes the row out of the window's item tree while both still exist.
    ~LiveRow() { row_->setParentItem(nullptr); }

    bool ok() const { return shown_; }
    InterlinearRow& row() { return *row_; }
    QQuickWindow& window() { return window_; }
    // A cell's point in the window: its centre, or a gap beside it.
    QPoint centreOf(int cell) const { return row_->mapToScene(row_->cellRects()[cell].center()).toPoint(); }
    // Cells run from right to left, so the gap before a cell is on its right. It is 2 wide, and 1
    // past the edge is its middle. For cell 0 the point falls beyond the row's right edge.
    QPoint gapBefore(int cell) const
    {
        const QRectF r = row_->cellRects()[cell];
        return row_->mapToScene(QPointF(r.right() + 1, r.center().y())).toPoint();
    }
    QImage grab()
    {
        // The spy has to exist before the frame is requested, or the swap could go unnoticed.
        // Waiting for it lets pending repaints reach the screen. The wait's result is not used, so
        // after a second without a swap the window is grabbed anyway.
        QSignalSpy swapped(&window_, &QQuickWindow::frameSwapped);
        window_.requestUpdate();
        swapped.wait(1000);
        return window_.grabWindow();
    }

private:
    std::unique_ptr<InterlinearRow> row_;
    QQuickWindow window_;
    bool shown_ = false;
};

// Sends real press, move and release events and counts all four signals after each step, so a tap
// that reports the wrong kind, or reports twice, shows up as well as one that is missed.
TEST_F(InterlinearRowTest, TapsReportTheirWordOrTheRosette)
{
    LiveRow live(row(kThroneVerse.mid(0, 4), 255, 500));
    ASSERT_TRUE(live.ok());
    InterlinearRow& r = live.row();
    const int rosette = static_cast<int>(r.cellRects().size()) - 1;
    QSignalSpy word(&r, &InterlinearRow::wordTapped);
    QSignalSpy wordSecondary(&r, &InterlinearRow::wordSecondaryTapped);
    QSignalSpy rose(&r, &InterlinearRow::rosetteTapped);
    QSignalSpy roseSecondary(&r, &InterlinearRow::rosetteSecondaryTapped);
    enum class Expect { nothing, word, wordSecondary, rose, roseSecondary };
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint press;
        QPoint release;
        Expect expect;
        int pos;
    };
    // A tap needs its press and its release on the same cell. The positions are one more than the
    // indices: the centre of cell 2 reports word 3. The 0 in the other cases is a filler that is
    // not compared.
    const QList<Case> cases = {
        {"a word", Qt::LeftButton, live.centreOf(2), live.centreOf(2), Expect::word, 3},
        {"the first word", Qt::LeftButton, live.centreOf(0), live.centreOf(0), Expect::word, 1},
        {"released on another word", Qt::LeftButton, live.centreOf(1), live.centreOf(2), Expect::nothing, 0},
        {"released in a gap", Qt::LeftButton, live.centreOf(1), live.gapBefore(2), Expect::nothing, 0},
        {"pressed in a gap", Qt::LeftButton, live.gapBefore(1), live.centreOf(1), Expect::nothing, 0},
        {"a word, secondary", Qt::RightButton, live.centreOf(3), live.centreOf(3), Expect::wordSecondary, 4},
        {"the rosette", Qt::LeftButton, live.centreOf(rosette), live.centreOf(rosette), Expect::rose, 0},
        {"the rosette, secondary", Qt::RightButton, live.centreOf(rosette), live.centreOf(rosette), Expect::roseSecondary, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spies live across all cases, so each case starts from empty counts; this also makes
        // index 0 below the signal of the current case.
        for (QSignalSpy* spy : {&word, &wordSecondary, &rose, &roseSecondary})
            spy->clear();
        QTest::mousePress(&live.window(), c.button, Qt::NoModifier, c.press);
        // A secondary press acts at once; a primary one waits for its release.
        EXPECT_EQ(wordSecondary.size(), c.expect == Expect::wordSecondary ? 1 : 0);
        EXPECT_EQ(roseSecondary.size(), c.expect == Expect::roseSecondary ? 1 : 0);
        EXPECT_EQ(word.size() + rose.size(), 0);
        if (c.release != c.press)
            QTest::mouseMove(&live.window(), c.release);
        QTest::mouseRelease(&live.window(), c.button, Qt::NoModifier, c.release);
        EXPECT_EQ(word.size(), c.expect == Expect::word ? 1 : 0);
        EXPECT_EQ(rose.size(), c.expect == Expect::rose ? 1 : 0);
        // Counted again after the release: a secondary press has already reported, and letting go
        // must not report it a second time.
        EXPECT_EQ(wordSecondary.size() + roseSecondary.size(),
                  c.expect == Expect::wordSecondary || c.expect == Expect::roseSecondary ? 1 : 0);
        // The signals carry the screen position, so the window point is mapped to global
        // coordinates before comparing.
        const QPointF global = live.window().mapToGlobal(QPointF(c.press));
        if (c.expect == Expect::word) {
            EXPECT_EQ(word[0][0].toInt(), c.pos);
            EXPECT_EQ(word[0][1].toPointF(), global);
        }
        if (c.expect == Expect::wordSecondary) {
            EXPECT_EQ(wordSecondary[0][0].toInt(), c.pos);
            EXPECT_EQ(wordSecondary[0][1].toPointF(), global);
        }
        if (c.expect == Expect::roseSecondary) {
            EXPECT_EQ(roseSecondary[0][0].toPointF(), global);
        }
        // Without this pause, the next press could be taken as the second half of a double click,
        // and the cases would influence each other.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }
}

TEST_F(InterlinearRowTest, APressedCellShrinksUntilItIsLetGo)
{
    // The long gloss makes a wide cell, whose edge moves by more than a pixel.
    auto r = row({kThroneVerse[0], {QStringLiteral("ٱلصَّـٰعِقَةُ"), kLongGloss, 2}, kThroneVerse[2]}, 255, 500);
    r->setVerseMarked(true);
    r->setPrimaryColor(QColor(0x1F, 0x6F, 0x5C));
    LiveRow live(std::move(r));
    ASSERT_TRUE(live.ok());
    InterlinearRow& row = live.row();
    const QRectF cell = row.mapRectToScene(row.cellRects()[1]);
    // A pixel just inside the cell's left edge, tinted at full size and clear
    // once the cell is drawn at 0.97 about its centre, when its edge has moved
    // in by `shrink`.
    const qreal shrink = cell.width() * (1 - 0.97) / 2;
    // The shrink is 1.5 percent of the cell's width on each side, so this asks for a cell wider
    // than 100 pixels. On a narrower one the edge would move too little to free a whole pixel.
    ASSERT_GT(shrink, 1.5);
    // For a cell from 100 with a width of 120, the shrink is 1.8 and the pixel is floor(101.8) - 1
    // = 100. It covers 100 to 101, which is inside the full cell and outside the shrunk one that
    // starts at 101.8.
    const QPoint edge(qFloor(cell.left() + shrink) - 1, qFloor(cell.center().y()));
    const QColor idle = live.grab().pixelColor(edge);
    EXPECT_NE(idle, QColor(Qt::white));

    QTest::mousePress(&live.window(), Qt::LeftButton, Qt::NoModifier, live.centreOf(1));
    EXPECT_EQ(row.pressedCell(), 1);
    // The scale is animated, so the test polls until it has arrived. It is compared with a
    // tolerance because 0.97 has no exact binary form.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qAbs(row.pressScale() - 0.97) < 1e-6; }, 1000));
    EXPECT_EQ(live.grab().pixelColor(edge), QColor(Qt::white));

    QTest::mouseRelease(&live.window(), Qt::LeftButton, Qt::NoModifier, live.centreOf(1));
    // The cell stays marked as pressed while it grows back, since the scale applies to that cell.
    // Both values have to be back at rest before the picture can match the idle one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row.pressScale() == 1 && row.pressedCell() == -1; }, 1000));
    EXPECT_EQ(live.grab().pixelColor(edge), idle);

    // A press that drifts past the drag distance lets go without a tap.
    QSignalSpy tapped(&row, &InterlinearRow::wordTapped);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const QRectF pressed = row.cellRects()[1];
    // Starts 2 pixels inside the left edge, leaving almost the whole width of the cell for a move
    // to the right.
    const QPoint start = row.mapToScene(QPointF(pressed.left() + 2, pressed.center().y())).toPoint();
    QTest::mousePress(&live.window(), Qt::LeftButton, Qt::NoModifier, start);
    const QPoint away = start + QPoint(QGuiApplication::styleHints()->startDragDistance() + 2, 0);
    // The move has to stay on the same cell. Otherwise the missing tap could come from leaving the
    // cell, and would say nothing about the drag distance.
    ASSERT_EQ(cellAt(row.cellRects(), row.mapFromScene(QPointF(away))), 1) << "still on the cell";
    QTest::mouseMove(&live.window(), away);
    QTest::mouseRelease(&live.window(), Qt::LeftButton, Qt::NoModifier, away);
    EXPECT_EQ(tapped.size(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return row.pressScale() == 1; }, 1000));
}

TEST_F(InterlinearRowTest, ThePointerBecomesAHandOverCellsOnly)
{
    LiveRow live(row(kThroneVerse.mid(0, 4), 255, 500));
    ASSERT_TRUE(live.ok());
    InterlinearRow& r = live.row();
    const int rosette = static_cast<int>(r.cellRects().size()) - 1;
    struct Case {
        const char* name;
        QPoint point;
        Qt::CursorShape shape;
    };
    // Neighbouring cases expect different shapes, so each one needs the cursor to change and
    // cannot pass on the shape left by the one before. The point (5, 5) lies in the 20 pixel
    // margin around the row.
    const QList<Case> cases = {
        {"a word", live.centreOf(1), Qt::PointingHandCursor},
        {"a gap", live.gapBefore(2), Qt::ArrowCursor},
        {"the rosette", live.centreOf(rosette), Qt::PointingHandCursor},
        {"beside the row", QPoint(5, 5), Qt::ArrowCursor},
        {"a word again", live.centreOf(0), Qt::PointingHandCursor},
    };
    for (const Case& c : cases) {
        QTest::mouseMove(&live.window(), c.point);
        EXPECT_TRUE(QTest::qWaitFor([&] { return r.cursor().shape() == c.shape; }, 500)) << c.name;
    }
}

// Covers the QML side: the type can be created from its module, a QVariantList of words arrives
// through the "cells" property, and a handler receives the signal's arguments.
TEST_F(InterlinearRowTest, QmlHandsOverCellsAndReceivesTaps)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The words as the reader's content hands them to QML.
    engine.rootContext()->setContextProperty(
        QStringLiteral("verseWords"),
        cellsOf({{QStringLiteral("ٱلرَّحْمَـٰنِ"), QStringLiteral("dem Allerbarmer,"), 3},
                 {QStringLiteral("ٱلرَّحِيمِ"), QString(), 4}}));
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Kalimor
import Kalimor.Quran
InterlinearRow {
    property int tappedPos: 0
    width: 400
    ayah: 7
    fontFamily: "UthmanicHafs"
    cells: verseWords
    onWordTapped: (pos, globalPos) => tappedPos = pos
})",
                      QUrl(QStringLiteral("qrc:/test/InterlinearRow.qml")));
    // create() hands the object to the caller, and the unique_ptr deletes it. It is declared after
    // the engine and the component and is therefore destroyed before them.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* r = qobject_cast<InterlinearRow*>(object.get());
    ASSERT_TRUE(r);
    ASSERT_EQ(r->wordCells().size(), 2);
    EXPECT_EQ(r->wordCells()[1].pos, 4);
    EXPECT_EQ(r->wordCells()[1].gloss[0].text, QStringLiteral("·"));
    EXPECT_GT(r->implicitHeight(), 0);
    // Emitted directly, since no window is needed to check that the position reaches the QML
    // handler. The mouse path to this signal is covered by the tap test.
    Q_EMIT r->wordTapped(4, QPointF());
    EXPECT_EQ(object->property("tappedPos").toInt(), 4);
}

// Writes one picture per case for viewing. The pictures are not compared with stored ones; what is
// asserted is that the cells stay within the item, that the window can be grabbed and that the
// file is saved.
TEST_F(InterlinearRowTest, RendersAVerseWithOneWordSelected)
{
    // Starts as a copy, so the glosses and positions stay the same and only the Arabic text is
    // exchanged. The text list has to hold one entry for each of the twelve words, in the same
    // order.
    QList<InterlinearWord> indoPak = kThroneVerse;
    const QStringList indoPakText = {
        QStringLiteral("اَللّٰهُ"), QStringLiteral("لَاۤ"),   QStringLiteral("اِلٰهَ"),      QStringLiteral("اِلَّا"),
        QStringLiteral("هُوَ ۚ—"), QStringLiteral("اَلْحَیُّ"), QStringLiteral("الْقَیُّوْمُ ۚ۬—"), QStringLiteral("لَا"),
        QStringLiteral("تَاْخُذُهٗ"), QStringLiteral("سِنَةٌ"), QStringLiteral("وَّلَا"),      QStringLiteral("نَوْمٌ ؕ—"),
    };
    for (qsizetype i = 0; i < indoPak.size(); ++i)
        indoPak[i].text = indoPakText[i];
    struct Case {
        AppTheme theme;
        QString family;
        QList<InterlinearWord> words;
        QString file;
    };
    const QList<Case> cases = {
        {AppTheme::light, QStringLiteral("UthmanicHafs"), kThroneVerse, QStringLiteral("interlinear_row.png")},
        {AppTheme::dark, QStringLiteral("UthmanicHafs"), kThroneVerse, QStringLiteral("interlinear_row-dark.png")},
        {AppTheme::light, QStringLiteral("IndoPak"), indoPak, QStringLiteral("interlinear_row-indopak.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const bool dark = c.theme == AppTheme::dark;
        const ThemeData data = themeDataFor(c.theme, dark ? Brightness::dark : Brightness::light);
        auto r = row(c.words, 255, 700);
        // Replaces the family that row() has set, after the cells are already in place. The row
        // has to measure its words again, and the bounds checked below are those of the new font.
        r->setFontFamily(c.family);
        r->setTextColor(data.roles.onSurface);
        r->setPrimaryColor(data.roles.primary);
        r->setGlossColor(data.roles.onSurfaceVariant);
        r->setRoseColor(data.palette.gold);
        r->setRoseActiveColor(data.roles.primary);
        r->setDigitColor(rosetteDigitColor(dark));
        // Set before the bounds are checked, because the selected word is drawn heavier and can
        // widen its cell enough to change the wrapping.
        r->setSelectedPos(6);
        // Nothing stands outside the item.
        for (const QRectF& rect : r->cellRects()) {
            EXPECT_GE(rect.left(), 0);
            EXPECT_LE(rect.right(), 700);
            EXPECT_GE(rect.top(), 0);
            EXPECT_LE(rect.bottom(), r->implicitHeight());
        }
        // The row moves into the window here and `r` is empty afterwards, so everything that needs
        // it directly comes before this.
        LiveRow live(std::move(r));
        ASSERT_TRUE(live.ok());
        live.window().setColor(data.roles.surface);
        const QImage image = live.grab();
        ASSERT_FALSE(image.isNull());
        const QString dir = QStringLiteral(KALIMOR_RENDER_DIR);
        // Creates missing parent directories as well, and an existing directory is no error.
        // Saving would fail without it, since QImage::save() creates no directories.
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(QDir(dir).filePath(c.file)));
    }
}

} // namespace
} // namespace kalimor
