// The Theme singleton: which theme is in force for each choice and platform
// brightness, the animated change between themes, and what QML reads of it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJSValue>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

#include "app/core/qml_preset.h"
#include "app/theme/theme.h"

namespace kalimor {
namespace {

// The two-argument setColor writes a role for the active, inactive and disabled groups alike, so
// the outcome does not depend on which group is read.
QPalette paletteOf(const QColor& window, const QColor& text)
{
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    return p;
}

const QPalette kDarkPlatform = paletteOf(QColor(0x20, 0x20, 0x20), QColor(0xF0, 0xF0, 0xF0));
const QPalette kLightPlatform = paletteOf(QColor(0xF0, 0xF0, 0xF0), QColor(0x10, 0x10, 0x10));

// Lets a running animation finish; it takes 200 ms, a loaded machine may
// need longer.
bool settle(const Theme& theme)
{
    // qWaitFor runs the event loop while it polls, which the animation needs to advance at all.
    // With nothing running it returns true at once; after five seconds it gives up with false, so
    // callers wrap it in ASSERT_TRUE and stop before they read half-blended colours.
    return QTest::qWaitFor([&] { return !theme.isAnimating(); }, 5000);
}

// Each test chooses the platform's palette and gets the original back after.
class ThemeTest : public ::testing::Test {
protected:
    // The palette belongs to the whole application, so one left changed would leak into later
    // tests. A test's Theme objects are locals and are gone before TearDown() runs, so the restore
    // does not reach them.
    void SetUp() override { saved_ = QGuiApplication::palette(); }
    void TearDown() override { QGuiApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

TEST(BrightnessOfPalette, DarkWhenTheWindowIsDarkerThanItsText)
{
    EXPECT_EQ(brightnessOfPalette(kDarkPlatform), Brightness::dark);
    EXPECT_EQ(brightnessOfPalette(kLightPlatform), Brightness::light);
    // Equal lightness is not dark.
    EXPECT_EQ(brightnessOfPalette(paletteOf(Qt::gray, Qt::gray)), Brightness::light);
}

TEST_F(ThemeTest, ThemeInForceForEveryChoiceAndPlatform)
{
    struct Case {
        AppTheme theme;
        const QPalette& platform;
        const AppColors& palette;
    };
    // Four choices times two platforms make eight rows. In the first six the platform has no
    // influence; the two system rows are the ones where it decides, light on kLightPlatform and
    // dark on kDarkPlatform.
    const Case cases[] = {
        {AppTheme::light, kLightPlatform, AppColors::light()}, {AppTheme::light, kDarkPlatform, AppColors::light()},
        {AppTheme::dark, kLightPlatform, AppColors::dark()},   {AppTheme::dark, kDarkPlatform, AppColors::dark()},
        {AppTheme::sepia, kLightPlatform, AppColors::sepia()}, {AppTheme::sepia, kDarkPlatform, AppColors::sepia()},
        {AppTheme::system, kLightPlatform, AppColors::light()}, {AppTheme::system, kDarkPlatform, AppColors::dark()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(appThemeName(c.theme).toStdString());
        // The platform palette is set before the Theme is built, so the constructor has to resolve
        // the right theme by itself. It must start at rest on that theme: an animation here would
        // mean it had begun from some other palette.
        QGuiApplication::setPalette(c.platform);
        Cell<AppTheme> choice(c.theme);
        Theme theme(choice);
        EXPECT_EQ(theme.current().palette, c.palette);
        EXPECT_EQ(theme.colors(), c.palette);
        EXPECT_EQ(theme.isDark(), c.palette.isDark);
        EXPECT_FALSE(theme.isAnimating());
    }
}

TEST_F(ThemeTest, AChangeOfChoiceAnimatesToTheNewPalette)
{
    QGuiApplication::setPalette(kLightPlatform);
    Cell<AppTheme> choice(AppTheme::dark);
    Theme theme(choice);
    QList<QColor> shown;
    QObject::connect(&theme, &Theme::changed, &theme, [&] { shown.append(theme.colors().background); });

    choice.set(AppTheme::light);
    // No event loop runs between set() and these checks, so the animation has to start inside
    // set(). target() is the light theme at once, while colors() still lags behind.
    EXPECT_TRUE(theme.isAnimating());
    EXPECT_EQ(theme.target().palette, AppColors::light());
    EXPECT_NE(theme.colors(), AppColors::light()); // not there yet

    ASSERT_TRUE(settle(theme));
    EXPECT_EQ(theme.colors(), AppColors::light());
    EXPECT_EQ(theme.current(), themeDataFor(AppTheme::light, Brightness::light));
    // Frames in between showed blends, neither the old nor the new colour.
    const auto between = std::count_if(shown.begin(), shown.end(), [](const QColor& c) {
        return c != AppColors::dark().background && c != AppColors::light().background;
    });
    // One blend is enough, since a loaded machine may skip frames. The last signal must carry the
    // exact end colour, or whatever listens to changed() would stay a shade off.
    EXPECT_GE(between, 1);
    EXPECT_EQ(shown.last(), AppColors::light().background);
}

TEST_F(ThemeTest, AChangeDuringAnAnimationStartsFromWhatIsShown)
{
    QGuiApplication::setPalette(kLightPlatform);
    Cell<AppTheme> choice(AppTheme::dark);
    Theme theme(choice);

    choice.set(AppTheme::light);
    // A quarter of the run, 50 ms of 200, normally stops in mid-blend. Should the wait overrun and
    // the animation finish, the comparison still holds, because the colour is read after the wait
    // and no events run between that reading and the check after the next set().
    QTest::qWait(Theme::kAnimationMs / 4);
    const QColor shown = theme.colors().background;
    choice.set(AppTheme::sepia);
    // No jump: the new animation starts at the blend that was on screen.
    EXPECT_EQ(theme.colors().background, shown);
    ASSERT_TRUE(settle(theme));
    EXPECT_EQ(theme.colors(), AppColors::sepia());
}

TEST_F(ThemeTest, AChoiceThatKeepsTheSameThemeDoesNotAnimate)
{
    QGuiApplication::setPalette(kDarkPlatform);
    Cell<AppTheme> choice(AppTheme::dark);
    Theme theme(choice);
    QSignalSpy changes(&theme, &Theme::changed);
    // The choice changes but resolves to the theme already in force, so the resolved themes have
    // to be compared, not the choices. An unneeded changed() would make bindings re-evaluate for
    // nothing.
    choice.set(AppTheme::system); // a dark platform: still the dark theme
    EXPECT_FALSE(theme.isAnimating());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ThemeTest, SystemChoiceFollowsAPlatformPaletteChange)
{
    QGuiApplication::setPalette(kLightPlatform);
    Cell<AppTheme> system(AppTheme::system);
    Cell<AppTheme> sepia(AppTheme::sepia);
    Theme following(system);
    Theme fixed(sepia);
    ASSERT_EQ(following.colors(), AppColors::light());

    QGuiApplication::setPalette(kDarkPlatform);
    // Read straight after setPalette(), before the test runs the event loop, so the new brightness
    // and target must already be in place; the shown colours may take the animation's time.
    EXPECT_EQ(following.platformBrightness(), Brightness::dark);
    EXPECT_EQ(following.target().palette, AppColors::dark());
    ASSERT_TRUE(settle(following));
    EXPECT_EQ(following.colors(), AppColors::dark());
    EXPECT_EQ(fixed.colors(), AppColors::sepia());
    EXPECT_FALSE(fixed.isAnimating());

    // A second change, back to light, shows that the Theme keeps listening after the first.
    QGuiApplication::setPalette(kLightPlatform);
    ASSERT_TRUE(settle(following));
    EXPECT_EQ(following.colors(), AppColors::light());
}

TEST_F(ThemeTest, MarkingAndCategoryColoursFollowTheShownBrightness)
{
    Cell<AppTheme> choice(AppTheme::sepia);
    Theme theme(choice);
    // Sepia counts as a light theme here, so emerald has the value that the light theme gives in
    // the QML test below. An unknown annotation name falls back to 0xFFA9803E, the same value
    // kalimorGold() returns.
    EXPECT_EQ(theme.annotationColor(QStringLiteral("emerald"), theme.isDark()).rgba(), 0xFF1F6F60u);
    EXPECT_EQ(theme.annotationColor(QStringLiteral("nonsense"), theme.isDark()).rgba(), 0xFFA9803Eu);
    EXPECT_EQ(theme.kalimorGold().rgba(), 0xFFA9803Eu);
    // The gold at 18 % opacity: 0.18 × 255 = 45.9, rounded to 46, is the alpha byte 0x2E. The dark
    // theme keeps this alpha and changes the gold beneath it.
    EXPECT_EQ(theme.selectionGlow().rgba(), 0x2EA9803Eu);
    EXPECT_EQ(theme.categoryColor(QStringLiteral("hadith")).rgba(), 0xFFA0784Au);
    EXPECT_EQ(theme.categoryColor(QStringLiteral("unknown")).rgba(), 0xFF8C8270u);

    choice.set(AppTheme::dark);
    ASSERT_TRUE(settle(theme));
    EXPECT_EQ(theme.annotationColor(QStringLiteral("emerald"), theme.isDark()).rgba(), 0xFF4FB39Bu);
    EXPECT_EQ(theme.kalimorGold().rgba(), 0xFFC99A52u);
    EXPECT_EQ(theme.selectionGlow().rgba(), 0x2EC99A52u);
}

TEST_F(ThemeTest, ScriptFontSetsArabicScriptUprightInTheArabicFamily)
{
    Cell<AppTheme> choice(AppTheme::light);
    Theme theme(choice);
    const QFont body = theme.text().bodyMedium.font();
    struct Case {
        const char* name;
        QString text;
        bool latinItalic;
        QString family;
        bool italic;
        int alignment;
    };
    // The first and third rows open with the same quotation mark yet expect opposite results, so
    // the script has to be found from the letters, not from the first character. Italic is granted
    // to Latin text alone: the Urdu row asks for it and must come out upright.
    const Case cases[] = {
        {"Urdu, italic asked", QStringLiteral("„اللہ نے کہا ہے“"), true, QStringLiteral("Amiri"), false, Qt::AlignRight},
        {"Arabic", QStringLiteral("…‹الصبر› مع الصابرين…"), false, QStringLiteral("Amiri"), false, Qt::AlignRight},
        {"Latin, italic asked", QStringLiteral("„Geduld“"), true, body.family(), true, Qt::AlignLeft},
        {"Latin", QStringLiteral("Geduld"), false, body.family(), false, Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont f = theme.scriptFont(c.text, body, c.latinItalic);
        EXPECT_EQ(f.family().toStdString(), c.family.toStdString());
        EXPECT_EQ(f.italic(), c.italic);
        // The size is the role's, whichever the family.
        EXPECT_EQ(f.pointSizeF(), body.pointSizeF());
        EXPECT_EQ(theme.scriptAlignment(c.text), c.alignment);
    }
}

TEST_F(ThemeTest, QmlReadsColoursTextRolesAndInvokables)
{
    Cell<AppTheme> choice(AppTheme::dark);
    Theme theme(choice);
    // Makes this test's Theme the one QML sees as the singleton, and takes it away again when the
    // scope ends, also after a failed ASSERT. A pointer left behind would refer to a destroyed
    // local.
    struct Preset {
        explicit Preset(Theme* t) { QmlPreset<Theme>::set(t); }
        ~Preset() { QmlPreset<Theme>::set(nullptr); }
    } preset(&theme);
    {
        // The inner block ends the probe and the engine while the preset and the Theme still
        // exist, so no binding outlives what it reads.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Kalimor
            QtObject {
                property color background: Theme.colors.background
                property bool dark: Theme.isDark
                property color onPrimary: Theme.roles.onPrimary
                property string family: Theme.text.bodySmall.font.family
                property int weight: Theme.text.displaySmall.font.weight
                property real spacing: Theme.text.labelSmall.font.letterSpacing
                property color bodyColor: Theme.text.bodySmall.color
                property real lineHeight: Theme.text.bodyLarge.lineHeight
                property real lineHeightPixels: Theme.text.bodyLarge.lineHeightPixels
                property real iconSize: Theme.icon.size
                property color tooltipBackground: Theme.tooltip.background
                property real scrollbarThickness: Theme.scrollbar.thickness
                property color emerald: Theme.annotationColor("emerald", Theme.isDark)
                property color glow: Theme.selectionGlow
                property color quran: Theme.categoryColor("quran")
            }
        )",
                          QUrl(QStringLiteral("qrc:/test/ThemeProbe.qml")));
        std::unique_ptr<QObject> probe(component.create());
        ASSERT_TRUE(probe) << component.errorString().toStdString();
        EXPECT_EQ(probe->property("background").value<QColor>().rgba(), 0xFF1B1B19u);
        EXPECT_TRUE(probe->property("dark").toBool());
        EXPECT_EQ(probe->property("onPrimary").value<QColor>().rgba(), 0xFF12211Du);
        EXPECT_EQ(probe->property("family").toString(), QStringLiteral("HankenGrotesk"));
        EXPECT_EQ(probe->property("weight").toInt(), 800);
        // QFont keeps letter spacing in steps of 1/64: 0.3 becomes 19/64 = 0.296875, which is off
        // by about 0.003 and inside the tolerance of one step.
        EXPECT_NEAR(probe->property("spacing").toDouble(), 0.3, 1.0 / 64);
        EXPECT_EQ(probe->property("bodyColor").value<QColor>().rgba(), 0xFFA8A39Au);
        EXPECT_DOUBLE_EQ(probe->property("lineHeight").toDouble(), 1.65);
        // The pixel height is font size times multiplier, 15 × 1.65 = 24.75.
        EXPECT_DOUBLE_EQ(probe->property("lineHeightPixels").toDouble(), 15 * 1.65);
        EXPECT_DOUBLE_EQ(probe->property("iconSize").toDouble(), 18);
        EXPECT_EQ(probe->property("tooltipBackground").value<QColor>().rgba(), 0xFFECEAE3u);
        EXPECT_DOUBLE_EQ(probe->property("scrollbarThickness").toDouble(), 6);
        EXPECT_EQ(probe->property("emerald").value<QColor>().rgba(), 0xFF4FB39Bu);
        EXPECT_EQ(probe->property("quran").value<QColor>().rgba(), 0xFF1F6F60u);

        // Bindings follow the animation to its end.
        choice.set(AppTheme::light);
        ASSERT_TRUE(settle(theme));
        EXPECT_EQ(probe->property("background").value<QColor>().rgba(), 0xFFF7F6F2u);
        EXPECT_FALSE(probe->property("dark").toBool());
        // This property comes from a method call, which has no change signal of its own. It is
        // evaluated again because its argument reads Theme.isDark, so a view that wants to follow
        // the theme must pass that property rather than a fixed value.
        EXPECT_EQ(probe->property("emerald").value<QColor>().rgba(), 0xFF1F6F60u);
        EXPECT_EQ(probe->property("glow").value<QColor>().rgba(), 0x2EA9803Eu);
    }
}

// Views swap `Qt.rgba(c.r, c.g, c.b, a)` for `Theme.withAlpha(c, a)`: the two
// must give the same colour to the last bit, or a tint would drift by a
// shade. Cases: a theme colour, one already translucent, one made in HSL,
// an alpha that 8 bits cannot hold exactly, and alphas outside 0..1.
TEST_F(ThemeTest, WithAlphaInQmlIsExactlyQtRgbaOfTheChannels)
{
    Cell<AppTheme> choice(AppTheme::light);
    Theme theme(choice);
    struct Preset {
        explicit Preset(Theme* t) { QmlPreset<Theme>::set(t); }
        ~Preset() { QmlPreset<Theme>::set(nullptr); }
    } preset(&theme);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Kalimor
        QtObject {
            // Typed as the views' colour properties are (a string has no `.r`).
            property color gold: Theme.kalimorGold
            property color primary: Theme.roles.primary
            property color translucent: "#80336699"
            property color hsl: Qt.hsla(0.6, 0.5, 0.4, 1)
            property color clear: "transparent"
            readonly property var colours: [gold, primary, translucent, hsl, clear]
            readonly property var alphas: [0, 0.18, 0.35, 1, 1.4, -0.2]
            function pairs() {
                let out = []
                for (const c of colours)
                    for (const a of alphas)
                        out.push([Theme.withAlpha(c, a), Qt.rgba(c.r, c.g, c.b, a)])
                return out
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/test/AlphaProbe.qml")));
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_TRUE(probe) << component.errorString().toStdString();
    QVariant result;
    // A QML function without a declared return type hands back a QVariant, here holding a
    // JavaScript array; the QJSValue is then turned into a list of two-element lists.
    ASSERT_TRUE(QMetaObject::invokeMethod(probe.get(), "pairs", Q_RETURN_ARG(QVariant, result)));
    const QVariantList pairs = result.value<QJSValue>().toVariant().toList();
    // Five colours times six alphas. Without this count an empty result would pass, as the loop
    // would check nothing.
    ASSERT_EQ(pairs.size(), 5 * 6);
    for (const QVariant& pair : pairs) {
        const QVariantList p = pair.toList();
        const QColor ours = p.at(0).value<QColor>();
        const QColor rgba = p.at(1).value<QColor>();
        SCOPED_TRACE(rgba.name(QColor::HexArgb).toStdString());
        // QColor's equality compares the colour model and 16-bit channels, so it is stricter than
        // comparing rgba(): an HSL result, or an alpha rounded to 8 bits, would fail here.
        EXPECT_EQ(ours, rgba);
        EXPECT_EQ(ours.alphaF(), rgba.alphaF());
    }

    // Replaced, not multiplied: the translucent colour's own alpha is gone.
    EXPECT_EQ(theme.withAlpha(QColor::fromRgba(0x80336699), 1).rgba(), 0xFF336699u);
    EXPECT_EQ(theme.withAlpha(QColor::fromRgba(0xFFA9803E), 0.18).rgba(), 0x2EA9803Eu);
}

} // namespace
} // namespace kalimor
