/*
 * Checks that atEdge returns the callable's own result, or the given fallback once it throws
 * anything, even an int; atEdgeVoid answers true or false instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/core/edge.h"

TEST(Edge, ExceptionsBecomeTheFallback)
{
    EXPECT_EQ(kalimor::atEdge("test", [] { return 7; }, -1), 7);
    EXPECT_EQ(kalimor::atEdge("test", []() -> int { throw std::runtime_error("db"); }, -1), -1);
    EXPECT_EQ(kalimor::atEdge("test", []() -> int { throw 42; }, -2), -2);
    EXPECT_TRUE(kalimor::atEdgeVoid("test", [] {}));
    EXPECT_FALSE(kalimor::atEdgeVoid("test", [] { throw std::logic_error("parse"); }));
}
