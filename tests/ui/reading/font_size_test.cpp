// The font-size control's steps, label and limits, written through the
// font scale cell of the test root.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/state/providers.h"
#include "app/ui/reading/font_size_controller.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// Checks the font-size control through the cell that holds the scale: tests press the control's
// steps or write the cell directly, then compare the cell, the label and the change signal. The
// fixture attaches the control to the test root's screen context before each test. The rounding
// and label functions are tested without an app, and the last test builds its own app to begin
// with an unattached control.
class FontSizeControllerTest : public ::testing::Test {
protected:
    void SetUp() override { control_.setContext(&app_.root().screenContext()); }
    Cell<double>& cell() { return app_.providers().quran.fontScaleProvider; }

    // Declared before the control, so it is destroyed after it and the cell outlives its listener.
    test::TestApp app_;
    FontSizeController control_;
};

TEST(FontSizeControlScale, HoldsToTheRangeAndRoundsToTwoDecimals)
{
    struct Case {
        double in;
        double out;
    };
    // Results are held to 0.8 to 1.6, so 2.0 - 0.1 = 1.9 gives 1.6. The double nearest 1.005 lies
    // slightly below it, which is why it rounds down to 1.0 while 1.006 gives 1.01.
    const Case cases[] = {
        {1.0 + 0.1, 1.1}, {1.2 + 0.1, 1.3}, {0.7, 0.8}, {2.0 - 0.1, 1.6}, {1.6 + 0.1, 1.6},
        {1.004, 1.0},     {1.005, 1.0},     {1.006, 1.01}, {0.0, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(fontSizeControlScale(c.in), c.out);
    }
}

TEST(FontScaleLabel, RoundsToAWholePercentWithoutABlank)
{
    struct Case {
        double scale;
        const char* label;
    };
    // The label is not held to the control's range: 2.0 reads 200%.
    const Case cases[] = {{1.0, "100%"}, {1.05, "105%"}, {0.8, "80%"}, {2.0, "200%"}, {1.3, "130%"}, {1.234, "123%"},
                          {1.236, "124%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(fontScaleLabel(c.scale), QString::fromUtf8(c.label));
    }
}

TEST_F(FontSizeControllerTest, ThreeStepsUpFromNormalGiveExactly130Percent)
{
    QSignalSpy changed(&control_, &FontSizeController::scaleChanged);
    for (int i = 0; i < 3; ++i)
        control_.larger();
    // The comparison is exact. Adding 0.1 three times to 1.0 in doubles gives 1.3000000000000003,
    // so this passes only if the steps are rounded.
    EXPECT_EQ(cell().get(), 1.3);
    EXPECT_EQ(control_.label(), QStringLiteral("130%"));
    EXPECT_EQ(changed.size(), 3);
    for (int i = 0; i < 3; ++i)
        control_.smaller();
    EXPECT_EQ(cell().get(), 1.0);
}

TEST_F(FontSizeControllerTest, TheButtonsFollowTheScaleSetAnywhere)
{
    struct Case {
        double scale;
        bool canShrink;
        bool canGrow;
        double afterSmaller;
        double afterLarger;
    };
    // Steps are relative to the current scale, not snapped to tenths: 1.05 goes to 0.95 or 1.15.
    // From 2.0, smaller lands on the upper limit 1.6, while larger leaves 2.0 alone instead of
    // pulling it down.
    const Case cases[] = {
        {1.0, true, true, 0.9, 1.1},
        {0.8, false, true, 0.8, 0.9},
        {1.6, true, false, 1.5, 1.6},
        // Written elsewhere, beyond the control's range.
        {2.0, true, false, 1.6, 2.0},
        {1.05, true, true, 0.95, 1.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        cell().set(c.scale);
        EXPECT_EQ(control_.scale(), c.scale);
        EXPECT_EQ(control_.canShrink(), c.canShrink);
        EXPECT_EQ(control_.canGrow(), c.canGrow);
        control_.smaller();
        EXPECT_EQ(cell().get(), c.afterSmaller);
        // The smaller step may have changed the cell, so the start value is written again before
        // the larger step.
        cell().set(c.scale);
        control_.larger();
        EXPECT_EQ(cell().get(), c.afterLarger);
    }
}

TEST_F(FontSizeControllerTest, ThePercentageResetsToNormalSize)
{
    for (const double scale : {1.05, 0.8, 2.0, 1.0}) {
        SCOPED_TRACE(scale);
        cell().set(scale);
        control_.resetScale();
        EXPECT_EQ(cell().get(), 1.0);
        EXPECT_EQ(control_.label(), QStringLiteral("100%"));
    }
}

TEST(FontSizeController, WithoutAContextShowsNormalSizeAndWritesNothing)
{
    test::TestApp app;
    FontSizeController control;
    EXPECT_EQ(control.label(), QStringLiteral("100%"));
    control.larger();
    control.setScale(1.4);
    EXPECT_EQ(app.providers().quran.fontScaleProvider.get(), 1.0);

    // Attached later it shows the cell; detached it stops listening.
    app.providers().quran.fontScaleProvider.set(1.2);
    QSignalSpy changed(&control, &FontSizeController::scaleChanged);
    control.setContext(&app.root().screenContext());
    EXPECT_EQ(control.label(), QStringLiteral("120%"));
    control.setContext(nullptr);
    // Drops signals from attaching and detaching, so the count below covers just the write made
    // after the control was detached.
    changed.clear();
    app.providers().quran.fontScaleProvider.set(1.4);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(control.label(), QStringLiteral("100%"));
}

} // namespace
} // namespace kalimor
