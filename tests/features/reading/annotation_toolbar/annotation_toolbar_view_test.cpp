// The toolbar's view under real mouse clicks, its colour animation, and the
// toolbar rendered in the light and the dark theme.
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/features/reading/annotation_toolbar/annotation_toolbar_controller.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"
#include "tests/ui/reading/themed_render.h"

namespace kalimor {
namespace {

using Tool = std::optional<MarkingTool>;

// Makes the value the tool cell holds from two names. value() throws when the kind name is
// unknown, so a misspelt kind ends the test instead of passing as "no tool".
Tool tool(const char* color, const char* kind)
{
    return MarkingTool{markingColorFromName(QString::fromLatin1(color)),
                       markingKindFromName(QString::fromLatin1(kind)).value()};
}

// No property ties the two toolbars together here, so when one shows the other's tool it has come
// through the shared cell. The object names are what button() searches for.
const char* const kToolbars = R"(
import QtQuick
import Kalimor
import Kalimor.Reading
Column {
    spacing: 10
    AnnotationToolbar { objectName: "first" }
    AnnotationToolbar { objectName: "second" }
})";

// One application and engine serve the whole suite, while each test gets its own window and
// toolbars. What a test leaves in the tool cell therefore outlives it, and SetUp has to clear it.
class AnnotationToolbarView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { render_ = new test::ThemedRender(); }
    static void TearDownTestSuite()
    {
        delete render_;
        render_ = nullptr;
    }

    void SetUp() override
    {
        // Cleared before the toolbars exist, so they start on the selection button instead of
        // fading out of the previous test's tool.
        cell().set(std::nullopt);
        QQmlComponent component(&render_->engine());
        component.setData(kToolbars, QUrl(QStringLiteral("qrc:/test/Toolbars.qml")));
        object_.reset(component.create());
        root_ = qobject_cast<QQuickItem*>(object_.get());
        // A QML error makes create() return null, and the cast passes that null on, so this is
        // where a broken snippet stops with the engine's message.
        ASSERT_TRUE(root_) << component.errorString().toStdString();
        window_.resize(400, 120);
        // This sets the visual parent alone; object_ still owns the toolbars. window_ is declared
        // after object_ and so is destroyed first, which merely detaches them.
        root_->setParentItem(window_.contentItem());
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        settle();
    }

    static Cell<Tool>& cell() { return render_->app().providers().workspace.annotationToolProvider; }

    // Searches inside the named toolbar first, because both toolbars hold buttons with the same
    // slot names. Gives null when either name is missing.
    QQuickItem* button(const char* toolbar, const char* slot) const
    {
        auto* bar = root_->findChild<QQuickItem*>(QString::fromLatin1(toolbar));
        return bar ? bar->findChild<QQuickItem*>(QString::fromLatin1(slot)) : nullptr;
    }
    // Needs a non-null button. Without a background it returns an invalid colour, whose alpha is
    // 255, so a check for a transparent square fails rather than passing by accident.
    QColor backgroundOf(QQuickItem* button) const
    {
        auto* background = button->property("background").value<QQuickItem*>();
        return background ? background->property("color").value<QColor>() : QColor();
    }
    bool settle()
    {
        // The spy is connected before the update is requested so that the frame cannot slip by
        // unseen. The result is false if no frame is swapped within two seconds.
        QSignalSpy swapped(&window_, &QQuickWindow::frameSwapped);
        window_.requestUpdate();
        return swapped.wait(2000);
    }
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next
    // check. For a 26 by 26 button the click lands at its local point (13, 13).
    void click(const char* toolbar, const char* slot)
    {
        QQuickItem* b = button(toolbar, slot);
        ASSERT_TRUE(b) << toolbar << "/" << slot;
        const QPoint centre = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
        QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, centre);
    }

    static inline test::ThemedRender* render_ = nullptr;
    std::unique_ptr<QObject> object_;
    QQuickItem* root_ = nullptr;
    QQuickWindow window_;
};

TEST_F(AnnotationToolbarView, ClicksChooseAndPutDownTheToolInEveryToolbar)
{
    for (const char* slot : {"selection", "gold", "emerald", "blue", "rose", "underline", "strikethrough", "note",
                             "eraser"}) {
        QQuickItem* b = button("first", slot);
        ASSERT_TRUE(b) << slot;
        EXPECT_EQ(b->width(), 26) << slot;
        EXPECT_EQ(b->height(), 26) << slot;
    }
    EXPECT_TRUE(button("first", "selection")->property("active").toBool());

    click("first", "gold");
    EXPECT_EQ(cell().get(), tool("gold", "highlight"));
    EXPECT_TRUE(button("second", "gold")->property("active").toBool()) << "the other toolbar shows it too";
    EXPECT_FALSE(button("second", "selection")->property("active").toBool());
    // The second toolbar never saw the first click, yet its gold button puts the pen down: the
    // toggle is judged by the tool in force, not by which toolbar set it.
    click("second", "gold");
    EXPECT_EQ(cell().get(), Tool());

    click("first", "blue");
    click("second", "emerald");
    EXPECT_EQ(cell().get(), tool("emerald", "highlight"));
    // All the names but emerald: switching from blue must also put out the button that was lit
    // before.
    for (const char* other : {"gold", "blue", "rose", "underline", "strikethrough", "note", "eraser", "selection"})
        EXPECT_FALSE(button("first", other)->property("active").toBool()) << other;

    click("first", "eraser");
    EXPECT_EQ(cell().get(), tool("gold", "eraser"));
    click("first", "selection");
    EXPECT_EQ(cell().get(), Tool());
}

