// Every shared control rendered offscreen under the application's Controls
// style, in the light and the dark theme, with a check of what each picture
// must show. The PNGs are kept in the build tree's ui-renders/ for a person to
// look at; their paths are printed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QStyleHints>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <iostream>
#include <map>
#include <memory>

#include "app/core/asset_paths.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "app/ui/icons.h"
#include "app/ui/style.h"
#include "app/ui/toast_host.h"
#include "tests/support/render.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

const QString kLatinFamily = QStringLiteral("Hanken Grotesk"); // the file's name for HankenGrotesk

// --- pixels ----------------------------------------------------------------

int distance(QRgb a, QRgb b)
{
    // The largest of the three channel differences, from 0 for equal colours to 255; alpha is
    // ignored. (27, 27, 25) against (30, 27, 20) gives 5, so one channel alone can push a pixel
    // past a tolerance.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// `top` drawn over the opaque `bottom`.
QRgb over(const QColor& top, const QColor& bottom)
{
    // Each channel is mixed as top × a + bottom × (1 − a) and rounded to 0..255. Black with alpha
    // 0x52, that is 82/255, over a red channel of 247 gives 247 × 173/255 = 167.6, so 168.
    // Pictures are compared with this result at a tolerance of 2, which leaves room for rounding
    // in the renderer.
    const double a = top.alphaF();
    const auto mix = [a](double t, double b) { return static_cast<int>(std::lround((t * a + b * (1 - a)) * 255)); };
    return qRgb(mix(top.redF(), bottom.redF()), mix(top.greenF(), bottom.greenF()), mix(top.blueF(), bottom.blueF()));
}

// Pixels of `rect` within `tolerance` of `color`.
int countNear(const QImage& image, const QRect& rect, QRgb color, int tolerance = 2)
{
    int n = 0;
    // Clipped to the image, so a rectangle that reaches past the edge may be passed. QRect's
    // right() and bottom() are the last pixels inside, hence <= in the loops; an empty
    // intersection has right() below left() and counts 0.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += distance(image.pixel(x, y), color) <= tolerance;
    }
    return n;
}

// Pixels of `rect` that differ from `background` by more than antialiasing dust.
int ink(const QImage& image, const QRect& rect, QRgb background)
{
    // Area less the pixels near the background: a 48 × 48 square has 2304, and if 1904 lie within
    // 24 of the page colour the ink is 400. The area is taken from the clipped rectangle because
    // countNear() clips too; otherwise pixels outside the image would count as ink.
    return rect.intersected(image.rect()).width() * rect.intersected(image.rect()).height()
        - countNear(image, rect, background, 24);
}

// The largest difference from `background` inside `rect`.
int strongestInk(const QImage& image, const QRect& rect, QRgb background)
{
    // Measures contrast where ink() measures amount, so a faded glyph can be told from a full one
    // of the same shape. A rectangle outside the image gives 0.
    int strongest = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            strongest = std::max(strongest, distance(image.pixel(x, y), background));
    }
    return strongest;
}

