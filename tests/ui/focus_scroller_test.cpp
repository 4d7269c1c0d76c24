// The scroll that brings the control holding the keyboard into view.
#include <gtest/gtest.h>

#include "app/ui/focus_scroller.h"

namespace kalimor {
namespace {

TEST(FocusScroller, ScrollsByTheLeastThatShowsTheSpan)
{
    struct Case {
        const char* name;
        double offset, top, bottom, maxOffset, expected;
    };
    // A view 500 high, a margin of 20.
    const Case cases[] = {
        {"in view: unchanged", 100, 200, 260, 1000, 100},
        {"below: its bottom and margin at the view's bottom", 0, 600, 650, 1000, 170},
        {"above: its top and margin at the view's top", 400, 300, 340, 1000, 280},
        {"taller than the view: its top shown", 0, 600, 1300, 2000, 580},
        {"near the end: never past the last offset", 0, 980, 1010, 500, 500},
        {"near the start: never before 0", 300, 5, 40, 1000, 0},
        {"content shorter than the view", 0, 600, 650, -50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(offsetShowing(c.offset, 500, c.top, c.bottom, 20, c.maxOffset), c.expected);
    }
}

} // namespace
} // namespace kalimor
