// The reading aids' views under real pointer and key events: the press
// effect, the search field's signals, the font-size control's buttons; and
// each view rendered in the light and the dark theme.
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/state/providers.h"
#include "tests/support/render.h"
#include "tests/ui/reading/themed_render.h"

namespace kalimor {
namespace {

// One view made from QML text, shown in its own active offscreen window.
class LiveView {
public:
    // Puts the common imports before the given text, so callers pass just an item. When the root
    // is no visual item, the constructor returns before showing the window; ok() is then false,
    // and a test must check it before it uses root() or child().
    LiveView(QQmlEngine& engine, const char* qml, QSize size)
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport Kalimor\nimport Kalimor.Reading\nimport Kalimor.Quran\nimport Kalimor.Study\nimport Kalimor.Library\nimport Kalimor.Shell\nimport Kalimor.Account\n") + qml, QUrl(QStringLiteral("qrc:/test/LiveView.qml")));
        object_.reset(component.create());
        // Read after create(), so that it holds errors met while creating the object as well as
        // those in the text.
        error_ = component.errorString();
        item_ = qobject_cast<QQuickItem*>(object_.get());
        if (!item_)
            return;
        window_.resize(size);
        item_->setParentItem(window_.contentItem());
        window_.show();
        window_.requestActivate();
        // Key events go to the focus item of an active window, so a window that does not become
        // active makes ok() false.
        shown_ = QTest::qWaitForWindowActive(&window_);
    }

    bool ok() const { return item_ && shown_; }
    QString error() const { return error_; }
    QQuickItem* root() const { return item_; }
    QQuickWindow& window() { return window_; }
    QQuickItem* child(const char* name) const { return item_->findChild<QQuickItem*>(QString::fromLatin1(name)); }
    // Maps through the scales of the item and its parents, so the point is the centre as drawn, in
    // the window coordinates that mouse events take.
    QPoint centreOf(const QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // Waits for the next frame, by which layouts have placed their items.
    bool settle()
    {
        // The spy listens before the update is asked for, so the swap cannot be missed.
        QSignalSpy swapped(&window_, &QQuickWindow::frameSwapped);
        window_.requestUpdate();
        return swapped.wait(2000);
    }
    void click(const char* name)
    {
        // An item that has just become visible gets its place with the next frame; without the
        // wait the click could land where it was before.
        settle();
        QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, centreOf(child(name)));
    }

private:
    // Destruction runs from the bottom up: the window goes first and lets go of the item, which it
    // does not own, then object_ deletes it.
    std::unique_ptr<QObject> object_;
    QQuickItem* item_ = nullptr;
    QQuickWindow window_;
    QString error_;
    bool shown_ = false;
};

// The suite shares one app and one engine, built before its first test. State in the app therefore
// outlives a test.
class ReadingViews : public ::testing::Test {
protected:
    static void SetUpTestSuite() { render_ = new test::ThemedRender(); }
    static void TearDownTestSuite()
    {
        delete render_;
        render_ = nullptr;
    }
    // Puts the shared scale back, even after a failed assertion, so the next test starts at 1.0.
    void TearDown() override { render_->app().providers().quran.fontScaleProvider.set(1.0); }
    static QQmlEngine& engine() { return render_->engine(); }
    static Cell<double>& fontScale() { return render_->app().providers().quran.fontScaleProvider; }

    static inline test::ThemedRender* render_ = nullptr;
};

const char* const kPressableCard = R"(
PressableScale {
    property int taps: 0
    onTapped: taps++
    Rectangle { objectName: "card"; width: 200; height: 100; color: "steelblue" }
})";

// item->width() ignores scaling; the mapped rectangle includes it. A 200 wide card at a scale of
// 0.97 gives 194.
qreal drawnWidth(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).width();
}

// pressed is set with the press itself, while the shrinking takes time and is waited for. The tap
// count must stay 0 until the release.
TEST_F(ReadingViews, APressedCardShrinksAndATapIsReportedOnRelease)
{
    LiveView view(engine(), kPressableCard, QSize(300, 200));
    ASSERT_TRUE(view.ok()) << view.error().toStdString();
    QQuickItem* card = view.child("card");
    EXPECT_EQ(view.root()->width(), 200) << "the card gives its size";
    const QPoint centre = view.centreOf(card);

    QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(view.root()->property("pressed").toBool());
    // 110 ms to the pressed size, the centre kept.
    EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(drawnWidth(card) - 194) < 0.01; }, 1000));
    EXPECT_EQ(view.centreOf(card), centre);
    EXPECT_EQ(view.root()->property("taps").toInt(), 0);

    QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(view.root()->property("taps").toInt(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnWidth(card) == 200; }, 1000));

    // Held for two seconds, far past the long-press time: still a tap.
    QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, centre);
    // QTest waits the 2000 ms with the event loop running, so a long-press timer would have time
    // to fire.
    QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, centre, 2000);
    EXPECT_EQ(view.root()->property("taps").toInt(), 2);
}