// The bounding box of what is drawn over `background` inside `rect`.
QRect inkBox(const QImage& image, const QRect& rect, QRgb background)
{
    // A null QRect united with a pixel is that pixel, so the box starts at the first hit. It stays
    // null when nothing is drawn, which isEmpty() tells. The limit of 24 is the one ink() uses.
    QRect box;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (distance(image.pixel(x, y), background) > 24)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The bounding box of the pixels near `color`.
QRect boxOf(const QImage& image, QRgb color, int tolerance = 2)
{
    // Searches the whole image, so a second element in this colour would widen the box. The colour
    // has to belong to one element, or the result serves as a first guess for spanThrough().
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (distance(image.pixel(x, y), color) <= tolerance)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The run of pixels near `color` through `through`: from the first to the
// last such pixel of its row and of its column.
QRect spanThrough(const QImage& image, QPoint through, QRgb color, int tolerance = 2)
{
    // -1 stands for no match yet. The first and last matches alone count, so text or an icon on
    // the line does not cut the run: matches at 110 to 150 and 170 to 368 give left 110 and right
    // 368, a width of 259. `through` need not match itself but must lie inside the image.
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (distance(image.pixel(x, through.y()), color) <= tolerance) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        if (distance(image.pixel(through.x(), y), color) <= tolerance) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return left < 0 || top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect sceneRect(const QQuickItem* item)
{
    // toAlignedRect() grows to whole pixels: an item from 10.5 to 28.5 covers pixels 10 to 28, one
    // more than its width of 18. The result serves both as mouse position and as image area, which
    // agree at a device pixel ratio of 1.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

QString resolvedFamily(const QVariant& font)
{
    // QFont::family() would repeat the name asked for; QFontInfo tells the family actually found,
    // so a missing font and its fallback show up.
    return QFontInfo(font.value<QFont>()).family();
}

// --- scenes ----------------------------------------------------------------

// Collects every message of warning level or worse while it lives.
class WarningTrap {
public:
    WarningTrap()
    {
        // A message handler is a plain function with no object passed to it, so the live trap is
        // reached through this static pointer, set before the handler is installed. One trap can
        // be alive at a time.
        current_ = this;
        previous_ = qInstallMessageHandler(&WarningTrap::handle);
    }
    ~WarningTrap()
    {
        // The old handler comes back before the pointer is cleared. The other way round, a message
        // arriving in between would be neither collected nor passed on.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QStringList messages() const
    {
        // Qt may call the handler from another thread, such as the scene graph's render thread, so
        // the list is copied under the lock.
        QMutexLocker lock(&mutex_);
        return messages_;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (current_ && type != QtDebugMsg && type != QtInfoMsg) {
            // The lock ends with this block, so it is not held while the previous handler prints.
            // Debug and info messages skip the block and are passed on without being collected.
            QMutexLocker lock(&current_->mutex_);
            current_->messages_.append(message);
        }
        if (current_ && current_->previous_)
            current_->previous_(type, context, message);
    }

    static inline WarningTrap* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    mutable QMutex mutex_;
    QStringList messages_;
};

// A piece of QML created inside a shown offscreen window, so that popups
// find the window's overlay as they would in the application.
class Scene {
public:
    Scene(QQmlEngine& engine, const QByteArray& qml, QSize size)
    {
        window_.resize(size);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\nimport Kalimor\nimport Kalimor.Reading\nimport Kalimor.Quran\nimport Kalimor.Study\nimport Kalimor.Library\nimport Kalimor.Shell\nimport Kalimor.Account\n" + qml,
            QUrl(QStringLiteral("qrc:/ui-render-test/Scene.qml")));
        // Creation is split so that the item is in the window and has its size before
        // completeCreate() runs the completion handlers. A popup that is visible from the start,
        // like the tooltip with delay 0, then finds a window to open in.
        object_.reset(component.beginCreate(engine.rootContext()));
        item_ = qobject_cast<QQuickItem*>(object_.get());
        if (!item_) {
            error_ = component.errorString();
            return;
        }
        item_->setParentItem(window_.contentItem());
        item_->setSize(size);
        component.completeCreate();
        window_.show();
        window_.requestActivate();
        if (!QTest::qWaitForWindowExposed(&window_))
            error_ = QStringLiteral("the window was never exposed");
        settle();
    }

    ~Scene()
    {
        // Popups close and animations stop while the window still shows them.
        window_.hide();
        object_.reset();
    }

    bool ok() const { return error_.isEmpty(); }
    QObject* root() const { return object_.get(); }
    QString error() const { return error_; }
    QQuickWindow& window() { return window_; }

    template <typename T = QQuickItem>
    T* find(const char* name) const
    {
        // Searches the root's descendants by objectName, not the root itself, and gives nullptr
        // when the name or the type does not match. Popups are not QQuickItems, so menu and dialog
        // are looked up as QObject.
        return object_->findChild<T*>(QString::fromLatin1(name));
    }

    // Lets bindings, polish and animations (hover tints, fades) finish.
    static void settle(int ms = 300) { QTest::qWait(ms); }

    // The pointer comes from outside the item, as a person's would.
    void hover(const QQuickItem* item)
    {
        QTest::mouseMove(&window_, QPoint(window_.width() - 1, window_.height() - 1));
        QTest::mouseMove(&window_, sceneRect(item).center());
        settle();
    }

    QImage grab() { return window_.grabWindow(); }

private:
    QQuickWindow window_; // destroyed last, after the objects it shows
    std::unique_ptr<QObject> object_;
    // Points to the same object as object_, which owns it; setParentItem() gave it a visual
    // parent, not an owner.
    QQuickItem* item_ = nullptr;
    QString error_;
};

const char* themeName(AppTheme theme)
{
    // A theme other than dark is named light. That fits the two themes inEachTheme() runs; a third
    // would write over the light theme's pictures.
    return theme == AppTheme::dark ? "dark" : "light";
}

// The application and the engine are built once for the suite, while trap_ and corners_ start
// empty for each test, as GoogleTest makes a new fixture object per test. A test draws its scenes
// inside inEachTheme() and hands the pictures to keep(); TearDown() then judges the warnings and
// page colours gathered on the way.
class ControlRenders : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        // As the host does: the style before the first engine.
        useKalimorStyle();
        // The offscreen platform reports no pointer hover; a desktop does.
        QGuiApplication::styleHints()->setUseHoverEffects(true);
        app_ = new test::TestApp();
        // The fonts are registered before the engine exists, so the first text laid out already
        // finds them. The import path below lets the engine find the Kalimor modules in the
        // resources.
        registerFonts(defaultAssetsDir() + QStringLiteral("/fonts"));
        engine_ = new QQmlEngine();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QDir().mkpath(QStringLiteral(KALIMOR_UI_RENDER_DIR));
    }
    static void TearDownTestSuite()
    {
        // The engine goes first: its bindings read the Theme reached through app_, which must
        // outlive them.
        delete engine_;
        delete app_;
        engine_ = nullptr;
        app_ = nullptr;
    }

protected:
    void SetUp() override
    {
        // Without the icon font the picture checks would fail for a reason outside the code, so
        // the test is skipped. TearDown() still runs after a skip; corners_ is empty then and the
        // theme comparison is left out.
        if (!QFontDatabase::families().contains(Icons::filledFamily()))
            GTEST_SKIP() << "the build's assets hold no icon font (run scripts/run-tests.sh, which fetches it)";
    }

    void TearDown() override
    {
        // One warning from Qt or QML during the test, such as a binding error, is enough to fail
        // it.
        const QStringList messages = trap_.messages();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        // Each picture's page background differs between the two themes.
        if (corners_.size() == 2) {
            // at() throws for a missing key, which is why both entries are required first. Tests
            // that draw outside inEachTheme() store none.
            EXPECT_NE(corners_.at(AppTheme::light), corners_.at(AppTheme::dark));
        }
    }

    const Theme& theme() const { return app_->theme(); }

    // Runs `check` once in the light and once in the dark theme.
    template <typename F>
    void inEachTheme(F&& check)
    {
        for (const AppTheme t : {AppTheme::light, AppTheme::dark}) {
            SCOPED_TRACE(themeName(t));
            // app_ is shared by the suite, so the theme in force is whatever the previous pass
            // left. The wait covers the change; when the theme is already the wanted one, it ends
            // at once.
            app_->providers().appThemeProvider.set(t);
            ASSERT_TRUE(QTest::qWaitFor([] { return !app_->theme().isAnimating(); }, 5000));
            // The animation timer stops on a posted event; let it, or it stops
            // a driver the next scene's views have just restarted (and warns).
            QTest::qWait(20);
            // A failed ASSERT inside check returns from that call alone, so the dark pass still
            // runs after a failed light one.
            check(t);
        }
    }

    // Saves the picture, remembers its page background and checks it.
    void keep(const QImage& image, const QString& name, AppTheme t)
    {
        // A failed ASSERT leaves keep(), not the calling test, whose later checks still run.
        ASSERT_FALSE(image.isNull());
        const QString path
            = QDir(QStringLiteral(KALIMOR_UI_RENDER_DIR)).filePath(name + u'-' + QLatin1String(themeName(t)) + ".png");
        ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
        std::cout << "render: " << path.toStdString() << std::endl;
        EXPECT_FALSE(test::isFlat(image));
        // Scenes must leave the pixel at (1, 1) bare, because it stands for the page in this check
        // and in the comparison of the two themes in TearDown(). A picture whose page is covered,
        // like the open dialog, is saved by the test itself.
        EXPECT_EQ(image.pixel(1, 1), theme().colors().background.rgb());
        corners_[t] = image.pixel(1, 1);
    }

    QRgb page() const { return theme().colors().background.rgb(); }

    static inline test::TestApp* app_ = nullptr;
    static inline QQmlEngine* engine_ = nullptr;
    // Made with the fixture and destroyed after TearDown(), so it hears warnings from SetUp() on;
    // those from SetUpTestSuite() come before it.
    WarningTrap trap_;
    std::map<AppTheme, QRgb> corners_;
};

TEST_F(ControlRenders, PlainTextShowsMarkupAsWrittenInTheBodyRole)
{
    inEachTheme([&](AppTheme t) {
        Scene scene(*engine_, R"(
            Rectangle {
                color: Theme.colors.background
                Column {
                    anchors.centerIn: parent
                    spacing: 10
                    PlainText { objectName: "markup"; text: "<b>Al-Baqara</b> 2:255 <img src='x.png'>" }
                    PlainText { objectName: "plain"; text: "Al-Baqara 2:255" }
                    PlainText { text: "Der Thronvers"; font: Theme.text.titleLarge.font }
                }
            })",
            QSize(360, 160));
        ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
        const QImage image = scene.grab();
        keep(image, QStringLiteral("plain-text"), t);

        const auto* markup = scene.find("markup");
        const auto* plain = scene.find("plain");
        ASSERT_TRUE(markup && plain);
        // The tags are drawn as characters, not obeyed.
        EXPECT_GT(markup->implicitWidth(), plain->implicitWidth() + 60);
        EXPECT_EQ(resolvedFamily(plain->property("font")), kLatinFamily);
        EXPECT_EQ(plain->property("color").value<QColor>(), theme().roles().onSurface);
        // Strokes of small text are largely blended with the page. Tolerance 12 takes in the
        // nearly solid pixels, and just over 30 of them suffice to show that the text has this
        // colour.
        EXPECT_GT(countNear(image, sceneRect(plain), theme().roles().onSurface.rgb(), 12), 30);
    });
}

TEST_F(ControlRenders, IconsDrawInkForKnownNamesOnly)
{
    inEachTheme([&](AppTheme t) {
        Scene scene(*engine_, R"(
            Rectangle {
                color: Theme.colors.background
                Row {
                    anchors.centerIn: parent
                    spacing: 20
                    Icon { objectName: "filled"; name: "folder"; size: 48 }
                    Icon { objectName: "outlined"; name: "folder"; filled: false; size: 48 }
                    Icon { objectName: "unknown"; name: "no_such_icon"; size: 48 }
                    Icon { objectName: "small"; name: "menu_book"; anchors.verticalCenter: parent.verticalCenter }
                }
            })",
            QSize(260, 100));
        ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
        const QImage image = scene.grab();
        keep(image, QStringLiteral("icons"), t);

        const QRect filled = sceneRect(scene.find("filled"));
        const QRect outlined = sceneRect(scene.find("outlined"));
        const QRect unknown = sceneRect(scene.find("unknown"));
        const QRect small = sceneRect(scene.find("small"));
        EXPECT_EQ(small.size(), QSize(18, 18)); // the theme's icon size
        // Of 2304 pixels the filled folder has to cover more than 400 and the outlined one more
        // than 150; the comparison below tells the two forms apart even when both limits are met.
        EXPECT_GT(ink(image, filled, page()), 400);
        EXPECT_GT(ink(image, outlined, page()), 150);
        EXPECT_GT(ink(image, filled, page()), ink(image, outlined, page()));
        EXPECT_GT(ink(image, small, page()), 40);
        // Exactly zero: an unknown name must leave the square empty, with no fallback box from the
        // font.
        EXPECT_EQ(ink(image, unknown, page()), 0);
        // Drawn in the theme's icon colour, inside its square and centred in it.
        EXPECT_GT(countNear(image, filled, theme().icon().color.rgb(), 4), 300);
        // Widening the square by 8 pixels on each side finds no further ink, so the glyph does not
        // spill out. The 20 pixel spacing keeps the neighbours out of the widened area.
        EXPECT_EQ(ink(image, filled.adjusted(-8, -8, 8, 8), page()), ink(image, filled, page()));
        const QRect glyph = inkBox(image, filled, page());
        EXPECT_NEAR(glyph.center().x(), filled.center().x(), 2);
        EXPECT_NEAR(glyph.center().y(), filled.center().y(), 2);
    });
}

