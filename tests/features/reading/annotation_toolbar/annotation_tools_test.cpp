// The toolbar's rules without a window: what a sequence of taps leaves in
// force, which button shows a tool, and the controller that applies both to
// the application's tool cell.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

#include "app/features/reading/annotation_toolbar/annotation_toolbar_controller.h"
#include "app/features/reading/annotation_toolbar/annotation_tools.h"
#include "app/state/providers.h"
#include "app/theme/kalimor_colors.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

using Tool = std::optional<MarkingTool>;

// Returns a filled optional, so a table entry compares directly with the cell's value. An unknown
// kind throws in value() while the table is being built, before a case runs.
Tool tool(const char* color, const char* kind)
{
    return MarkingTool{markingColorFromName(QString::fromLatin1(color)),
                       markingKindFromName(QString::fromLatin1(kind)).value()};
}

// Gives failure messages a readable form, such as "gold/highlight", or "none" for an empty tool.
std::string describe(const Tool& t)
{
    return t ? (markingColorName(t->color) + u'/' + markingKindName(t->kind)).toStdString() : std::string("none");
}

// The controller works on a real application's cell, without QML. app_ is declared before
// controller_, so the controller is destroyed first, while the selection it was given still
// exists.
class AnnotationToolbarControllerTest : public ::testing::Test {
protected:
    // Attaching comes first because a controller without a selection ignores taps and names no
    // active slot.
    void SetUp() override { controller_.setSelection(&app_.root().selection()); }
    Cell<Tool>& cell() { return app_.providers().workspace.annotationToolProvider; }

    test::TestApp app_;
    AnnotationToolbarController controller_;
};

// Each case starts from the tool in `start` and taps the buttons in order;
// `after` is the tool in force after each tap.
struct TapCase {
    const char* what;
    Tool start;
    std::vector<const char*> taps;
    // Holds one entry per tap: after[i] is the state once taps[i] has been handled, and also the
    // starting point of the next tap.
    std::vector<Tool> after;
};

// Runs each sequence through the controller and through toolAfterTap. For "underline twice" the
// cell goes from none to gold/underline and back to none, since the second tap meets the same kind
// in the same colour.
TEST_F(AnnotationToolbarControllerTest, TapSequencesLeaveTheExpectedTool)
{
    const Tool none;
    const TapCase cases[] = {
        {"gold twice puts the pen down", none, {"gold", "gold"}, {tool("gold", "highlight"), none}},
        {"blue then emerald switches in one step",
         none,
         {"blue", "emerald"},
         {tool("blue", "highlight"), tool("emerald", "highlight")}},
        {"every pen writes its own colour",
         none,
         {"gold", "emerald", "blue", "rose"},
         {tool("gold", "highlight"), tool("emerald", "highlight"), tool("blue", "highlight"),
          tool("rose", "highlight")}},
        {"underline twice", none, {"underline", "underline"}, {tool("gold", "underline"), none}},
        {"strikethrough, note and eraser are gold",
         none,
         {"strikethrough", "note", "eraser"},
         {tool("gold", "strikethrough"), tool("gold", "note"), tool("gold", "eraser")}},
        {"the eraser twice", none, {"eraser", "eraser"}, {tool("gold", "eraser"), none}},
        {"a pen after the eraser", none, {"eraser", "rose"}, {tool("gold", "eraser"), tool("rose", "highlight")}},
        {"the gold pen is not the gold underline",
         none,
         {"underline", "gold", "underline"},
         {tool("gold", "underline"), tool("gold", "highlight"), tool("gold", "underline")}},
        {"the selection button clears any tool", tool("blue", "highlight"), {"selection"}, {none}},
        {"the selection button does not toggle", none, {"selection", "selection"}, {none, none}},
        {"selection after underline", none, {"underline", "selection"}, {tool("gold", "underline"), none}},
        // The marking menu's rose underline shows on the underline button, but
        // a tap there chooses the toolbar's gold underline rather than
        // putting the pen down: only the same kind in the same colour toggles.
        {"a menu colour switches to gold",
         tool("rose", "underline"),
         {"underline", "underline"},
         {tool("gold", "underline"), none}},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Stops before the loop below indexes `after` by the tap number, which would read past its
        // end if a row were short.
        ASSERT_EQ(c.taps.size(), c.after.size());
        // Written for each case because they all share one cell; otherwise a case would begin with
        // the tool the previous one left.
        cell().set(c.start);
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            controller_.tap(QString::fromLatin1(c.taps[i]));
            EXPECT_EQ(cell().get(), c.after[i]) << "after tap " << i + 1 << " (" << c.taps[i] << "): "
                                                << describe(cell().get());
            // The pure rule gives the same as the controller did.
            const Tool before = i == 0 ? c.start : c.after[i - 1];
            // The tool before the tap comes from the table, not the cell, so a wrong controller
            // result does not spill over into this check. In "a menu colour switches to gold" it
            // is rose/underline for the first tap and gold/underline for the second. The name is
            // dereferenced unchecked and must be a known slot.
            EXPECT_EQ(toolAfterTap(*annotationSlotFromName(QString::fromLatin1(c.taps[i])), before), c.after[i]);
        }
    }
}