TEST_F(ReadingViews, APressMovedAwayIsCancelledWithoutATap)
{
    LiveView view(engine(), kPressableCard, QSize(300, 200));
    ASSERT_TRUE(view.ok()) << view.error().toStdString();
    QQuickItem* card = view.child("card");
    const QPoint centre = view.centreOf(card);
    QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, centre);
    // Shows that the shrinking has begun; otherwise the return to 200 below would hold without any
    // effect.
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawnWidth(card) < 200; }, 1000));
    // Goes past the platform's drag threshold. At a threshold of 10, away is 40 and the moves are
    // 13, 26 and 40 down: from the centre at 50 to 90, still on the 100 high card, so it is the
    // distance that cancels the press and not the leaving of the card.
    const int away = QGuiApplication::styleHints()->startDragDistance() + 30;
    for (int step = 1; step <= 3; ++step)
        QTest::mouseMove(&view.window(), centre + QPoint(0, away * step / 3));
    EXPECT_FALSE(view.root()->property("pressed").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnWidth(card) == 200; }, 1000));
    QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(0, away));
    EXPECT_EQ(view.root()->property("taps").toInt(), 0);
}

// The handlers just record: edits keeps the reported texts in order, the two numbers count the
// steps asked for.
const char* const kSearchField = R"(
ReaderSearchField {
    width: 220; height: 28
    hint: "Im Buch suchen …"
    property var edits: []
    property int nexts: 0
    property int previouses: 0
    onChanged: text => edits.push(text)
    onNext: nexts++
    onPrevious: previouses++
})";

// Arabic runs from the field's right edge, towards the hit counter: typed
// text and counter keep a gap, whatever the script and the count.
TEST_F(ReadingViews, TheSearchFieldKeepsTypedTextClearOfTheCounter)
{
    struct Case {
        const char* typed;
        int count;
        int position;
    };
    const Case cases[] = {
        {"هشام", 1181, 1},
        {"الصبر", 3, 2},
        {"Geduld", 1181, 1181},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        LiveView view(engine(), kSearchField, QSize(220, 28));
        ASSERT_TRUE(view.ok()) << view.error().toStdString();
        view.root()->setProperty("matchCount", c.count);
        view.root()->setProperty("matchPosition", c.position);
        view.click("input");
        // Sent as text with an unknown key, since Arabic letters do not fit keyClick's char
        // argument. Each letter here is one UTF-16 unit, so going by QChar splits none.
        for (const QChar ch : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, &view.window(), Qt::Key_unknown, ch, Qt::NoModifier);
        ASSERT_TRUE(view.settle());
        QQuickItem* input = view.child("input");
        QQuickItem* counter = view.child("counter");
        ASSERT_TRUE(input && counter);
        ASSERT_EQ(input->property("text").toString(), QString::fromUtf8(c.typed));
        ASSERT_TRUE(counter->isVisible());

        // The text's extent: the cursor places at its two ends.
        QRectF first;
        QRectF last;
        const int length = int(input->property("text").toString().size());
        QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
        QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, last), Q_ARG(int, length));
        // In right-to-left text position 0 is at the right end, in Latin text the last position
        // is, so the larger edge is taken. Both edges are mapped to the scene to share one origin.
        const qreal textRight = input->mapToScene(QPointF(std::max(first.right(), last.right()), 0)).x();
        const qreal counterLeft = counter->mapToScene(QPointF(0, 0)).x();
        EXPECT_GE(counterLeft - textRight, 4.0);
    }
}

TEST_F(ReadingViews, TheSearchFieldReportsEditsAndStepsWithEnterAndTheArrows)
{
    LiveView view(engine(), kSearchField, QSize(220, 28));
    ASSERT_TRUE(view.ok()) << view.error().toStdString();
    QQuickItem* field = view.root();
    EXPECT_FALSE(view.child("nextHit")->isVisible()) << "no arrows for an empty text";

    view.click("input");
    for (const char key : {'r', 'a'})
        QTest::keyClick(&view.window(), key);
    EXPECT_EQ(field->property("edits").toStringList(), (QStringList{QStringLiteral("r"), QStringLiteral("ra")}));
    // Return is on the main block and Enter on the keypad; Qt gives them different codes, and both
    // must step.
    QTest::keyClick(&view.window(), Qt::Key_Return);
    QTest::keyClick(&view.window(), Qt::Key_Enter);
    EXPECT_EQ(field->property("nexts").toInt(), 2);

    // The owner reports twelve hits, the third current.
    field->setProperty("matchCount", 12);
    field->setProperty("matchPosition", 3);
    ASSERT_TRUE(view.child("nextHit")->isVisible());
    view.click("previousHit");
    view.click("nextHit");
    EXPECT_EQ(field->property("previouses").toInt(), 1);
    EXPECT_EQ(field->property("nexts").toInt(), 3);

    // The owner clearing the text is not an edit.
    field->setProperty("text", QString());
    // Still the two typed edits: an owner that clears the field must not be told of its own
    // change.
    EXPECT_EQ(field->property("edits").toStringList().size(), 2);
    EXPECT_FALSE(view.child("nextHit")->isVisible());
}

