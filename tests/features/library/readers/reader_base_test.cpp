// The readers' shared rules: the top item of a visible-item report, which
// saved positions are restored, the jump-request filter, the search walk,
// the table of contents' numbers, and the position throttle on a real timer.
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "app/features/library/readers/reader_base.h"

namespace kalimor {
namespace {

// Among the items whose trailing edge lies strictly beyond 0.02, the one with the smallest leading
// edge wins, and the first reported wins a tie. With none beyond 0.02 the result is nullopt, not
// index 0.
TEST(TopItem, TrailingEdgeAndTies)
{
    // Each report entry gives an index, then its leading and trailing edge. In {4, -0.3, 0.02}
    // item 4 ends exactly on the limit, so it is passed over and item 5, which leads at 0.02, is
    // the top.
    struct Case {
        const char* what;
        QList<VisibleItem> report;
        std::optional<int> top;
    };
    const std::vector<Case> cases = {
        {"empty report", {}, std::nullopt},
        {"first item well in view", {{4, 0.0, 0.5}, {5, 0.5, 1.2}}, 4},
        {"trailing edge exactly 0.02 does not count", {{4, -0.3, 0.02}, {5, 0.02, 0.7}}, 5},
        {"trailing edge just above 0.02 counts", {{4, -0.3, 0.0201}, {5, 0.0201, 0.7}}, 4},
        {"no item beyond 0.02", {{4, -0.5, 0.01}}, std::nullopt},
        {"smallest leading edge, whatever the order", {{7, 0.4, 0.9}, {6, 0.1, 0.4}}, 6},
        {"equal leading edges: the first reported", {{8, 0.1, 0.2}, {9, 0.1, 0.6}}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(topItemIndex(c.report), c.top);
    }
}

// A saved index is restored only when 0 < saved < count. Index 0 yields nullopt like a missing
// value, 9 of 10 is the last one accepted, and 10 of 10 is already past the end.
TEST(RestorablePosition, OnlyInsideTheList)
{
    struct Case {
        std::optional<int> saved;
        int count;
        std::optional<int> restored;
    };
    for (const Case& c : {Case{std::nullopt, 10, std::nullopt}, Case{0, 10, std::nullopt}, Case{-3, 10, std::nullopt},
                          Case{1, 10, 1}, Case{5, 10, 5}, Case{9, 10, 9}, Case{10, 10, std::nullopt},
                          Case{40, 10, std::nullopt}, Case{1, 0, std::nullopt}}) {
        // The -99 only labels an absent saved value in the trace; it is never passed to the
        // function.
        SCOPED_TRACE(testing::Message() << c.saved.value_or(-99) << " of " << c.count);
        EXPECT_EQ(restorablePosition(c.saved, c.count), c.restored);
    }
}

BookScrollTarget request(int book, std::optional<int> hadith, std::optional<int> section, int seq)
{
    return {book, hadith, section, seq};
}

// At creation the book and the kind of id decide, not the sequence number. A request that is taken
// leaves its number in handledSeq, while a refused one leaves the initial -1.
TEST(JumpFilter, AtCreationTakesTheRequestWhateverItsNumber)
{
    struct Case {
        const char* what;
        std::optional<BookScrollTarget> cell;
        std::optional<qint64> target;
        int handled;
    };
    const std::vector<Case> cases = {
        {"empty cell", std::nullopt, std::nullopt, -1},
        {"own book with a section", request(1, std::nullopt, 30, 7), 30, 7},
        {"an old request (low number) counts as well", request(1, std::nullopt, 30, 1), 30, 1},
        {"another book", request(2, std::nullopt, 30, 7), std::nullopt, -1},
        {"own book, hadith id only", request(1, 12, std::nullopt, 7), std::nullopt, -1},
        {"own book, both ids", request(1, 12, 30, 7), 30, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new filter for each case keeps a number handled in one from affecting the next.
        ReaderJumpFilter filter(1, ReaderTargetKind::section);
        EXPECT_EQ(filter.atCreation(c.cell), c.target);
        EXPECT_EQ(filter.handledSeq(), c.handled);
    }
    // A filter for hadiths picks 12 out of a request that carries both ids, and takes nothing from
    // one that names only a section.
    ReaderJumpFilter hadiths(3, ReaderTargetKind::hadith);
    EXPECT_EQ(hadiths.atCreation(request(3, 12, 30, 4)), 12);
    ReaderJumpFilter sectionOnly(3, ReaderTargetKind::hadith);
    EXPECT_EQ(sectionOnly.atCreation(request(3, std::nullopt, 30, 4)), std::nullopt);
}

// A later request is compared with the last handled number for difference, not for order. Only a
// request that yields a target replaces that number.
TEST(JumpFilter, LaterRequestsInTurn)
{
    ReaderJumpFilter filter(1, ReaderTargetKind::section);
    ASSERT_EQ(filter.atCreation(request(1, std::nullopt, 30, 5)), 30);
    struct Step {
        const char* what;
        std::optional<BookScrollTarget> value;
        std::optional<qint64> target;
        int handled;
    };
    // The steps share one filter, so their order matters. Number 8 for another book and 9 without
    // a section leave 7 as handled, so 9 fires once it comes with a section; 2 then fires because
    // it differs from 9.
    const std::vector<Step> steps = {
        {"the number handled at creation again", request(1, std::nullopt, 31, 5), std::nullopt, 5},
        {"a new number", request(1, std::nullopt, 31, 6), 31, 6},
        {"the same section with the next number fires again", request(1, std::nullopt, 31, 7), 31, 7},
        {"empty value", std::nullopt, std::nullopt, 7},
        {"another book", request(2, std::nullopt, 31, 8), std::nullopt, 7},
        {"a hadith id only: not recorded", request(1, 12, std::nullopt, 9), std::nullopt, 7},
        {"that unrecorded number still counts for a section", request(1, std::nullopt, 32, 9), 32, 9},
        {"a lower number that differs counts", request(1, std::nullopt, 33, 2), 33, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(filter.onRequest(s.value), s.target);
        EXPECT_EQ(filter.handledSeq(), s.handled);
    }
}

TEST(SearchWalk, WrapsAtBothEnds)
{
    SearchWalk walk;
    EXPECT_EQ(walk.go(0), std::nullopt);
    EXPECT_EQ(walk.next(), std::nullopt);
    EXPECT_EQ(walk.position(), 0);

    // A reset with matches already stands on the first one, so the next() that follows yields 9 at
    // position 2, not 4.
    walk.reset({4, 9, 17});
    EXPECT_EQ(walk.position(), 1);
    // Next: 1/3 -> 2/3 -> 3/3 -> 1/3.
    std::vector<std::pair<int, int>> seen;
    for (int k = 0; k < 3; ++k) {
        const std::optional<int> item = walk.next();
        ASSERT_TRUE(item);
        seen.emplace_back(walk.position(), *item);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 9}, {3, 17}, {1, 4}}));
    // Previous from 1/3 -> 3/3.
    EXPECT_EQ(walk.previous(), 17);
    EXPECT_EQ(walk.position(), 3);
    // Any whole number, taken modulo the count and never negative.
    EXPECT_EQ(walk.go(-4), 17);
    // go() counts from zero while position() counts from one. With three matches -4 wraps to index
    // 2, which is 17, and 7 wraps to index 1, which is 9 at position 2.
    EXPECT_EQ(walk.go(7), 9);
    EXPECT_EQ(walk.position(), 2);

    // An empty reset drops the earlier matches; position 0 then stands for no match.
    walk.reset({});
    EXPECT_EQ(walk.position(), 0);
    EXPECT_EQ(walk.previous(), std::nullopt);
}

// Only the outer whitespace is removed from the typed form, which keeps its case and vowel marks.
// The folded form loses both.
TEST(SearchNeedle, TrimsAndFoldsKeepingWhatWasTyped)
{
    const SearchNeedle latin = searchNeedle(QStringLiteral("  GeBet \t"));
    EXPECT_EQ(latin.asTyped, QStringLiteral("GeBet"));
    EXPECT_EQ(latin.folded, QStringLiteral("gebet"));
    const SearchNeedle arabic = searchNeedle(QString::fromUtf8(" الصَّلاة "));
    EXPECT_EQ(arabic.asTyped, QString::fromUtf8("الصَّلاة"));
    EXPECT_EQ(arabic.folded, QString::fromUtf8("الصلاة"));
    EXPECT_TRUE(searchNeedle(QStringLiteral(" \n ")).isEmpty());
    // Marks alone leave nothing to look for.
    EXPECT_TRUE(searchNeedle(QString::fromUtf8(" َّ ")).isEmpty());
}

// Two digits are a minimum width, so 1 is padded and 100 is not cut.
TEST(TocNumber, AtLeastTwoDigits)
{
    EXPECT_EQ(tocNumber(1), QStringLiteral("01"));
    EXPECT_EQ(tocNumber(10), QStringLiteral("10"));
    EXPECT_EQ(tocNumber(99), QStringLiteral("99"));
    EXPECT_EQ(tocNumber(100), QStringLiteral("100"));
    EXPECT_EQ(tocNumber(264), QStringLiteral("264"));
}

TEST(ReadingPositionKey, BookAndId)
{
    EXPECT_EQ(readingPositionKey(42), QStringLiteral("book:42"));
}

// Moving without a pause for 3 s saves about every 1200 ms, each time the
// index at the top just then; the first save is not pushed back by later moves.
TEST(PositionThrottle, SavesOncePerIntervalWithTheCurrentTop)
{
    QElapsedTimer clock;
    // Keeps the index handed to the callback beside the value of top at that moment, so that a
    // save with an outdated index shows up as a difference.
    struct Saved {
        qint64 atMs;
        int index;
        int topThen;
    };
    std::vector<Saved> saves;
    int top = 0;
    // The callback refers to clock, saves and top, so all three are declared before the throttle
    // and outlive it. The clock must be started before the first note, since a save reads it.
    PositionThrottle throttle([&](int index) { saves.push_back({clock.elapsed(), index, top}); });
    clock.start();
    // qWait runs the event loop, without which the timer could not fire during the loop. Each new
    // top is noted before the wait, so a save made while waiting must carry exactly that value.
    while (clock.elapsed() < 3000) {
        throttle.note(++top);
        QTest::qWait(25);
    }
    // Intervals of 1200 ms end near 1200 and 2400. The third would end near 3600, after the loop
    // has stopped at about 3000, which is why one save is still pending below.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_NEAR(double(saves[0].atMs), 1200.0, 150.0);
    EXPECT_NEAR(double(saves[1].atMs), 2400.0, 200.0);
    for (const Saved& s : saves)
        EXPECT_EQ(s.index, s.topThen);
    EXPECT_LT(saves[0].index, saves[1].index);
    EXPECT_TRUE(throttle.isPending());

    // The pending one is written at once when flushed, and only once.
    const int last = top;
    // flush() calls the callback before it returns, so the third save is there without running the
    // event loop.
    throttle.flush();
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[2].index, last);
    EXPECT_LT(saves[2].atMs - clock.elapsed(), 50);
    EXPECT_FALSE(throttle.isPending());
    throttle.flush();
    // The wait outlasts a whole interval, so a timer left running after the flush would show up as
    // a fourth save.
    QTest::qWait(1300);
    EXPECT_EQ(saves.size(), 3u);

    // A cancelled one is never written.
    throttle.note(99);
    // The note has begun a new interval; cancel() must drop both the index and the save that was
    // due, which the wait of more than 1200 ms confirms.
    throttle.cancel();
    QTest::qWait(1300);
    EXPECT_EQ(saves.size(), 3u);
}

} // namespace
} // namespace kalimor
