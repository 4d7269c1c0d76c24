// The search field's counter and arrows, and the cursor a reader steps
// through its hits with.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/ui/reading/match_cursor.h"
#include "app/ui/reading/reader_search_state.h"

namespace kalimor {
namespace {

// The counter text depends on the two numbers alone: the empty row still yields 3/12 from its
// stale hits. Whether it is shown is a separate answer, controlsVisible, which needs a character
// other than a blank.
TEST(ReaderSearchState, ShowsTheCounterOnlyForANonBlankText)
{
    struct Case {
        const char* name;
        const char* text;
        int count;
        int position;
        bool hint;
        bool controls;
        const char* counter;
        bool noMatches;
    };
    // Blanks part the two flags: three of them end the hint but bring no controls. A count of 0
    // gives a plain 0 whatever the position, so a stale 4 does not read 4/0.
    const Case cases[] = {
        {"empty, with stale hits", "", 12, 3, true, false, "3/12", false},
        {"blanks only", "   ", 12, 3, false, false, "3/12", false},
        {"third of twelve", "rahma", 12, 3, false, true, "3/12", false},
        {"no hits", "xyz", 0, 0, false, true, "0", true},
        {"no hits, stale position", " xyz ", 0, 4, false, true, "0", true},
        {"one hit", "a", 1, 1, false, true, "1/1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReaderSearchState state;
        state.setText(QString::fromUtf8(c.text));
        state.setMatchCount(c.count);
        state.setMatchPosition(c.position);
        EXPECT_EQ(state.hintVisible(), c.hint);
        EXPECT_EQ(state.controlsVisible(), c.controls);
        EXPECT_EQ(state.counterText(), QString::fromUtf8(c.counter));
        EXPECT_EQ(state.noMatches(), c.noMatches);
    }
}

// current counts from 0 and is -1 without hits; position is one more, so 0 stands for no hit.
TEST(MatchCursor, StepsWithWrapAroundAndDoesNothingWithoutHits)
{
    struct Case {
        const char* name;
        int count;
        const char* steps; // n = next, p = previous
        int current;
        int changes;
    };
    // From a reset at 0, pppnn over five hits runs 4, 3, 2, 3, 4: five changes. With one hit a
    // step wraps onto itself, which is no change.
    const Case cases[] = {
        {"no hits", 0, "nnpp", -1, 0},
        {"a negative count is none", -3, "np", -1, 0},
        {"forward", 12, "nn", 2, 2},
        {"past the last comes the first", 3, "nnn", 0, 3},
        {"before the first comes the last", 3, "p", 2, 1},
        {"one hit stays", 1, "npnp", 0, 0},
        {"back and forth", 5, "pppnn", 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchCursor cursor;
        cursor.reset(c.count);
        // Attached after reset, so that the steps alone are counted.
        QSignalSpy changed(&cursor, &MatchCursor::changed);
        for (const char* s = c.steps; *s; ++s)
            *s == 'n' ? cursor.next() : cursor.previous();
        EXPECT_EQ(cursor.current(), c.current);
        EXPECT_EQ(cursor.position(), c.current + 1);
        EXPECT_EQ(changed.size(), c.changes);
    }
}

TEST(MatchCursor, ANewSearchStartsAtItsFirstHit)
{
    MatchCursor cursor;
    EXPECT_EQ(cursor.position(), 0);
    cursor.reset(12);
    cursor.next();
    cursor.next();
    EXPECT_EQ(cursor.position(), 3);
    // Counts the two resets below: the first goes from index 2 back to 0 with the count still 12,
    // which must be reported too.
    QSignalSpy changed(&cursor, &MatchCursor::changed);
    cursor.reset(12); // another text with as many hits
    EXPECT_EQ(cursor.position(), 1);
    cursor.reset(0);
    EXPECT_EQ(cursor.position(), 0);
    EXPECT_EQ(cursor.count(), 0);
    EXPECT_EQ(changed.size(), 2);
}

} // namespace
} // namespace kalimor
