// The reader's zoom: the wheel steps and their bounds, the point kept under
// the pointer, the reset, and the modifier that must never stay stuck; then
// the same through real events on a ZoomableReader around a scrolling child.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "app/ui/reading/zoom_state.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

const QPoint kIn(0, 120);   // the wheel turned away from the user: toward the start
const QPoint kOut(0, -120); // toward the user
const int kCtrl = Qt::ControlModifier;

// Drives wheel() with the pointer held still and counts the notifications: a step that leaves the
// scale as it is must be taken but send none.
TEST(ZoomState, StepsByTheFactorWithinItsBounds)
{
    struct Case {
        const char* name;
        QPoint delta;
        int steps;
        double scale;
        double tolerance;
        int changes; // scale notifications
    };
    // 1.12^12 is 3.896; the 13th step would give 4.363 and is cut to 4.0, which is still a change.
    // Steps 14 to 20 then change nothing, hence 13 notifications for 20 steps.
    const Case cases[] = {
        {"13 steps out stay at normal size", kOut, 13, 1.0, 0, 0},
        {"12 steps in reach 1.12^12", kIn, 12, 3.896, 1e-3, 12},
        {"the 13th step in stops at the bound", kIn, 13, 4.0, 0, 13},
        {"further steps in change nothing", kIn, 20, 4.0, 0, 13},
        {"a horizontal turn zooms out", QPoint(120, 0), 3, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoomState zoom;
        QSignalSpy scaleChanges(&zoom, &ZoomState::scaleChanged);
        // wheel() must return true at the bounds too; a step given back there would scroll the
        // content while the user zooms.
        for (int i = 0; i < c.steps; ++i)
            EXPECT_TRUE(zoom.wheel(QPointF(200, 150), c.delta, kCtrl)) << "held: the reader takes every step";
        // A bound is met exactly; a power of 1.12 is rounded and needs a tolerance.
        if (c.tolerance == 0)
            EXPECT_EQ(zoom.scale(), c.scale);
        else
            EXPECT_NEAR(zoom.scale(), c.scale, c.tolerance);
        EXPECT_EQ(scaleChanges.size(), c.changes);
    }
}

// A content point c is drawn at offset + scale * c; the division below turns that round. The state
// carries over from one pointer to the next. After the first step at the corner, the pointer at x
// = 400 is over content point 400 / 1.12 = 357.14; at the new scale of 1.2544 the offset must
// become 400 - 448 = -48 to keep it there.
TEST(ZoomState, KeepsTheContentPointUnderThePointer)
{
    const QPointF pointers[] = {{0, 0}, {400, 300}, {120, 510}, {790, 20}, {400, 300}};
    ZoomState zoom;
    for (const QPointF& p : pointers) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        const QPointF before = (p - zoom.offset()) / zoom.scale();
        zoom.wheel(p, kIn, kCtrl);
        const QPointF after = (p - zoom.offset()) / zoom.scale();
        EXPECT_NEAR(after.x(), before.x(), 1e-9);
        EXPECT_NEAR(after.y(), before.y(), 1e-9);
    }
    // At the top-left corner the content does not move.
    ZoomState corner;
    corner.wheel(QPointF(0, 0), kIn, kCtrl);
    EXPECT_EQ(corner.offset(), QPointF(0, 0));
    EXPECT_GT(corner.scale(), 1.0);
}

// Rounding in the steps and offsets gathered at other pointers would leave small remainders, so
// the way back must end at a scale of exactly 1 and an offset of exactly 0. Depth 13 starts back
// from the upper bound, where the last step in was cut short.
TEST(ZoomState, ReturnsToExactlyNormalSizeAndOriginFromAnyDepth)
{
    for (int depth = 1; depth <= 13; ++depth) {
        SCOPED_TRACE(depth);
        ZoomState zoom;
        for (int i = 0; i < depth; ++i)
            zoom.wheel(QPointF(37 * i, 600 - 29 * i), kIn, kCtrl);
        // Out again with the pointer somewhere else at every step.
        for (int i = 0; i < depth && zoom.zoomed(); ++i)
            zoom.wheel(QPointF(700 - 41 * i, 13 * i), kOut, kCtrl);
        EXPECT_EQ(zoom.scale(), 1.0);
        // Taken apart because QPointF's own comparison allows a small difference.
        EXPECT_EQ(zoom.offset().x(), 0.0);
        EXPECT_EQ(zoom.offset().y(), 0.0);
        EXPECT_FALSE(zoom.zoomed());
    }
}