TEST_F(ControlRenders, IconButtonsTintOnHoverCheckAndFadeWhenDisabled)
{
    inEachTheme([&](AppTheme t) {
        Scene scene(*engine_, R"(
            Rectangle {
                color: Theme.colors.background
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24
                    spacing: 12
                    IconButton { objectName: "hovered"; name: "bookmark_border"; tooltip: "Lesezeichen setzen" }
                    IconButton { objectName: "checked"; name: "bookmark"; tooltip: "Lesezeichen entfernen"; checked: true }
                    IconButton { objectName: "disabled"; name: "bookmark"; tooltip: "Löschen"; enabled: false }
                    IconButton { objectName: "rest"; name: "bookmark"; tooltip: "Teilen" }
                }
            })",
            QSize(300, 130));
        ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
        auto* hovered = scene.find("hovered");
        ASSERT_TRUE(hovered);
        QObject* tip = nullptr;
        for (QObject* child : hovered->findChildren<QObject*>()) {
            if (child->inherits("QQuickToolTip"))
                tip = child;
        }
        ASSERT_TRUE(tip);

        // The pointer starts outside the button so that the second move enters it and starts the
        // tooltip's delay.
        QTest::mouseMove(&scene.window(), QPoint(1, 1));
        QTest::mouseMove(&scene.window(), sceneRect(hovered).center());
        // The theme's delay holds the tooltip back (a timer never fires early).
        QTest::qWait(150);
        EXPECT_FALSE(tip->property("opened").toBool());
        ASSERT_TRUE(QTest::qWaitFor([tip] { return tip->property("opened").toBool(); }, 3000));
        Scene::settle();
        const QImage image = scene.grab();
        keep(image, QStringLiteral("icon-button"), t);

        const ColorRoles& roles = theme().roles();
        const QRect hoveredRect = sceneRect(hovered);
        const QRect checkedRect = sceneRect(scene.find("checked"));
        const QRect disabledRect = sceneRect(scene.find("disabled"));
        const QRect restRect = sceneRect(scene.find("rest"));
        EXPECT_EQ(hoveredRect.size(), QSize(32, 32));
        // Tints, read beside the glyph.
        const QPoint beside(4, 16);
        // `beside` lies four pixels from the left at half height of the 32 pixel button, away from
        // rounded corners. The expected colour is computed with over(), since a tint may be
        // translucent.
        EXPECT_LE(
            distance(image.pixel(hoveredRect.topLeft() + beside), over(roles.hover, theme().colors().background)), 2);
        // The check above allows a difference of 2, which a very faint tint could meet even if it
        // were not drawn; this one demands some change.
        EXPECT_NE(image.pixel(hoveredRect.topLeft() + beside), page());
        EXPECT_LE(distance(image.pixel(checkedRect.topLeft() + beside),
                      over(roles.primaryContainer, theme().colors().background)),
            2);
        EXPECT_EQ(image.pixel(restRect.topLeft() + beside), page());
        // Checked ink is the primary colour; disabled ink is faint.
        EXPECT_GT(countNear(image, checkedRect, roles.primary.rgb(), 6), 60);
        // Both buttons show the same glyph, so the strongest pixel compares opacity. At an opacity
        // of 0.38 a contrast of 200 drops to 76, well below the limit of 120; the check after it
        // wants the glyph still visible.
        EXPECT_LT(strongestInk(image, disabledRect, page()), strongestInk(image, restRect, page()) * 6 / 10);
        EXPECT_GT(strongestInk(image, disabledRect, page()), 10);

        // The tooltip above it: the theme's background and text, our font.
        const QRgb tipBackground = theme().tooltip().background.rgb();
        const QRect above(0, 0, image.width(), hoveredRect.top());
        EXPECT_GT(countNear(image, above, tipBackground), 400);
        EXPECT_GT(countNear(image, above, theme().tooltip().textColor.rgb(), 40), 10);
        // The rectangle runs past the bottom of the image and is clipped by countNear(). No
        // tooltip colour from the button's top edge downward means the tooltip does not cover the
        // row.
        EXPECT_EQ(countNear(image, QRect(0, hoveredRect.top(), image.width(), image.height()), tipBackground), 0);
        auto* tipText = tip->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(tipText);
        EXPECT_EQ(tipText->property("text").toString(), QStringLiteral("Lesezeichen setzen"));
        EXPECT_EQ(resolvedFamily(tipText->property("font")), kLatinFamily);

        // Screen readers hear the tooltip.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(hovered);
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Lesezeichen setzen"));
        EXPECT_EQ(accessible->role(), QAccessible::Button);
    });
}

