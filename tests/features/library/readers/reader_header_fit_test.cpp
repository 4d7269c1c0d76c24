// A library reader's header in a narrowing row: the Arabic title goes
// first, then the pen tools and the font size into the overflow, then the
// search narrows to its floor; only then is the title elided.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/features/library/readers/reader_header_fit.h"

namespace kalimor {
namespace {

// The hadith header's parts as measured: a title of 300, Arabic title 96,
// font size 94, pen tools 290, search 220; no fixed parts. With the spaces
// (12 after the title, 14, 10 and 12 in front of the others) all of it
// takes 312 + 110 + 94 + 300 + 232 = 1048.
ReaderHeaderParts hadithHeader(double available, double title = 300)
{
    return {available, 0, title, 96, 94, 290, 220};
}

struct FitCase {
    const char* what;
    ReaderHeaderParts parts;
    ReaderHeaderLayout expected;
};

class ReaderHeaderFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ReaderHeaderFitTest, GivesWayInOrder)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(fitReaderHeader(c.parts), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ReaderHeaderFitTest,
    ::testing::Values(
        FitCase{"not measured yet", hadithHeader(0), {true, true, true, false, 220}},
        FitCase{"room for all", hadithHeader(1048), {true, true, true, false, 220}},
        FitCase{"one short: the Arabic title goes", hadithHeader(1047), {false, true, true, false, 220}},
        FitCase{"the tools just fit without it", hadithHeader(938), {false, true, true, false, 220}},
        // 312 + 94 + 42 + 232 = 680: the default window's 854.
        FitCase{"the tools into the overflow", hadithHeader(937), {false, true, false, true, 220}},
        FitCase{"the font size just stays", hadithHeader(680), {false, true, false, true, 220}},
        // A 560 column less the insets: 312 + 42 + 232 = 586 is 66 too wide.
        FitCase{"split column: the search narrows", hadithHeader(520), {false, false, false, true, 154}},
        // The row lays out on whole pixels: a title of 226.2 asks for 227.
        FitCase{"a fraction of the title counts whole", hadithHeader(512.5, 226.2), {false, false, false, true, 219.5}},
        FitCase{"the search stops at its floor", hadithHeader(400), {false, false, false, true, 150}},
        // A title of 800 asks for no more than 360: the tools stay at 1200.
        FitCase{"a long title asks for its room only", hadithHeader(1200, 800), {true, true, true, false, 220}},
        FitCase{"a long title at the default window", hadithHeader(854, 800), {false, true, false, true, 220}},
        // A short title leaves the tools room they would not have at 360.
        FitCase{"a short title keeps the tools", hadithHeader(854, 100), {true, true, true, false, 220}},
        FitCase{"no Arabic title: no space kept for it", ReaderHeaderParts{1000, 44, 300, 0, 94, 290, 220},
                {false, true, true, false, 220}},
        FitCase{"a book's badge and sample mark count", ReaderHeaderParts{980, 44 + 130, 300, 0, 94, 290, 220},
                {false, true, false, true, 220}},
        FitCase{"a book in a split column", ReaderHeaderParts{520, 44, 300, 0, 94, 290, 220},
                {false, false, false, true, 150}}));

TEST(ReaderHeaderFitObject, AnswersEachNewWidthOnce)
{
    ReaderHeaderFit fit;
    QSignalSpy changed(&fit, &ReaderHeaderFit::layoutChanged);
    fit.setTitleWidth(300);
    fit.setArabicTitleWidth(96);
    fit.setFontSizeWidth(94);
    fit.setToolsWidth(290);
    fit.setSearchWidth(220);
    fit.setAvailable(520);
    EXPECT_FALSE(fit.showTools());
    EXPECT_FALSE(fit.showFontSize());
    EXPECT_TRUE(fit.showOverflow());
    EXPECT_DOUBLE_EQ(fit.fittedSearchWidth(), 154);
    fit.setAvailable(1200);
    EXPECT_TRUE(fit.showTools());
    EXPECT_TRUE(fit.showArabicTitle());
    EXPECT_FALSE(fit.showOverflow());
    const int before = changed.count();
    fit.setAvailable(1201);
    EXPECT_EQ(changed.count(), before) << "a width that changes nothing is no change of layout";
}

} // namespace
} // namespace kalimor