// Asks the question both ways: isSlotActive for each button in turn, and activeSlot for the single
// answer. The two have to agree for each tool in the table.
TEST(AnnotationSlots, ExactlyTheButtonOfTheToolIsActive)
{
    struct Case {
        Tool tool;
        const char* active; // nullptr: no button
    };
    const Case cases[] = {
        {std::nullopt, "selection"},
        {tool("gold", "highlight"), "gold"},
        {tool("emerald", "highlight"), "emerald"},
        {tool("blue", "highlight"), "blue"},
        {tool("rose", "highlight"), "rose"},
        // Underline and strikethrough by kind, whatever the colour.
        {tool("gold", "underline"), "underline"},
        {tool("emerald", "underline"), "underline"},
        {tool("rose", "underline"), "underline"},
        {tool("blue", "strikethrough"), "strikethrough"},
        {tool("gold", "strikethrough"), "strikethrough"},
        // Note and eraser ignore their colour.
        {tool("gold", "note"), "note"},
        {tool("blue", "note"), "note"},
        {tool("gold", "eraser"), "eraser"},
        {tool("rose", "eraser"), "eraser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.tool));
        // Going through all the slots also catches a second lit button. With rose/underline the
        // underline button is expected, and the rose pen must stay dark although its colour
        // matches.
        for (const AnnotationSlotInfo& info : annotationSlots()) {
            const bool expected = c.active && annotationSlotName(info.slot) == QLatin1String(c.active);
            EXPECT_EQ(isSlotActive(info.slot, c.tool), expected) << info.name;
        }
        const std::optional<AnnotationSlot> slot = activeSlot(c.tool);
        // An empty string stands for "no button" on both sides, so a missing slot can be compared
        // like any other.
        EXPECT_EQ(slot ? annotationSlotName(*slot) : QString(), c.active ? QString::fromLatin1(c.active) : QString());
    }
}

// The order of the table matters: row i is compared with annotationSlots()[i], so moving a button
// in the row means moving it here as well.
TEST(AnnotationSlots, EveryButtonRoundTripsByNameAndHasItsTooltip)
{
    struct Case {
        const char* name;
        const char* tooltip;
    };
    const Case cases[] = {
        {"selection", "Auswahl (kein Werkzeug)"},
        {"gold", "Markieren"},
        {"emerald", "Markieren"},
        {"blue", "Markieren"},
        {"rose", "Markieren"},
        {"underline", "Unterstreichen"},
        {"strikethrough", "Durchstreichen"},
        {"note", "Notiz anheften"},
        {"eraser", "Radierer (Markierung entfernen)"},
    };
    // Has to hold before the loop, which uses one index for both lists. It also fails when a slot
    // is added without a row here.
    ASSERT_EQ(std::size(cases), annotationSlots().size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::optional<AnnotationSlot> slot = annotationSlotFromName(QString::fromLatin1(c.name));
        ASSERT_TRUE(slot);
        EXPECT_EQ(annotationSlots()[i].slot, *slot) << "the row's order";
        EXPECT_EQ(annotationSlotName(*slot), QLatin1String(c.name));
        EXPECT_EQ(annotationSlotTooltip(*slot), QString::fromUtf8(c.tooltip));
    }
    // The lookup is case-sensitive, and an empty name yields no slot rather than falling back to
    // the selection button.
    EXPECT_FALSE(annotationSlotFromName(QStringLiteral("Gold")));
    EXPECT_FALSE(annotationSlotFromName(QString()));
}

TEST_F(AnnotationToolbarControllerTest, TheActiveButtonFollowsTheCellWrittenAnywhere)
{
    EXPECT_EQ(controller_.activeSlot(), QStringLiteral("selection"));
    // The count runs on through the whole test, so the expected sizes below are totals since this
    // point, not changes per step.
    QSignalSpy changed(&controller_, &AnnotationToolbarController::activeSlotChanged);

    cell().set(tool("blue", "highlight"));
    EXPECT_EQ(controller_.activeSlot(), QStringLiteral("blue"));
    EXPECT_EQ(changed.size(), 1);

    // Another underline colour keeps the same button: no change to report.
    cell().set(tool("gold", "underline"));
    cell().set(tool("rose", "underline"));
    EXPECT_EQ(controller_.activeSlot(), QStringLiteral("underline"));
    // Three writes so far but two signals: blue to underline changes the button, gold to rose
    // underline does not.
    EXPECT_EQ(changed.size(), 2);

    cell().set(std::nullopt);
    EXPECT_EQ(controller_.activeSlot(), QStringLiteral("selection"));
    EXPECT_EQ(changed.size(), 3);
}

// Neither controller may keep a tool of its own. The second one's first tap on emerald counts as
// the toggle that clears it, because the cell already holds emerald.
TEST_F(AnnotationToolbarControllerTest, TwoToolbarsShareOneTool)
{
    AnnotationToolbarController other;
    other.setSelection(&app_.root().selection());
    controller_.tap(QStringLiteral("emerald"));
    EXPECT_EQ(other.activeSlot(), QStringLiteral("emerald"));
    other.tap(QStringLiteral("emerald"));
    EXPECT_EQ(controller_.activeSlot(), QStringLiteral("selection"));
    EXPECT_EQ(cell().get(), Tool());
}

TEST(AnnotationToolbarController, WithoutASelectionShowsNothingAndWritesNothing)
{
    test::TestApp app;
    Cell<Tool>& cell = app.providers().workspace.annotationToolProvider;
    AnnotationToolbarController controller;
    // Empty differs from "selection": the latter means an attached cell without a tool, the former
    // that there is no cell to read.
    EXPECT_EQ(controller.activeSlot(), QString());
    controller.tap(QStringLiteral("gold"));
    EXPECT_EQ(cell.get(), Tool());

    // Attached later it shows the cell; detached it stops listening.
    cell.set(tool("gold", "eraser"));
    controller.setSelection(&app.root().selection());
    // The eraser was set before attaching, so the controller has to read the current value on
    // attach and not wait for the next write.
    EXPECT_EQ(controller.activeSlot(), QStringLiteral("eraser"));
    controller.setSelection(nullptr);
    EXPECT_EQ(controller.activeSlot(), QString());
    // Created after detaching, so a signal sent by the detaching itself would not be counted; what
    // is tested is the write that follows.
    QSignalSpy changed(&controller, &AnnotationToolbarController::activeSlotChanged);
    cell.set(tool("blue", "highlight"));
    EXPECT_EQ(changed.size(), 0);
}

// An unknown name must not act like the selection button: the blue pen stays in force, and the
// tooltip is empty.
TEST_F(AnnotationToolbarControllerTest, AnUnknownButtonIsIgnored)
{
    cell().set(tool("blue", "highlight"));
    controller_.tap(QStringLiteral("purple"));
    EXPECT_EQ(cell().get(), tool("blue", "highlight"));
    EXPECT_EQ(controller_.tooltip(QStringLiteral("purple")), QString());
}

TEST(AnnotationToolbarTints, TheActiveSquareIsGoldAndTheRestFadesTheSameGold)
{
    AnnotationToolbarController controller;
    for (const Brightness b : {Brightness::light, Brightness::dark}) {
        const QColor gold = KalimorColors::gold(b);
        SCOPED_TRACE(gold.name().toStdString());
        struct Case {
            QColor color;
            // Opacity from 0 to 1. It is compared within 1/255, one step of an 8-bit channel,
            // because a colour may store it rounded.
            double alpha;
        };
        const Case cases[] = {
            {controller.slotFill(gold, true), 0.18},
            {controller.slotBorder(gold, true), 0.55},
            {controller.slotFill(gold, false), 0.0},
            {controller.slotBorder(gold, false), 0.0},
        };
        for (const Case& c : cases) {
            // This also holds for the inactive tints, which are invisible but still gold; that
            // keeps a fade between the two states on one hue.
            EXPECT_EQ(c.color.rgb(), gold.rgb()) << "the gold's own channels";
            EXPECT_NEAR(c.color.alphaF(), c.alpha, 1.0 / 255);
        }
        // A translucent gold gets these opacities, not a fraction of its own.
        QColor faint = gold;
        // With a gold at half opacity the border must still come out at 0.55; multiplying the two
        // would give 0.275.
        faint.setAlphaF(0.5);
        EXPECT_NEAR(controller.slotBorder(faint, true).alphaF(), 0.55, 1.0 / 255);
    }
}

TEST(AnnotationToolbarTints, PensShowTheirMarkingColourForTheBrightness)
{
    AnnotationToolbarController controller;
    for (const char* pen : {"gold", "emerald", "blue", "rose"}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(std::string(pen) + (dark ? " dark" : " light"));
            const QColor dot = controller.penColor(QString::fromLatin1(pen), dark);
            // The expected colour comes from the same palette that colours the markings, so a
            // palette change moves both sides. The dot takes its channels but has its own opacity
            // of 0.9.
            const QColor marking =
                KalimorColors::annotation(QString::fromLatin1(pen), dark ? Brightness::dark : Brightness::light);
            EXPECT_EQ(dot.rgb(), marking.rgb());
            EXPECT_NEAR(dot.alphaF(), 0.9, 1.0 / 255);
        }
    }
    // The emerald differs between the brightnesses, so the dot follows them.
    EXPECT_NE(controller.penColor(QStringLiteral("emerald"), false).rgb(),
              controller.penColor(QStringLiteral("emerald"), true).rgb());
    // Names that are not pens, known slot or not, must give a fully transparent colour. A default
    // QColor would not do, as its alpha is 255.
    for (const char* other : {"underline", "selection", "eraser", "nothing"})
        EXPECT_EQ(controller.penColor(QString::fromLatin1(other), false).alpha(), 0) << other;
}

} // namespace
} // namespace kalimor