TEST_F(ControlRenders, ToolTipIsARoundedCardInTheTooltipColours)
{
    inEachTheme([&](AppTheme t) {
        Scene scene(*engine_, R"(
            Rectangle {
                color: Theme.colors.background
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    width: 40
                    height: 10
                    AppToolTip { objectName: "tip"; text: "Zur Tafsir dieses Verses"; delay: 0; visible: true }
                }
            })",
            QSize(280, 80));
        ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
        const QImage image = scene.grab();
        keep(image, QStringLiteral("tooltip"), t);

        const QRgb tipBackground = theme().tooltip().background.rgb();
        const QRect card = boxOf(image, tipBackground);
        ASSERT_FALSE(card.isEmpty());
        EXPECT_GT(card.width(), 100);
        EXPECT_GT(card.height(), 18);
        // Rounded: the very corner shows the page, a radius in it the card.
        EXPECT_LE(distance(image.pixel(card.topLeft()), page()), 60);
        // One radius in from both edges is the centre of the corner's arc, so the pixel there lies
        // in the fill. The corner pixel above is allowed a difference of up to 60 for
        // antialiasing.
        const int r = static_cast<int>(theme().tooltip().radius);
        EXPECT_EQ(image.pixel(card.topLeft() + QPoint(r, r)), tipBackground);
        EXPECT_GT(countNear(image, card, theme().tooltip().textColor.rgb(), 40), 20);
    });
}