// reset() is silent at normal size, and otherwise sends one notification for each property,
// however many steps led there.
TEST(ZoomState, ResetsOnlyWhenZoomed)
{
    ZoomState zoom;
    QSignalSpy scaleChanges(&zoom, &ZoomState::scaleChanged);
    QSignalSpy offsetChanges(&zoom, &ZoomState::offsetChanged);
    zoom.reset();
    EXPECT_EQ(scaleChanges.size(), 0);
    EXPECT_EQ(offsetChanges.size(), 0);

    zoom.wheel(QPointF(300, 200), kIn, kCtrl);
    zoom.wheel(QPointF(300, 200), kIn, kCtrl);
    ASSERT_TRUE(zoom.zoomed());
    // Drops the notifications of the two steps in, so that the counts below belong to reset().
    scaleChanges.clear();
    offsetChanges.clear();
    zoom.reset();
    EXPECT_EQ(zoom.scale(), 1.0);
    EXPECT_EQ(zoom.offset(), QPointF());
    EXPECT_FALSE(zoom.zoomed());
    EXPECT_EQ(scaleChanges.size(), 1);
    EXPECT_EQ(offsetChanges.size(), 1);
}

// Ctrl counts even beside Shift. One answer covers the whole row: wheel() takes the event, the
// scale changes, the modifier counts as held and a press is kept from the content.
TEST(ZoomState, ZoomsOnlyWithCmdOrCtrlInTheEventItself)
{
    struct Case {
        const char* name;
        int modifiers;
        bool zooms;
    };
    const Case cases[] = {
        {"none", Qt::NoModifier, false},
        {"Ctrl", Qt::ControlModifier, true},
        {"Meta", Qt::MetaModifier, true},
        {"Shift", Qt::ShiftModifier, false},
        {"Alt", Qt::AltModifier, false},
        {"Ctrl and Shift", Qt::ControlModifier | Qt::ShiftModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoomState zoom;
        EXPECT_EQ(zoom.wheel(QPointF(10, 10), kIn, c.modifiers), c.zooms);
        EXPECT_EQ(zoom.zoomed(), c.zooms);
        EXPECT_EQ(zoom.modifierHeld(), c.zooms);
        EXPECT_EQ(zoom.takesPress(c.modifiers), c.zooms);
    }
}

// A Ctrl released while another window had the focus sends us no key event:
// the next event without the modifier, or the loss of focus, frees the content.
TEST(ZoomState, NeverKeepsAReleasedModifier)
{
    struct Case {
        const char* name;
        std::function<void(ZoomState&)> release;
    };
    // The first two also check the answer given to the event. The application row gets no state to
    // call, so ZoomState has to listen to the application's signal itself; emitting it here needs
    // no real change of focus.
    const Case cases[] = {
        {"a wheel event without it scrolls",
         [](ZoomState& z) { EXPECT_FALSE(z.wheel(QPointF(5, 5), kOut, Qt::NoModifier)); }},
        {"a press without it reaches the content", [](ZoomState& z) { EXPECT_FALSE(z.takesPress(Qt::NoModifier)); }},
        {"a pointer move without it", [](ZoomState& z) { z.pointerMoved(Qt::NoModifier); }},
        {"the application loses the focus",
         [](ZoomState&) { Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive); }},
        {"the window is deactivated", [](ZoomState& z) { z.setWindowActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoomState zoom;
        // Sets the held modifier that the row must then free.
        ASSERT_TRUE(zoom.wheel(QPointF(5, 5), kIn, kCtrl));
        const double zoomed = zoom.scale();
        c.release(zoom);
        EXPECT_FALSE(zoom.modifierHeld());
        EXPECT_EQ(zoom.scale(), zoomed) << "freeing the content keeps the zoom";
    }
}

// The view: a ZoomableReader around a long Flickable whose MouseArea counts
// what reaches it.
class ZoomableReaderView : public ::testing::Test {
protected:
    // Loads the reader, looks up its parts by objectName and waits for an active window. A fatal
    // failure here keeps the test body from running, so the tests use the pointers without checks.
    void SetUp() override
    {
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine_);
        component.setData(R"(
import QtQuick
import Kalimor
ZoomableReader {
    width: 400; height: 300
    Flickable {
        objectName: "flick"
        anchors.fill: parent
        contentHeight: 3000
        boundsBehavior: Flickable.StopAtBounds
        MouseArea {
            objectName: "target"
            property int clicks: 0
            property int doubleClicks: 0
            property point last
            width: 400; height: 3000
            onClicked: mouse => { clicks++; last = Qt.point(mouse.x, mouse.y) }
            onDoubleClicked: doubleClicks++
        }
    }
})",
                          QUrl(QStringLiteral("qrc:/test/ZoomableReaderView.qml")));
        object_.reset(component.create());
        ASSERT_TRUE(object_) << component.errorString().toStdString();
        reader_ = qobject_cast<QQuickItem*>(object_.get());
        zoom_ = reader_->property("zoom").value<ZoomState*>();
        flick_ = reader_->findChild<QQuickItem*>(QStringLiteral("flick"));
        target_ = reader_->findChild<QQuickItem*>(QStringLiteral("target"));
        ASSERT_TRUE(zoom_ && flick_ && target_);
        window_.resize(400, 300);
        reader_->setParentItem(window_.contentItem());
        window_.show();
        window_.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // Sends the event straight to the window, with an angle and no pixel delta. It is delivered
    // before the call returns, so the scale can be read at once; the Flickable's scrolling takes
    // time and is waited for.
    void wheel(QPoint at, QPoint delta, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event(at, window_.mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QGuiApplication::sendEvent(&window_, &event);
    }
    qreal contentY() const { return flick_->property("contentY").toReal(); }
    int clicks() const { return target_->property("clicks").toInt(); }

    // The order matters: members are destroyed from the bottom up, so the QML objects go before
    // the window and the engine, and the app goes last.
    test::TestApp app_;
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QObject> object_;
    QQuickItem* reader_ = nullptr;
    ZoomState* zoom_ = nullptr;
    QQuickItem* flick_ = nullptr;
    QQuickItem* target_ = nullptr;
};

// The step out comes first as the one that could scroll: the content is at its top, where a turn
// toward the start moves nothing. The scale stays at 1.0 for it, so the step in gives 1.12.
TEST_F(ZoomableReaderView, TheWheelScrollsWithoutTheModifierAndZoomsWithIt)
{
    wheel(QPoint(200, 150), kOut, Qt::ControlModifier);
    wheel(QPoint(200, 150), kIn, Qt::ControlModifier);
    EXPECT_NEAR(zoom_->scale(), 1.12, 1e-12);
    QTest::qWait(100);
    EXPECT_EQ(contentY(), 0) << "a zoom step does not scroll";

    // Right after a Ctrl step, a plain wheel event scrolls again.
    wheel(QPoint(200, 150), kOut, Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return contentY() > 0; }, 1000));
    EXPECT_NEAR(zoom_->scale(), 1.12, 1e-12);
    EXPECT_FALSE(zoom_->modifierHeld());
}

