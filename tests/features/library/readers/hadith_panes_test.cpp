// How the hadith reader divides its width: the table of divisions gives way
// before the text falls below a readable line, then the commentary panel
// narrows, and a panel that cannot stand beside a readable column covers it.
#include <gtest/gtest.h>

#include "app/features/library/readers/hadith_panes.h"

namespace kalimor {
namespace {

struct PaneCase {
    const char* what;
    HadithPaneInputs in;
    HadithPanes expected;
};

class HadithPanesTest : public ::testing::TestWithParam<PaneCase> {};

TEST_P(HadithPanesTest, SharesTheWidth)
{
    const PaneCase& c = GetParam();
    const HadithPanes got = computeHadithPanes(c.in);
    EXPECT_EQ(got.tableDocked, c.expected.tableDocked) << c.what;
    EXPECT_EQ(got.tableCollapsed, c.expected.tableCollapsed) << c.what;
    EXPECT_DOUBLE_EQ(got.sharhWidth, c.expected.sharhWidth) << c.what;
    EXPECT_EQ(got.sharhOverlay, c.expected.sharhOverlay) << c.what;
    EXPECT_DOUBLE_EQ(got.readingWidth, c.expected.readingWidth) << c.what;
}

// The reading column's floor: 360 of text plus the sheet around it (548).
INSTANTIATE_TEST_SUITE_P(
    Widths, HadithPanesTest,
    ::testing::Values(
        PaneCase{"wide, table and full panel", {1400, true, true}, {true, false, 420, false, 700}},
        PaneCase{"wide, no panel", {1400, true, false}, {true, false, 0, false, 1120}},
        PaneCase{"just wide enough for all three", {1248, true, true}, {true, false, 420, false, 548}},
        PaneCase{"one short: the table gives way first", {1247, true, true}, {false, true, 420, false, 827}},
        // The default window with the library tree and the context panel.
        PaneCase{"default window, panel open", {894, true, true}, {false, true, 346, false, 548}},
        PaneCase{"default window, no panel", {894, true, false}, {true, false, 0, false, 614}},
        PaneCase{"smallest window, panel open", {860, true, true}, {false, true, 312, false, 548}},
        PaneCase{"table at its floor", {828, true, false}, {true, false, 0, false, 548}},
        PaneCase{"table just below its floor", {827, true, false}, {false, true, 0, false, 827}},
        PaneCase{"narrowest panel beside text", {848, false, true}, {false, false, 300, false, 548}},
        PaneCase{"panel would be too narrow: it covers", {847, false, true}, {false, false, 847, true, 847}},
        PaneCase{"split column, panel open", {560, true, true}, {false, true, 560, true, 560}},
        PaneCase{"split column, no panel", {560, true, false}, {false, true, 0, false, 560}},
        PaneCase{"one division never has a table", {560, false, false}, {false, false, 0, false, 560}},
        PaneCase{"not laid out yet", {0, true, true}, {false, true, 0, true, 0}}));

} // namespace
} // namespace kalimor
