// How the tafsir bar gives way: the tools fold at 880, the narrow bar drops
// the label of "Werkzeuge" before the title gets too short, and puts the
// tools on a second line when even that is not enough.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/features/study/tafsir/tafsir_bar_fit.h"

namespace kalimor {
namespace {

// Widths close to the shipped ones: surah controls 140, wide tools 560,
// annotation toolbar 260, "Werkzeuge" 31 plus a label of 68.
TafsirBarWidths at(double bar)
{
    return {bar, 140, 560, 260, 31, 68};
}

TEST(TafsirBarFit, ToolsGiveWayBeforeTheTitle)
{
    const double narrowFixed = kTafsirBarFrame + 140 + kTafsirNarrowToolGaps + 260 + 31;
    struct Case {
        double bar;
        TafsirBarLayout expected;
    };
    const Case cases[] = {
        // Room for the title and the labelled button.
        {narrowFixed + 68 + kTafsirTitleMinWidth, {false, false, true}},
        // One pixel less: the label goes, the tools stay beside the title.
        {narrowFixed + 68 + kTafsirTitleMinWidth - 1, {false, false, false}},
        {narrowFixed + kTafsirTitleMinWidth, {false, false, false}},
        // Not even without the label: a second line, with the label back.
        {narrowFixed + kTafsirTitleMinWidth - 1, {false, true, true}},
        {560, {false, true, true}},
        {879, {false, false, true}},
        // Wide: the tools beside the title from 420 + their width.
        {880, {true, true, true}},
        {kTafsirWideTitleRoom + 560 - 1, {true, true, true}},
        {kTafsirWideTitleRoom + 560, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        const TafsirBarLayout got = fitTafsirBar(at(c.bar));
        EXPECT_EQ(got.wide, c.expected.wide);
        EXPECT_EQ(got.twoRows, c.expected.twoRows);
        EXPECT_EQ(got.toolsLabelShown, c.expected.toolsLabelShown);
    }
}

// The object reports a layout change once per change, not per input.
TEST(TafsirBarFit, ReportsOnlyChangesOfLayout)
{
    TafsirBarFit fit;
    fit.setNavWidth(140);
    fit.setWideToolsWidth(560);
    fit.setAnnotationWidth(260);
    fit.setToolsIconWidth(31);
    fit.setToolsLabelWidth(68);
    fit.setBarWidth(1400);
    ASSERT_TRUE(fit.wide());
    QSignalSpy spy(&fit, &TafsirBarFit::layoutChanged);
    fit.setBarWidth(1300);
    EXPECT_EQ(spy.count(), 0);
    fit.setBarWidth(560);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(fit.wide());
    EXPECT_TRUE(fit.twoRows());
}

} // namespace
} // namespace kalimor
