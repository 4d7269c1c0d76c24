/*
 * Checks when a cell calls its listeners and how long a subscription keeps one registered. The
 * tests register lambdas that append to a log or raise a counter, write to the cell, then compare
 * the result, so the order of log entries is itself under test. No event loop runs here: the
 * effects must be there as soon as the write returns. The handle that listen returns controls the
 * registration, and resetting it ends the calls, even in the middle of a dispatch.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/cell.h"

using kalimor::AsyncCell;
using kalimor::Cell;
using kalimor::Subscription;

TEST(Cell, ListenersRunSynchronouslyInRegistrationOrderBeforeSetReturns)
{
    Cell<int> cell(0);
    std::vector<std::string> log;
    auto a = cell.listen([&](int prev, int next) { log.push_back("a:" + std::to_string(prev) + ">" + std::to_string(next)); });
    auto b = cell.listen([&](int, int next) { log.push_back("b:" + std::to_string(next)); });
    auto c = cell.listen([&](int, int) { log.push_back("c"); });

    cell.set(5);
    // The writer's next step sees every listener's effect.
    ASSERT_EQ(log, (std::vector<std::string>{"a:0>5", "b:5", "c"}));
    EXPECT_EQ(cell.get(), 5);
}

TEST(Cell, EqualWriteIsNotReportedButNotifySignalFollowsListeners)
{
    Cell<QString> cell(QStringLiteral("x"));
    std::vector<std::string> log;
    auto sub = cell.listen([&](const QString&, const QString&) { log.push_back("listener"); });
    QObject context;
    cell.onChanged(&context, [&] { log.push_back("signal"); });

    // Equal to the starting value, so neither callback may run; the later change to "y" must log
    // exactly one entry from each.
    cell.set(QStringLiteral("x"));
    EXPECT_TRUE(log.empty());
    cell.set(QStringLiteral("y"));
    EXPECT_EQ(log, (std::vector<std::string>{"listener", "signal"}));
}

TEST(Cell, ListenerWritingAnotherCellRunsThatCellsListenersFirst)
{
    // A listener that writes a second cell sees the second cell's listeners
    // finish before the next listener of the first cell runs.
    Cell<int> first(0);
    Cell<int> second(0);
    std::vector<std::string> log;
    auto s1 = first.listen([&](int, int next) {
        log.push_back("first.1");
        // This write is nested in the dispatch of first: set(1) stores 1 * 10 = 10 here, and
        // "second" is logged before this call returns.
        second.set(next * 10);
    });
    auto s2 = first.listen([&](int, int) { log.push_back("first.2 sees " + std::to_string(second.get())); });
    auto s3 = second.listen([&](int, int) { log.push_back("second"); });

    first.set(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first.1", "second", "first.2 sees 10"}));
}

TEST(Cell, SubscriptionEndsListeningAndMayEndDuringDispatch)
{
    Cell<int> cell(0);
    int aCalls = 0;
    int bCalls = 0;
    // Declared ahead of a, whose lambda captures it by reference, and filled only once b's
    // listener is registered.
    Subscription b;
    auto a = cell.listen([&](int, int) {
        ++aCalls;
        b.reset(); // removing a later listener while dispatching
    });
    b = cell.listen([&](int, int) { ++bCalls; });
    EXPECT_EQ(cell.listenerCount(), 2u);

    cell.set(1);
    EXPECT_EQ(aCalls, 1);
    // a was registered first, so it removes b before b's turn in the same write.
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(cell.listenerCount(), 1u);

    a.reset();
    cell.set(2);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(cell.listenerCount(), 0u);
}

TEST(Cell, ListenerAddedDuringDispatchHearsOnlyLaterWrites)
{
    Cell<int> cell(0);
    std::vector<Subscription> added;
    int lateCalls = 0;
    auto a = cell.listen([&](int, int) {
        // Adds one listener only, so the second write brings lateCalls to exactly 1.
        if (added.empty())
            added.push_back(cell.listen([&](int, int) { ++lateCalls; }));
    });
    cell.set(1);
    EXPECT_EQ(lateCalls, 0);
    cell.set(2);
    EXPECT_EQ(lateCalls, 1);
}

TEST(Cell, SubscriptionOutlivingCellIsHarmless)
{
    Subscription sub;
    {
        Cell<int> cell(0);
        sub = cell.listen([](int, int) {});
    }
    sub.reset(); // must not touch the destroyed cell
    EXPECT_FALSE(sub.active());
}

TEST(AsyncCell, ReportsEveryTransition)
{
    AsyncCell<int> cell;
    // Read before listening starts, so the initial loading state does not appear in states.
    EXPECT_TRUE(cell.get().isLoading());
    std::vector<std::string> states;
    auto sub = cell.listen([&](const auto&, const auto& next) {
        states.push_back(next.hasData() ? "data" : next.hasError() ? "error" : "loading");
    });
    cell.setData(3);
    cell.setData(3); // not compared: a fresh result is always news
    cell.setError(QStringLiteral("kaputt"));
    EXPECT_EQ(states, (std::vector<std::string>{"data", "data", "error"}));
    EXPECT_EQ(cell.get().error, QStringLiteral("kaputt"));
    // The error displaces the 3 stored earlier; no stale value stays beside it.
    EXPECT_FALSE(cell.get().value.has_value());
}