TEST_F(ControlRenders, ToastFloatsAtTheBottomCentreAndFades)
{
    inEachTheme([&](AppTheme t) {
        Scene scene(*engine_, R"(
            Rectangle {
                color: Theme.colors.background
                ToastHost { objectName: "toasts"; anchors.fill: parent }
            })",
            QSize(480, 200));
        ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
        // The object with show() and hide() is not the QML item itself but the value of its toast
        // property; the cast gives nullptr for another type.
        auto* host = qobject_cast<ToastHost*>(scene.find("toasts")->property("toast").value<QObject*>());
        ASSERT_TRUE(host);
        EXPECT_TRUE(test::isFlat(scene.grab()));

        host->show(QStringLiteral("Vers kopiert"), 260, 5000, QStringLiteral("content_copy"));
        Scene::settle();
        const QImage image = scene.grab();
        keep(image, QStringLiteral("toast"), t);

        // A card of the theme's surface, not a tooltip (cream on the dark
        // theme): its fill stops one pixel inside the 260 wide outline.
        // Measured along the middle row and column, away from the rounded
        // corners: on the dark theme their antialiasing blends outline and
        // page into a near-surface grey.
        const QRgb surface = theme().roles().surface.rgb();
        // A first box that may be off at the corners; its middle row is all that is used from it.
        const QRect rough = boxOf(image, surface);
        ASSERT_FALSE(rough.isEmpty());
        const QRect card = spanThrough(image, QPoint(image.width() / 2, rough.center().y()), surface);
        ASSERT_FALSE(card.isEmpty());
        // One pixel of outline on each side: 260 − 2 = 258. The gap below is the margin of 28 plus
        // the same outline pixel, 29.
        EXPECT_NEAR(card.width(), 260 - 2, 1);
        EXPECT_NEAR(card.left(), image.width() - card.right() - 1, 1); // centred
        EXPECT_NEAR(image.height() - card.bottom() - 1, 28 + 1, 1);
        EXPECT_EQ(countNear(image, card, theme().tooltip().background.rgb(), 8), 0);
        EXPECT_EQ(image.pixel(card.left() - 1, card.center().y()), theme().roles().outlineVariant.rgb());
        EXPECT_GT(countNear(image, card, theme().text().bodySmall.color.rgb(), 40), 20); // the message
        EXPECT_GT(countNear(image, card, theme().kalimorGold().rgb(), 40), 5);          // the icon

        // A wider one replaces it; hidden, it fades out to the bare page.
        host->show(QStringLiteral("Lesezeichen gesetzt"), 320, 5000);
        Scene::settle();
        // Measured on the row found for the first toast; the fill is now 320 − 2 = 318 wide, which
        // a kept old width would miss.
        EXPECT_NEAR(spanThrough(scene.grab(), QPoint(image.width() / 2, rough.center().y()), surface).width(), 320 - 2, 1);
        host->hide();
        Scene::settle();
        EXPECT_TRUE(test::isFlat(scene.grab()));
    });
}

