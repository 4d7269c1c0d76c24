// The split row's widths and dividers: proportional columns, the scrolling
// layout under the minimum column width, what a divider drag does to the
// shares (and that it still works, both ways, in the scrolling layout), the
// sideways scroll kept within the row, and the columns' shares when one of
// them closes or a fourth is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/features/shell/workspace/shell_geometry.h"
#include "app/features/shell/workspace/split_geometry.h"
#include "app/state/qml/split_columns_qml.h"
#include "app/state/workspace_providers.h"

namespace kalimor {
namespace {

// The widths the shares give without the scrolling layout's minimum.
QList<double> proportionalWidths(double width, const QList<double>& flex)
{
    const double shared = width - (flex.size() - 1) * kSplitDividerWidth;
    double total = 0;
    for (double f : flex)
        total += f;
    QList<double> out;
    for (double f : flex)
        out.append(f / total * shared);
    return out;
}

void expectWidths(const QList<double>& actual, const QList<double>& expected, const std::string& name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (qsizetype i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << name << " column " << i;
}

TEST(SplitLayout, WidthsByRowWidthAndShares)
{
    const struct {
        std::string name;
        double width;
        int splits;
        QList<double> flex;
        bool scrolling;
        QList<double> widths;
        double contentWidth;
    } cases[] = {
        // 1115 px shared gives 557.5 each: under the minimum, so 560 each
        // and 5 px to scroll.
        {"two columns in 1120", 1120, 1, {1.0, 1.0}, true, {560, 560}, 1125},
        {"two columns in 1200", 1200, 1, {1.0, 1.0}, false, {597.5, 597.5}, 1200},
        {"exactly the minimum", 1125, 1, {1.0, 1.0}, false, {560, 560}, 1125},
        {"unequal shares", 1685, 1, {2.0, 1.0}, false, {1120, 560}, 1685},
        {"one share under the minimum", 1685, 1, {2.5, 1.0}, true, {560, 560}, 1125},
        {"four columns always scroll at 1512", 1512, 3, {1.0, 1.0, 1.0, 1.0}, true, {560, 560, 560, 560}, 2255},
        {"four columns side by side", 2415, 3, {1.0, 1.0, 1.0, 1.0}, false, {600, 600, 600, 600}, 2415},
        // The cell out of step with the columns: equal columns for now.
        {"too few shares", 1810, 2, {2.0, 1.0}, false, {600, 600, 600}, 1810},
        {"too many shares", 1200, 1, {3.0, 1.0, 1.0}, false, {597.5, 597.5}, 1200},
        {"a share of nothing", 1200, 1, {0.0, 1.0}, false, {597.5, 597.5}, 1200},
        // Without split columns the tab area fills the row, however narrow.
        {"no split columns", 500, 0, {1.0}, false, {500}, 500},
        {"no split columns, shares out of step", 900, 0, {2.0, 1.0}, false, {900}, 900},
        {"a row of nothing", 0, 1, {1.0, 1.0}, true, {560, 560}, 1125},
    };
    for (const auto& c : cases) {
        const SplitLayout layout = computeSplitLayout(c.width, c.splits, c.flex);
        EXPECT_EQ(layout.scrolling, c.scrolling) << c.name;
        expectWidths(layout.widths, c.widths, c.name);
        EXPECT_NEAR(layout.contentWidth, c.contentWidth, 1e-9) << c.name;
    }
}

TEST(SplitLayout, QmlMapCarriesTheLayout)
{
    const QVariantMap map = SplitGeometry().layout(1120, 1, {1.0, 1.0});
    EXPECT_TRUE(map.value(QStringLiteral("scrolling")).toBool());
    EXPECT_DOUBLE_EQ(map.value(QStringLiteral("contentWidth")).toDouble(), 1125);
    const QVariantList widths = map.value(QStringLiteral("widths")).toList();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_DOUBLE_EQ(widths[1].toDouble(), 560);
}

// A drag of 40 px pushes the right column under the minimum; the same divider
// brings the row back to side-by-side columns.
TEST(SplitDrag, IntoTheScrollingLayoutAndBackOut)
{
    constexpr double kWidth = 1200;
    const std::optional<QList<double>> right = draggedSplitFlex(kWidth, 1, {1.0, 1.0}, 0, 40);
    ASSERT_TRUE(right);
    expectWidths(proportionalWidths(kWidth, *right), {637.5, 557.5}, "after +40");
    EXPECT_NEAR((*right)[0] + (*right)[1], 2.0, 1e-12);
    EXPECT_TRUE(computeSplitLayout(kWidth, 1, *right).scrolling);

    // Still scrolling after a step that leaves the column under 560.
    const std::optional<QList<double>> almost = draggedSplitFlex(kWidth, 1, *right, 0, -1);
    ASSERT_TRUE(almost);
    EXPECT_TRUE(computeSplitLayout(kWidth, 1, *almost).scrolling);

    const std::optional<QList<double>> back = draggedSplitFlex(kWidth, 1, *almost, 0, -1.5);
    ASSERT_TRUE(back);
    const SplitLayout layout = computeSplitLayout(kWidth, 1, *back);
    EXPECT_FALSE(layout.scrolling);
    expectWidths(layout.widths, {635, 560}, "after -2.5");
    EXPECT_NEAR(layout.contentWidth, kWidth, 1e-9);
}

TEST(SplitDrag, FloorDropsAMovementWhole)
{
    // Two columns of 597.5 px in 1200: 357.5 px leaves one at exactly 240.
    const struct {
        std::string name;
        QList<double> flex;
        int divider;
        double dx;
        std::optional<QList<double>> widths; // nullopt: dropped
    } cases[] = {
        {"to the floor on the right", {1.0, 1.0}, 0, 357.5, QList<double>{955, 240}},
        {"past the floor on the right", {1.0, 1.0}, 0, 358, std::nullopt},
        {"to the floor on the left", {1.0, 1.0}, 0, -357.5, QList<double>{240, 955}},
        {"past the floor on the left", {1.0, 1.0}, 0, -358, std::nullopt},
        {"a huge movement", {1.0, 1.0}, 0, 5000, std::nullopt},
        {"already at the floor, further", {240.0, 955.0}, 0, -1, std::nullopt},
        {"already at the floor, away from it", {240.0, 955.0}, 0, 1, QList<double>{241, 954}},
        {"no such divider", {1.0, 1.0}, 1, 10, std::nullopt},
        {"a negative divider", {1.0, 1.0}, -1, 10, std::nullopt},
        {"not a number", {1.0, 1.0}, 0, std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QList<double>> flex = draggedSplitFlex(1200, 1, c.flex, c.divider, c.dx);
        ASSERT_EQ(flex.has_value(), c.widths.has_value()) << c.name;
        if (flex)
            expectWidths(proportionalWidths(1200, *flex), *c.widths, c.name);
    }
    // QML gets an empty list for a dropped movement, which SplitColumns ignores.
    EXPECT_TRUE(SplitGeometry().drag(1200, 1, {1.0, 1.0}, 0, 358).isEmpty());
}

TEST(SplitDrag, MovesOnlyTheNeighboursOfItsDivider)
{
    const QList<double> flex{2.0, 1.0, 1.5, 0.5};
    const std::optional<QList<double>> moved = draggedSplitFlex(3015, 3, flex, 1, 100);
    ASSERT_TRUE(moved);
    // A = 3000 px for a sum of 5: 100 px are 1/6 of a share.
    ASSERT_EQ(moved->size(), 4);
    EXPECT_DOUBLE_EQ((*moved)[0], 2.0);
    EXPECT_NEAR((*moved)[1], 1.0 + 1.0 / 6, 1e-12);
    EXPECT_NEAR((*moved)[2], 1.5 - 1.0 / 6, 1e-12);
    EXPECT_DOUBLE_EQ((*moved)[3], 0.5);

    // Shares out of step with the columns start again from equal ones and
    // come out in step.
    const std::optional<QList<double>> fresh = draggedSplitFlex(1810, 2, {3.0, 1.0}, 1, 60);
    ASSERT_TRUE(fresh);
    expectWidths(proportionalWidths(1810, *fresh), {600, 660, 540}, "from equal shares");
}

TEST(SplitScroll, WheelStaysWithinTheRow)
{
    const struct {
        double contentX, delta, contentWidth, viewWidth, expected;
    } cases[] = {
        {0, -120, 1125, 1000, 120},   // to the right
        {100, -120, 1125, 1000, 125}, // stops at the end
        {100, 120, 1125, 1000, 0},    // stops at the start
        {0, -120, 900, 1000, 0},      // nothing to scroll
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(scrolledSplitX(c.contentX, c.delta, c.contentWidth, c.viewWidth), c.expected)
            << c.contentX << " " << c.delta;
}

TEST(SplitScroll, RevealShowsAColumnWholeMovingLeast)
{
    // A 900 px row with one and with two split columns scrolls: columns of
    // 560 px, content 1125 and 1690 px wide.
    const SplitLayout two = computeSplitLayout(900, 1, {});
    const SplitLayout three = computeSplitLayout(900, 2, {});
    ASSERT_TRUE(two.scrolling);
    ASSERT_TRUE(three.scrolling);
    const struct {
        const char* name;
        const SplitLayout& layout;
        int column;
        double contentX, viewWidth, expected;
    } cases[] = {
        {"new second column from the start", two, 1, 0, 900, 225},
        {"main column back from the end", two, 0, 225, 900, 0},
        {"already whole: no move", three, 1, 500, 900, 500},
        {"third column", three, 2, 0, 900, 790},
        {"middle column from the end moves to its left edge", three, 1, 790, 900, 565},
        {"column wider than the view shows its left edge", three, 2, 0, 400, 1130},
        {"unknown column keeps the place in range", three, 7, 5000, 900, 790},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(revealedSplitX(c.layout, c.column, c.contentX, c.viewWidth), c.expected) << c.name;
}

WorkspaceTab stripTab(TabsNotifier& tabs, int surah)
{
    tabs.openQuran(surah, QStringLiteral("Sure %1").arg(surah));
    return tabs.get().active();
}

// The operations the split row, the tab menu and the drop zone use.
class SplitColumnsTest : public ::testing::Test {
protected:
    QuranProviders quran;
    WorkspaceProviders workspace{quran};
    SplitColumns columns{workspace};

    QStringList splitIds() const
    {
        QStringList out;
        for (const WorkspaceTab& t : workspace.splitTabsProvider.get())
            out.append(t.id);
        return out;
    }
};

TEST_F(SplitColumnsTest, ClosingTheMiddleColumnKeepsTheOthersShares)
{
    QStringList ids;
    for (int surah : {2, 3, 4}) {
        ids.append(stripTab(workspace.tabsProvider, surah).id);
        columns.add(ids.back());
    }
    ASSERT_EQ(columns.count(), 3);
    columns.setFlex({2.0, 1.0, 1.5, 1.2});
    ASSERT_EQ(workspace.splitFlexProvider.get(), (QList<double>{2.0, 1.0, 1.5, 1.2}));

    columns.remove(1);
    EXPECT_EQ(splitIds(), (QStringList{ids[0], ids[2]}));
    EXPECT_EQ(workspace.splitFlexProvider.get(), (QList<double>{2.0, 1.0, 1.2}));
    // A = 4200 for a sum of 4.2: the survivors keep their widths.
    const SplitLayout layout = computeSplitLayout(4210, columns.count(), columns.flex());
    EXPECT_FALSE(layout.scrolling);
    expectWidths(layout.widths, {2000, 1000, 1200}, "after closing the middle");
}

TEST_F(SplitColumnsTest, AFourthColumnIsRefused)
{
    QStringList ids;
    for (int surah : {2, 3, 4, 5})
        ids.append(stripTab(workspace.tabsProvider, surah).id);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(columns.canAdd());
        EXPECT_TRUE(tabMenuEntries(false, columns.count()).contains(QStringLiteral("split")));
        columns.add(ids[i]);
    }
    ASSERT_EQ(columns.count(), 3);
    columns.setFlex({1.0, 2.0, 1.0, 1.0});

    // Neither the drop zone nor the menu opens a fourth one: the menu does not
    // offer it, and an add that comes anyway changes nothing.
    EXPECT_FALSE(columns.canAdd());
    EXPECT_FALSE(tabMenuEntries(false, columns.count()).contains(QStringLiteral("split")));
    columns.add(ids[3]);
    EXPECT_EQ(splitIds(), (QStringList{ids[0], ids[1], ids[2]}));
    EXPECT_EQ(workspace.splitFlexProvider.get(), (QList<double>{1.0, 2.0, 1.0, 1.0}));
}

} // namespace
} // namespace kalimor