// The scale lives in the provider: the buttons write to it, and a value set there directly enables
// or disables them. The steps are 0.1, from 0.8 to 1.6.
TEST_F(ReadingViews, TheFontSizeButtonsWriteTheScaleAndStopAtTheirBounds)
{
    LiveView view(engine(), "FontSizeControl {}", QSize(160, 40));
    ASSERT_TRUE(view.ok()) << view.error().toStdString();
    view.click("larger");
    view.click("larger");
    // Compared exactly: adding 0.1 twice to 1.0 in doubles gives 1.2000000000000002, so the
    // control must not store the bare sum.
    EXPECT_EQ(fontScale().get(), 1.2);
    view.click("percentage");
    EXPECT_EQ(fontScale().get(), 1.0);

    fontScale().set(0.8);
    EXPECT_FALSE(view.child("smaller")->isEnabled());
    view.click("smaller");
    EXPECT_EQ(fontScale().get(), 0.8);
    fontScale().set(1.6);
    EXPECT_FALSE(view.child("larger")->isEnabled());
    view.click("larger");
    EXPECT_EQ(fontScale().get(), 1.6);
    view.click("smaller");
    EXPECT_EQ(fontScale().get(), 1.5);
}

TEST_F(ReadingViews, EveryViewDiffersBetweenLightAndDark)
{
    struct Scene {
        const char* name;
        const char* snippet;
        QSize size;
        double fontScale;
    };
    // The scenes cover states that look different: the scale at its bound, a field empty, with
    // hits, without hits and with Arabic text. The zoomable reader takes four steps in once it is
    // complete, to about 1.57, so the picture shows it zoomed.
    const Scene scenes[] = {
        {"font-size-control", "FontSizeControl { anchors.centerIn: parent }", {160, 50}, 1.0},
        {"font-size-control-max", "FontSizeControl { anchors.centerIn: parent }", {160, 50}, 1.6},
        {"search-fields",
         "Column { anchors.centerIn: parent; spacing: 10\n"
         "  ReaderSearchField { width: 220; hint: \"Im Buch suchen …\" }\n"
         "  ReaderSearchField { width: 220; text: \"Barmherzigkeit\"; matchCount: 12; matchPosition: 3 }\n"
         "  ReaderSearchField { width: 220; text: \"xyz\"; matchCount: 0; matchPosition: 0 }\n"
         "  ReaderSearchField { width: 220; text: \"هشام\"; matchCount: 1181; matchPosition: 1 } }",
         {260, 170}, 1.0},
        {"zoomable-reader",
         "ZoomableReader { id: reader; anchors.fill: parent; anchors.margins: 20\n"
         "  Rectangle { anchors.fill: parent; color: Theme.colors.background; border.color: Theme.roles.divider\n"
         "    PlainText { anchors.fill: parent; anchors.margins: 12; wrapMode: Text.Wrap\n"
         "      text: \"Im Namen Allahs, des Allerbarmers, des Barmherzigen. Alles Lob gehört Allah, dem Herrn der Welten.\" } }\n"
         "  Component.onCompleted: { for (let i = 0; i < 4; ++i) reader.zoom.wheel(Qt.point(60, 40), Qt.point(0, 120), Qt.ControlModifier) } }",
         {300, 160}, 1.0},
        {"pressable-card",
         "PressableScale { anchors.centerIn: parent\n"
         "  Rectangle { width: 180; height: 90; radius: 12; color: Theme.roles.surfaceContainerHigh; border.color: Theme.roles.outlineVariant\n"
         "    PlainText { anchors.centerIn: parent; text: \"Sahih al-Buchari\"; font: Theme.text.titleSmall.font } } }",
         {240, 130}, 1.0},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        // Set for every scene, since the 1.6 of an earlier one would otherwise stay.
        fontScale().set(scene.fontScale);
        QString error;
        const QImage light = render_->render(QStringLiteral("reading"), QString::fromUtf8(scene.name),
                                             QString::fromUtf8(scene.snippet), scene.size, AppTheme::light, &error);
        ASSERT_FALSE(light.isNull()) << error.toStdString();
        const QImage dark = render_->render(QStringLiteral("reading"), QString::fromUtf8(scene.name),
                                            QString::fromUtf8(scene.snippet), scene.size, AppTheme::dark, &error);
        ASSERT_FALSE(dark.isNull()) << error.toStdString();
        // Two empty pictures could still differ by their background, so a difference alone proves
        // little.
        EXPECT_FALSE(test::isFlat(light));
        EXPECT_FALSE(test::isFlat(dark));
        EXPECT_NE(light, dark);
    }
}

} // namespace
} // namespace kalimor