// A click on an error dismisses it; a success toast lets the click through
// to the page, which it covers only for a moment.
TEST_F(ControlRenders, AClickDismissesAnErrorToastOnly)
{
    // Runs in whichever theme the previous test left, as nothing here depends on a colour.
    Scene scene(*engine_, R"(
        Rectangle {
            property int pageClicks: 0
            color: Theme.colors.background
            MouseArea { anchors.fill: parent; onClicked: parent.pageClicks += 1 }
            ToastHost { objectName: "toasts"; anchors.fill: parent }
        })",
        QSize(480, 200));
    ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
    auto* host = qobject_cast<ToastHost*>(scene.find("toasts")->property("toast").value<QObject*>());
    ASSERT_TRUE(host);
    // The card's middle, where the text is.
    const QPoint onCard(240, 200 - 28 - 18);

    host->show(QStringLiteral("Gespeichert: /tmp/notizen.md"), 440, 5000);
    Scene::settle();
    // onCard is 154 pixels down: 200 less the margin of 28, then 18 more up into the card. The
    // click must leave the toast in place and reach the MouseArea beneath.
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, onCard);
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(scene.root()->property("pageClicks").toInt(), 1);

    host->showError(QStringLiteral("Export fehlgeschlagen: Kein Speicherplatz mehr frei."), 440);
    Scene::settle();
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, onCard);
    EXPECT_FALSE(host->isVisible());
    // Still 1: the error toast takes the click for itself instead of passing it on.
    EXPECT_EQ(scene.root()->property("pageClicks").toInt(), 1);
}

TEST_F(ControlRenders, DialogFrameDimsThePageAndClosesOnEscape)
{
    inEachTheme([&](AppTheme t) {
        // The dialog is declared inside a 20 × 20 item near the corner, yet the checks below
        // expect it in the middle of the window, so its placing must not depend on that parent.
        Scene scene(*engine_, R"(
            Rectangle {
                color: Theme.colors.background
                PlainText { x: 16; y: 16; text: "Die Seite hinter dem Dialog" }
                Item {
                    x: 10; y: 10; width: 20; height: 20
                    DialogFrame {
                        objectName: "dialog"
                        title: "Übersetzungen wählen"
                        width: 360
                        PlainText {
                            Layout.fillWidth: true
                            text: "Wähle die Übersetzungen, die unter jedem Vers stehen."
                            wrapMode: Text.Wrap
                        }
                    }
                }
            })",
            QSize(560, 320));
        ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
        QObject* dialog = scene.find<QObject>("dialog");
        ASSERT_TRUE(dialog);
        QMetaObject::invokeMethod(dialog, "open");
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }, 3000));
        Scene::settle();
        const QImage image = scene.grab();
        // keep() is not used, since it expects the bare page colour at (1, 1), which is dimmed
        // here. The corner is therefore stored by hand for TearDown().
        ASSERT_FALSE(image.isNull());
        const QString path = QDir(QStringLiteral(KALIMOR_UI_RENDER_DIR))
                                 .filePath(QStringLiteral("dialog-frame-%1.png").arg(QLatin1String(themeName(t))));
        ASSERT_TRUE(image.save(path, "PNG"));
        std::cout << "render: " << path.toStdString() << std::endl;

        // The page is dimmed; the card in the middle is the surface colour.
        const QRgb dimmed = over(QColor(0, 0, 0, 0x52), theme().colors().background);
        EXPECT_LE(distance(image.pixel(1, 1), dimmed), 2);
        corners_[t] = image.pixel(1, 1);
        const QRect card = spanThrough(image, image.rect().center(), theme().roles().surface.rgb(), 1);
        ASSERT_FALSE(card.isEmpty());
        EXPECT_NEAR(card.width(), 360, 4);
        EXPECT_NEAR(card.center().x(), image.width() / 2, 3);
        EXPECT_NEAR(card.center().y(), image.height() / 2, 3);
        // Looks for the title in the upper half of the card, inset 16 pixels at the left and 60 at
        // the right.
        EXPECT_GT(ink(image, card.adjusted(16, 8, -60, -card.height() / 2), theme().roles().surface.rgb()), 80);

        // Escape closes and undims; so does the close button, which says what it does.
        QTest::keyClick(&scene.window(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); }, 3000));
        Scene::settle();
        EXPECT_EQ(scene.grab().pixel(1, 1), page());

        QMetaObject::invokeMethod(dialog, "open");
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }, 3000));
        // The close button is not declared in the scene above, so it is found by Qt's private
        // button class and its name property.
        QQuickItem* close = nullptr;
        for (QQuickItem* child : dialog->findChildren<QQuickItem*>()) {
            if (child->inherits("QQuickAbstractButton")
                && child->property("name").toString() == QStringLiteral("close"))
                close = child;
        }
        ASSERT_TRUE(close);
        EXPECT_EQ(close->property("tooltip").toString(), QStringLiteral("Schließen"));
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, sceneRect(close).center());
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); }, 3000));
    });
}