// A press with the modifier is kept by the reader. The last click, without it, reaches the content
// and leaves no modifier held.
TEST_F(ZoomableReaderView, ClicksReachTheContentOnlyWithoutTheModifier)
{
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 100));
    EXPECT_EQ(clicks(), 0);
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::MetaModifier, QPoint(100, 100));
    EXPECT_EQ(clicks(), 0);
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(zoom_->modifierHeld());
}

TEST_F(ZoomableReaderView, HitTestingFollowsTheZoom)
{
    // One step in at the top-left corner: content point c is drawn at 1.12 c.
    wheel(QPoint(0, 0), kIn, Qt::ControlModifier);
    ASSERT_NEAR(zoom_->scale(), 1.12, 1e-12);
    // 224 / 1.12 = 200 and 112 / 1.12 = 100, the point the child must be told.
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, QPoint(224, 112));
    ASSERT_EQ(clicks(), 1);
    const QPointF last = target_->property("last").toPointF();
    EXPECT_NEAR(last.x(), 200, 1);
    EXPECT_NEAR(last.y(), 100, 1);
    EXPECT_EQ(target_->width(), 400) << "the child keeps the reader's size";
}

TEST_F(ZoomableReaderView, ADoubleClickResetsOnlyWhileZoomed)
{
    QTest::mouseDClick(&window_, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_EQ(target_->property("doubleClicks").toInt(), 1) << "at normal size the content has it";
    EXPECT_EQ(zoom_->scale(), 1.0);

    wheel(QPoint(150, 150), kIn, Qt::ControlModifier);
    wheel(QPoint(150, 150), kIn, Qt::ControlModifier);
    ASSERT_TRUE(zoom_->zoomed());
    // Outlasts the double-click interval, so the next press starts a new double click and is not
    // joined to the one above.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseDClick(&window_, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_EQ(zoom_->scale(), 1.0);
    EXPECT_EQ(zoom_->offset(), QPointF());
}

// The same release as the last row of NeverKeepsAReleasedModifier, but here a real change of the
// active window has to bring it about, not a direct call.
TEST_F(ZoomableReaderView, LeavingTheWindowFreesTheContent)
{
    wheel(QPoint(200, 150), kIn, Qt::ControlModifier);
    ASSERT_TRUE(zoom_->modifierHeld());
    // Another window takes the focus; the Ctrl release would go there.
    QQuickWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(zoom_->modifierHeld());
}

} // namespace
} // namespace kalimor