TEST_F(AnnotationToolbarView, HoveringAButtonShowsItsTooltip)
{
    struct Case {
        const char* slot;
        const char* tooltip;
    };
    const Case cases[] = {{"selection", "Auswahl (kein Werkzeug)"}, {"rose", "Markieren"},
                          {"strikethrough", "Durchstreichen"}, {"eraser", "Radierer (Markierung entfernen)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        QQuickItem* b = button("first", c.slot);
        ASSERT_TRUE(b);
        QObject* tip = nullptr;
        for (QObject* child : b->findChildren<QObject*>()) {
            // Matched by class name because the C++ class of the tooltip is private to Qt. The
            // text is checked before the hover, so a wrong text and a tooltip that does not open
            // fail separately.
            if (child->inherits("QQuickToolTip"))
                tip = child;
        }
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->property("text").toString(), QString::fromUtf8(c.tooltip));
        QTest::mouseMove(&window_, b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint());
        EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("visible").toBool(); }, 3000));
    }
}

TEST_F(AnnotationToolbarView, TheSquareFadesToGoldOverAShortAnimation)
{
    const QColor gold = render_->app().theme().kalimorGold();
    // The tint methods need no selection, so a bare controller can supply the colour that the
    // animation must end on.
    AnnotationToolbarController tints;
    const QColor target = tints.slotFill(gold, true);
    QQuickItem* underline = button("first", "underline");
    ASSERT_TRUE(underline);
    ASSERT_EQ(backgroundOf(underline).alpha(), 0);

    QElapsedTimer clock;
    clock.start();
    cell().set(tool("rose", "underline"));
    // Read before the event loop runs again, so an animated square cannot have reached its final
    // colour yet.
    EXPECT_NE(backgroundOf(underline), target) << "not at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return backgroundOf(underline) == target; }, 1000));
    const qint64 took = clock.elapsed();
    // The lower bound catches a jump to the colour, the upper one a fade that drags. The range is
    // wide because polling and frame timing add to the measured time.
    EXPECT_GE(took, 90);
    EXPECT_LT(took, 600);

    // Back out: the gold fades, it does not pass through another colour.
    cell().set(std::nullopt);
    QTest::qWait(50);
    const QColor midway = backgroundOf(underline);
    // rgb() leaves the opacity out, so this compares the colour channels alone. A fade towards
    // transparent black would darken them on the way.
    EXPECT_EQ(midway.rgb(), gold.rgb());
    EXPECT_GT(midway.alpha(), 0);
    EXPECT_LT(midway.alpha(), target.alpha());
    EXPECT_TRUE(QTest::qWaitFor([&] { return backgroundOf(underline).alpha() == 0; }, 1000));
}

TEST(AnnotationToolbarRender, EveryToolWithOneActiveInBothThemes)
{
    test::ThemedRender render;
    // The emerald pen active: its square tinted gold, its dot and the others'
    // in their own colours.
    render.app().providers().workspace.annotationToolProvider.set(tool("emerald", "highlight"));
    for (const AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        SCOPED_TRACE(appThemeName(theme).toStdString());
        QString error;
        const QImage image = render.render(QStringLiteral("annotation_toolbar"), QStringLiteral("toolbar"),
                                           QStringLiteral("AnnotationToolbar { x: 12; y: 12 }"), QSize(300, 56),
                                           theme, &error);
        ASSERT_FALSE(image.isNull()) << error.toStdString();
        // Every pen's dot lies at the centre of its button, in its colour.
        AnnotationToolbarController tints;
        const bool dark = theme == AppTheme::dark;
        for (const char* pen : {"gold", "blue", "rose"}) {
            const QColor expected = tints.penColor(QString::fromLatin1(pen), dark);
            bool found = false;
            for (int x = 0; x < image.width() && !found; ++x) {
                // Row 28 runs through the button centres: 12 is the toolbar's y and 13 half a
                // button's height. The scan tries each x until one pixel matches, and the
                // tolerance of 40 per channel leaves room for the dot blending with what lies
                // behind it.
                const QColor seen = image.pixelColor(x, 12 + 3 + 13);
                found = qAbs(seen.red() - expected.red()) < 40 && qAbs(seen.green() - expected.green()) < 40
                        && qAbs(seen.blue() - expected.blue()) < 40;
            }
            EXPECT_TRUE(found) << pen;
        }
    }
    // An icon tool active: its icon drawn in the gold.
    render.app().providers().workspace.annotationToolProvider.set(tool("rose", "underline"));
    for (const AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        QString error;
        const QImage image = render.render(QStringLiteral("annotation_toolbar"), QStringLiteral("toolbar-underline"),
                                           QStringLiteral("AnnotationToolbar { x: 12; y: 12 }"), QSize(300, 56),
                                           theme, &error);
        EXPECT_FALSE(image.isNull()) << error.toStdString();
    }
}

} // namespace
} // namespace kalimor