TEST_F(ControlRenders, EmptyStateIsCentredAndMuted)
{
    inEachTheme([&](AppTheme t) {
        Scene scene(*engine_, R"(
            Rectangle {
                color: Theme.colors.background
                EmptyState {
                    anchors.fill: parent
                    icon: "search"
                    title: "Keine Treffer"
                    hint: "Prüfe die Schreibweise oder suche in allen Büchern."
                }
            })",
            QSize(360, 240));
        ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
        const QImage image = scene.grab();
        keep(image, QStringLiteral("empty-state"), t);

        const QRect drawn = inkBox(image, image.rect(), page());
        ASSERT_FALSE(drawn.isEmpty());
        // The box joins icon, title and hint, so its centre is that of the whole group.
        EXPECT_NEAR(drawn.center().x(), image.width() / 2, 4);
        EXPECT_NEAR(drawn.center().y(), image.height() / 2, 6);
        EXPECT_GT(drawn.height(), 40 + 16); // icon, title and hint
        EXPECT_GT(countNear(image, drawn, theme().colors().textFaint.rgb(), 6), 100); // the icon
        // Muted: nothing is drawn in the main text colour.
        EXPECT_EQ(countNear(image, image.rect(), theme().colors().text.rgb(), 8), 0);
    });
}

TEST_F(ControlRenders, OpenMenuShowsIconsChecksAndShortcuts)
{
    inEachTheme([&](AppTheme t) {
        Scene scene(*engine_, R"(
            Rectangle {
                color: Theme.colors.background
                AppMenu {
                    objectName: "menu"
                    x: 24; y: 16
                    AppMenuItem { objectName: "copy"; text: "Vers kopieren"; iconName: "content_copy"; shortcutText: "Strg+C" }
                    AppMenuItem { objectName: "translation"; text: "Übersetzung zeigen"; checkable: true; checked: true }
                    AppMenuItem { objectName: "wordByWord"; text: "Wort für Wort"; checkable: true }
                    AppMenuItem { objectName: "share"; text: "Teilen"; iconName: "share"; enabled: false }
                }
            })",
            QSize(320, 220));
        ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
        QObject* menu = scene.find<QObject>("menu");
        ASSERT_TRUE(menu);
        QMetaObject::invokeMethod(menu, "open");
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 3000));
        auto* copy = scene.find("copy");
        ASSERT_TRUE(copy);
        scene.hover(copy);
        const QImage image = scene.grab();
        keep(image, QStringLiteral("menu"), t);

        const ColorRoles& roles = theme().roles();
        const QRgb menuColor = roles.surfaceContainerHigh.rgb();
        // Measured through the disabled entry, which the pointer is not on, so the menu's own
        // colour shows there; the tinted row under the pointer might not match it.
        const QRect box = spanThrough(image, sceneRect(scene.find("share")).center(), menuColor);
        EXPECT_GE(box.width(), 216); // the background's 220 less its rounded border
        const QRect copyRect = sceneRect(copy);
        const QRect translation = sceneRect(scene.find("translation"));
        const QRect wordByWord = sceneRect(scene.find("wordByWord"));
        // The entry under the pointer is tinted.
        EXPECT_LE(distance(image.pixel(copyRect.left() + 4, copyRect.center().y()),
                      over(roles.hover, roles.surfaceContainerHigh)),
            2);
        // A check mark in the ticked entry's first slot, none in the other.
        const auto slot = [](const QRect& entry) { return QRect(entry.left() + 8, entry.top(), 22, entry.height()); };
        // The slot is a strip 22 pixels wide, starting 8 pixels in and as tall as the entry. The
        // unticked entry must have no ink at all in it, so its text has to start after the slot.
        EXPECT_GT(ink(image, slot(translation), menuColor), 30);
        EXPECT_GT(countNear(image, slot(translation), roles.primary.rgb(), 40), 8);
        EXPECT_EQ(ink(image, slot(wordByWord), menuColor), 0);
        // The shortcut sits at the right end, in faint text.
        const QRect right(copyRect.right() - 60, copyRect.top(), 60, copyRect.height());
        // This entry is under the pointer, so the background is read from a spot near its own
        // corner; measured against the menu colour, the tint itself could count as ink.
        EXPECT_GT(ink(image, right, image.pixel(copyRect.right() - 2, copyRect.top() + 2)), 20);
    });
}

TEST_F(ControlRenders, TickBoxEntriesToggleAndKeepTheMenuOpen)
{
    Scene scene(*engine_, R"(
        Rectangle {
            color: Theme.colors.background
            AppMenu {
                objectName: "menu"
                AppMenuItem { objectName: "copy"; text: "Vers kopieren" }
                AppMenuItem { objectName: "wordByWord"; text: "Wort für Wort"; checkable: true }
            }
        })",
        QSize(320, 160));
    ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
    QObject* menu = scene.find<QObject>("menu");
    auto* copy = scene.find("copy");
    auto* wordByWord = scene.find("wordByWord");
    ASSERT_TRUE(menu && copy && wordByWord);
    QSignalSpy toggled(wordByWord, SIGNAL(toggled()));
    QSignalSpy tickTriggered(wordByWord, SIGNAL(triggered()));
    QSignalSpy copyTriggered(copy, SIGNAL(triggered()));
    QMetaObject::invokeMethod(menu, "open");
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 3000));

    // By pointer, then by key on the focused entry, the tick box flips and
    // the menu stays.
    for (const bool expected : {true, false}) {
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, sceneRect(wordByWord).center());
        Scene::settle(100);
        EXPECT_EQ(wordByWord->property("checked").toBool(), expected);
        EXPECT_TRUE(menu->property("visible").toBool());
    }
    QTest::keyClick(&scene.window(), Qt::Key_Down); // the pointer left it current; the key focuses it
    ASSERT_TRUE(wordByWord->hasActiveFocus());
    for (const auto& [key, expected] : {std::pair{Qt::Key_Space, true}, std::pair{Qt::Key_Return, false}}) {
        QTest::keyClick(&scene.window(), key);
        Scene::settle(100);
        EXPECT_EQ(wordByWord->property("checked").toBool(), expected) << key;
        EXPECT_TRUE(menu->property("visible").toBool()) << key;
    }
    // Two clicks and two key presses. triggered() stays silent for a tick box, so code that reacts
    // to one has to listen to toggled().
    EXPECT_EQ(toggled.count(), 4);
    EXPECT_EQ(tickTriggered.count(), 0);

    // Any other entry closes the menu.
    QTest::keyClick(&scene.window(), Qt::Key_Up);
    ASSERT_TRUE(copy->hasActiveFocus());
    QTest::keyClick(&scene.window(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, 3000));
    EXPECT_EQ(copyTriggered.count(), 1);
}

TEST_F(ControlRenders, TheStyleGivesEveryControlTheFontTooltipAndScrollBars)
{
    inEachTheme([&](AppTheme t) {
        Scene scene(*engine_, R"(
            Rectangle {
                color: Theme.colors.background
                Button { objectName: "button"; x: 16; y: 16; text: "Weiter" }
                Label { objectName: "label"; x: 16; y: 70; text: "Beschriftung"; color: Theme.roles.onSurface }
                Text { objectName: "text"; x: 16; y: 96; text: "Schlichter Text"; color: Theme.roles.onSurface }
                property bool tipShown: false
                Item {
                    x: 40; y: 150; width: 80; height: 20
                    ToolTip.visible: parent.tipShown
                    ToolTip.text: "Angehängter Hinweis"
                }
                ListView {
                    objectName: "list"
                    x: 200; y: 10; width: 100; height: 160
                    clip: true
                    model: 40
                    delegate: Text { text: "Vers " + (index + 1); color: Theme.roles.onSurface }
                    ScrollBar.vertical: ScrollBar { objectName: "bar"; policy: ScrollBar.AlwaysOn }
                }
            })",
            QSize(320, 200));
        ASSERT_TRUE(scene.ok()) << scene.error().toStdString();
        // Shown once the item is in the window, as a person's hover would.
        scene.root()->setProperty("tipShown", true);
        Scene::settle();
        const QImage image = scene.grab();
        keep(image, QStringLiteral("style"), t);

        // Text is not a control and takes no font from a style, so its family has to come from the
        // application font.
        for (const char* name : {"button", "label", "text"})
            EXPECT_EQ(resolvedFamily(scene.find(name)->property("font")), kLatinFamily) << name;
        // The attached tooltip is ours.
        EXPECT_GT(countNear(image, QRect(0, 100, 200, 100), theme().tooltip().background.rgb()), 300);
        // The scroll bar's thumb: the theme's thickness, radius and colour.
        auto* bar = scene.find("bar");
        ASSERT_TRUE(bar);
        auto* thumb = bar->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->implicitWidth(), theme().scrollbar().thickness);
        EXPECT_EQ(thumb->property("radius").toReal(), theme().scrollbar().radius);
        // AlwaysOn keeps the thumb in the picture without scrolling; 40 rows do not fit in 160
        // pixels, so the bar has something to show.
        EXPECT_GT(countNear(image, sceneRect(bar), theme().scrollbar().thumbColor.rgb(), 2), 60);
    });
}

} // namespace
} // namespace kalimor
