// The palettes, the theme built from each, the marking colours and the blend
// used while a theme change animates.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRgb>
#include <QScreen>

#include "app/theme/app_colors.h"
#include "app/theme/category_colors.h"
#include "app/theme/kalimor_colors.h"
#include "app/theme/theme_data.h"

namespace kalimor {
namespace {

// Reduces a colour to eight bits a channel, alpha first, to compare it with a hex literal.
// QColor's own equality looks at finer channel values, so two colours that show the same bytes
// could still differ there.
QRgb rgba(const QColor& c)
{
    return c.rgba();
}

// Runs each of the four choices under both platform brightnesses. Only `system` follows the
// platform; the other three give the same palette and brightness in both rows.
TEST(ThemeDataFor, ChoosesThePaletteByChoiceAndPlatformBrightness)
{
    struct Case {
        AppTheme theme;
        Brightness platform;
        const AppColors& palette;
        Brightness brightness;
    };
    const Case cases[] = {
        {AppTheme::light, Brightness::light, AppColors::light(), Brightness::light},
        {AppTheme::light, Brightness::dark, AppColors::light(), Brightness::light},
        {AppTheme::dark, Brightness::light, AppColors::dark(), Brightness::dark},
        {AppTheme::dark, Brightness::dark, AppColors::dark(), Brightness::dark},
        {AppTheme::sepia, Brightness::light, AppColors::sepia(), Brightness::light},
        {AppTheme::sepia, Brightness::dark, AppColors::sepia(), Brightness::light},
        {AppTheme::system, Brightness::dark, AppColors::dark(), Brightness::dark},
        {AppTheme::system, Brightness::light, AppColors::light(), Brightness::light},
    };
    for (const Case& c : cases) {
        // The checks below do not stop the loop, so the trace tells which case a failure belongs
        // to, such as "on dark" for a dark platform.
        SCOPED_TRACE(appThemeName(c.theme).toStdString() + (c.platform == Brightness::dark ? " on dark" : " on light"));
        const ThemeData t = themeDataFor(c.theme, c.platform);
        EXPECT_EQ(t.palette, c.palette);
        EXPECT_EQ(t.brightness, c.brightness);
    }
}

TEST(ThemeDataFor, SepiaIsALightTheme)
{
    // The dark platform is the harder case: if sepia followed the platform, the brightness and the
    // colours below would come out dark.
    const ThemeData sepia = themeDataFor(AppTheme::sepia, Brightness::dark);
    EXPECT_EQ(sepia.brightness, Brightness::light);
    EXPECT_EQ(rgba(sepia.roles.onPrimary), 0xFFFFFFFFu);
    EXPECT_EQ(rgba(sepia.roles.onSecondary), 0xFFFFFFFFu);
    // A light theme has a dark tooltip. These are the same two values the light palette's tooltip
    // is expected to have further down.
    EXPECT_EQ(rgba(sepia.tooltip.background), 0xFF232320u);
    EXPECT_EQ(rgba(sepia.tooltip.textColor), 0xFFECEAE3u);
    // On a light theme this role takes the palette's text colour. On the dark one it is the accent
    // instead, as the table in the next test shows: 0xFF4FB39B, equal to dark's `primary`.
    EXPECT_EQ(rgba(sepia.roles.onPrimaryContainer), rgba(AppColors::sepia().text));
    EXPECT_EQ(rgba(sepia.roles.primary), 0xFF1F6F60u);
}

TEST(BuildTheme, ColourRolesFollowThePalette)
{
    const ThemeData dark = buildTheme(AppColors::dark());
    const ThemeData light = buildTheme(AppColors::light());
    // One row holds a role's value from both built themes beside the bytes expected of each, so a
    // role wired to the wrong palette field shows up on at least one side where the palettes
    // differ.
    struct Case {
        const char* role;
        QColor darkValue;
        QRgb expectedDark;
        QColor lightValue;
        QRgb expectedLight;
    };
    // Several roles share a colour on purpose of the table: `surface` equals `canvas`, and
    // `outline`, `outlineVariant` and `divider` are one value in each theme. `error` is the same
    // in both themes, so its row cannot tell the palettes apart.
    const Case cases[] = {
        {"primary", dark.roles.primary, 0xFF4FB39B, light.roles.primary, 0xFF1F6F60},
        {"onPrimary", dark.roles.onPrimary, 0xFF12211D, light.roles.onPrimary, 0xFFFFFFFF},
        {"secondary", dark.roles.secondary, 0xFFC99A52, light.roles.secondary, 0xFFA9803E},
        {"onSecondary", dark.roles.onSecondary, 0xFF221A0E, light.roles.onSecondary, 0xFFFFFFFF},
        {"error", dark.roles.error, 0xFFA8533C, light.roles.error, 0xFFA8533C},
        {"onError", dark.roles.onError, 0xFFFFFFFF, light.roles.onError, 0xFFFFFFFF},
        {"surface", dark.roles.surface, 0xFF232320, light.roles.surface, 0xFFFFFFFF},
        {"onSurface", dark.roles.onSurface, 0xFFECEAE3, light.roles.onSurface, 0xFF1A1A18},
        {"primaryContainer", dark.roles.primaryContainer, 0xFF1E2E2A, light.roles.primaryContainer, 0xFFE6F0EC},
        {"onPrimaryContainer", dark.roles.onPrimaryContainer, 0xFF4FB39B, light.roles.onPrimaryContainer, 0xFF1A1A18},
        {"surfaceContainerHigh", dark.roles.surfaceContainerHigh, 0xFF1E1E1B, light.roles.surfaceContainerHigh, 0xFFF1EFE9},
        {"surfaceContainerHighest", dark.roles.surfaceContainerHighest, 0xFF1E1E1B, light.roles.surfaceContainerHighest, 0xFFF1EFE9},
        {"onSurfaceVariant", dark.roles.onSurfaceVariant, 0xFFA8A39A, light.roles.onSurfaceVariant, 0xFF57544D},
        {"outline", dark.roles.outline, 0xFF34332E, light.roles.outline, 0xFFE7E3DA},
        {"outlineVariant", dark.roles.outlineVariant, 0xFF34332E, light.roles.outlineVariant, 0xFFE7E3DA},
        {"pageBackground", dark.roles.pageBackground, 0xFF1B1B19, light.roles.pageBackground, 0xFFF7F6F2},
        {"canvas", dark.roles.canvas, 0xFF232320, light.roles.canvas, 0xFFFFFFFF},
        {"divider", dark.roles.divider, 0xFF34332E, light.roles.divider, 0xFFE7E3DA},
        // Opacity replaces the alpha: 0.08 × 255 = 20.4 → 20, 0.10 × 255 = 25.5 → 26.
        {"hover", dark.roles.hover, 0x144FB39B, light.roles.hover, 0x141F6F60},
        {"highlight", dark.roles.highlight, 0x1A4FB39B, light.roles.highlight, 0x1A1F6F60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(rgba(c.darkValue), c.expectedDark);
        EXPECT_EQ(rgba(c.lightValue), c.expectedLight);
    }
    // The tolerance is one eight-bit step, about 0.0039, because alpha may have been rounded to a
    // byte: 20 / 255 = 0.0784 is 0.0016 away from 0.08, and 26 / 255 = 0.1020 is 0.0020 away from
    // 0.10.
    EXPECT_NEAR(dark.roles.hover.alphaF(), 0.08, 1.0 / 255);
    EXPECT_NEAR(dark.roles.highlight.alphaF(), 0.10, 1.0 / 255);
    EXPECT_FALSE(dark.inkSplash);
}

TEST(BuildTheme, TextRolesOnTheLatinFamily)
{
    const ThemeData t = buildTheme(AppColors::dark());
    const QRgb text = rgba(AppColors::dark().text);
    const QRgb muted = rgba(AppColors::dark().textMuted);
    // Needed to turn a font's point size back into pixels. It takes a running Qt application with
    // a screen, which the test program's main sets up before the tests run.
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // `size` is in pixels and `lineHeight` a multiple of it, with 0 where the role sets none.
    // `weight` is the nominal weight, `wght` the finer value that goes with it, for example 700
    // and 720.
    struct Case {
        const char* role;
        TextStyle style;
        qreal size;
        int weight;
        int wght;
        qreal letterSpacing;
        qreal lineHeight;
        QRgb color;
    };
    // Four roles are muted: titleSmall, bodySmall, labelMedium and labelSmall. The weight pairs
    // agree with the mapping tested in WghtOf below, so a change there has to be made here too.
    const Case cases[] = {
        {"displaySmall", t.text.displaySmall, 22, 800, 800, -0.4, 0, text},
        {"headlineMedium", t.text.headlineMedium, 17, 700, 720, -0.2, 0, text},
        {"titleLarge", t.text.titleLarge, 15.5, 700, 720, -0.1, 0, text},
        {"titleMedium", t.text.titleMedium, 14, 600, 620, 0, 0, text},
        {"titleSmall", t.text.titleSmall, 12.5, 600, 620, 0, 0, muted},
        {"bodyLarge", t.text.bodyLarge, 15, 400, 430, 0, 1.65, text},
        {"bodyMedium", t.text.bodyMedium, 13.5, 400, 430, 0, 1.6, text},
        {"bodySmall", t.text.bodySmall, 12.5, 400, 430, 0, 1.5, muted},
        {"labelLarge", t.text.labelLarge, 13, 600, 620, 0.1, 0, text},
        {"labelMedium", t.text.labelMedium, 12, 600, 620, 0, 0, muted},
        {"labelSmall", t.text.labelSmall, 11, 600, 620, 0.3, 0, muted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(c.style.family, QStringLiteral("HankenGrotesk"));
        EXPECT_DOUBLE_EQ(c.style.size, c.size);
        EXPECT_EQ(c.style.weight, c.weight);
        EXPECT_EQ(c.style.wght, c.wght);
        EXPECT_DOUBLE_EQ(c.style.letterSpacing, c.letterSpacing);
        EXPECT_DOUBLE_EQ(c.style.lineHeight, c.lineHeight);
        EXPECT_EQ(rgba(c.style.color), c.color);

        // What QML receives: the nominal static weight, the exact pixel size
        // once Qt resolves the point size, the letter spacing.
        const QFont f = c.style.font();
        // QFont returns the family it was asked for, so this holds whether or not the font is
        // installed.
        EXPECT_EQ(f.family(), QStringLiteral("HankenGrotesk"));
        EXPECT_EQ(f.weight(), c.weight);
        // Points are 1/72 inch, so pixels = points × dpi / 72. At 96 dpi a 12 pixel role has a 9
        // point font, and 9 × 96 / 72 gives 12 again.
        EXPECT_NEAR(f.pointSizeF() * dpi / 72, c.size, 1e-9);
        // QFont keeps letter spacing in 1/64 pixel steps.
        EXPECT_NEAR(f.letterSpacing(), c.letterSpacing, 1.0 / 64);
        // For bodyLarge 15 × 1.65 = 24.75 pixels. A role without a line height gives 0 here, not
        // its font size.
        EXPECT_DOUBLE_EQ(c.style.lineHeightPixels(), c.size * c.lineHeight);
    }
}

TEST(BuildTheme, IconsTooltipsAndScrollbars)
{
    const ThemeData dark = buildTheme(AppColors::dark());
    const ThemeData light = buildTheme(AppColors::light());
    EXPECT_DOUBLE_EQ(dark.icon.size, 18);
    // The icon colours are those expected of `onSurfaceVariant` in the role table, for dark and
    // light alike.
    EXPECT_EQ(rgba(dark.icon.color), 0xFFA8A39Au);
    EXPECT_EQ(rgba(light.icon.color), 0xFF57544Du);

    EXPECT_DOUBLE_EQ(dark.tooltip.radius, 8);
    // Tooltips invert the theme: the dark theme's has the light text colour 0xFFECEAE3 as its
    // background, the light theme's the dark surface 0xFF232320.
    EXPECT_EQ(rgba(dark.tooltip.background), 0xFFECEAE3u);
    EXPECT_EQ(rgba(dark.tooltip.textColor), 0xFF1A1A18u);
    EXPECT_EQ(rgba(light.tooltip.background), 0xFF232320u);
    EXPECT_EQ(rgba(light.tooltip.textColor), 0xFFECEAE3u);
    EXPECT_DOUBLE_EQ(dark.tooltip.textSize, 11.5);
    EXPECT_EQ(dark.tooltip.font().family(), QStringLiteral("HankenGrotesk"));
    EXPECT_EQ(dark.tooltip.delayMs, 450);

    EXPECT_DOUBLE_EQ(light.scrollbar.thickness, 6);
    EXPECT_DOUBLE_EQ(light.scrollbar.radius, 8);
    // The thumb has the same colour as `divider` and `outline` in each theme.
    EXPECT_EQ(rgba(light.scrollbar.thumbColor), 0xFFE7E3DAu);
    EXPECT_EQ(rgba(dark.scrollbar.thumbColor), 0xFF34332Eu);
}

TEST(WghtOf, MapsTheNineStandardWeightsAndDefaultsTo430)
{
    // Four of the nine weights are shifted, 400, 500, 600 and 700; the others map to themselves.
    // Only exact matches count: 450 lies between two entries but gives the default 430, as do 0,
    // 1000 and a negative weight.
    const std::pair<int, int> cases[] = {{100, 100}, {200, 200}, {300, 300}, {400, 430}, {500, 520},
                                         {600, 620}, {700, 720}, {800, 800}, {900, 900}, {450, 430},
                                         {0, 430},   {1000, 430}, {-400, 430}};
    for (const auto& [weight, wght] : cases)
        EXPECT_EQ(wghtOf(weight), wght) << "weight " << weight;
}

TEST(StaticWeightFor, TakesTheNearestStaticFace)
{
    // Leads from the finer values back to a face: 430 is 30 away from 400 and 70 from 500, so it
    // takes Normal. Values beyond the range end at the outermost faces, 0 at Thin and 2000 at
    // Black. No case lies half way between two faces, so a tie is not pinned down here.
    const std::pair<int, QFont::Weight> cases[] = {
        {100, QFont::Thin},   {300, QFont::Light},    {430, QFont::Normal},   {520, QFont::Medium},
        {620, QFont::DemiBold}, {720, QFont::Bold},   {800, QFont::ExtraBold}, {900, QFont::Black},
        {0, QFont::Thin},     {2000, QFont::Black},
    };
    for (const auto& [wght, weight] : cases)
        EXPECT_EQ(staticWeightFor(wght), weight) << "wght " << wght;
}

TEST(AppColorsLerp, EndsEqualThePalettesAndBrightnessFlipsHalfWay)
{
    const AppColors& from = AppColors::dark();
    const AppColors& to = AppColors::light();
    // The whole palettes are compared, so a blend must reach each end exactly, with no rounding
    // left over.
    EXPECT_EQ(from.lerp(to, 0), from);
    EXPECT_EQ(from.lerp(to, 1), to);

    // A boolean cannot blend, so it switches once: below 0.5 it is the start's, from 0.5 on the
    // target's.
    const AppColors before = from.lerp(to, 0.49);
    const AppColors half = from.lerp(to, 0.5);
    EXPECT_TRUE(before.isDark);
    EXPECT_FALSE(half.isDark);
    // The same two points in the other direction, which shows that the switch depends on the
    // progress and not on which side is dark.
    EXPECT_TRUE(to.lerp(from, 0.5).isDark);
    EXPECT_FALSE(to.lerp(from, 0.49).isDark);

    // background 0xFF1B1B19 -> 0xFFF7F6F2: each channel half-way.
    EXPECT_EQ(rgba(half.background), qRgba(0x89, 0x89, 0x86, 0xFF));
    // markGold 0x33F0C85A -> 0xFFFBEBC4: alpha blends too (0x33 -> 0xFF).
    EXPECT_EQ(rgba(half.markGold), qRgba(0xF6, 0xDA, 0x8F, 0x99));
    // At 0.49 the blend is just short of half: 27 + 220 × 0.49 = 134.8 → 135.
    EXPECT_EQ(qRed(rgba(before.background)), 135);
    // Every colour field blends, none is left at either end.
    const AppColors a = AppColors::sepia();
    // The check below needs two palettes that differ in each listed colour. One they shared would
    // equal both ends at the middle too and fail, though it was blended correctly.
    const AppColors b = AppColors::dark();
    const AppColors m = a.lerp(b, 0.5);
    // Pointers to members let one loop visit the fields. The list is kept by hand: a colour field
    // added to AppColors is not checked here until it is added as well.
    const QColor AppColors::*colours[] = {&AppColors::background, &AppColors::surface, &AppColors::surfaceHigh,
                                          &AppColors::text,       &AppColors::textMuted, &AppColors::textFaint,
                                          &AppColors::line,       &AppColors::accent,  &AppColors::accentContainer,
                                          &AppColors::gold,       &AppColors::goldSoft, &AppColors::markGold,
                                          &AppColors::markGreen,  &AppColors::markBlue, &AppColors::markRose};
    for (auto field : colours) {
        // Being different from both ends is enough to catch a field that was copied from one side
        // instead of blended.
        EXPECT_NE(rgba(m.*field), rgba(a.*field));
        EXPECT_NE(rgba(m.*field), rgba(b.*field));
    }
}

TEST(LerpColor, StaysWithinTheChannelRangeWhenACurveOvershoots)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Without a limit the channels would reach 255 × 1.2 = 306, and -51 in the next line; they
    // stop at 255 and 0. Alpha is 255 at both ends and stays there.
    EXPECT_EQ(rgba(lerpColor(black, white, 1.2)), 0xFFFFFFFFu);
    EXPECT_EQ(rgba(lerpColor(black, white, -0.2)), 0xFF000000u);
}

TEST(KalimorColors, AnnotationByNameAndBrightness)
{
    struct Case {
        const char* name;
        QRgb dark;
        QRgb light;
    };
    // Three names have colours of their own. Gold is also the answer for an empty name, an unknown
    // one and "Emerald", since names are matched with their case. Blue and rose do not change with
    // the brightness.
    const Case cases[] = {
        {"emerald", 0xFF4FB39B, 0xFF1F6F60}, {"blue", 0xFF55799B, 0xFF55799B},  {"rose", 0xFFA8533C, 0xFFA8533C},
        {"gold", 0xFFC99A52, 0xFFA9803E},    {"", 0xFFC99A52, 0xFFA9803E},      {"purple", 0xFFC99A52, 0xFFA9803E},
        {"Emerald", 0xFFC99A52, 0xFFA9803E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rgba(KalimorColors::annotation(QString::fromLatin1(c.name), Brightness::dark)), c.dark);
        EXPECT_EQ(rgba(KalimorColors::annotation(QString::fromLatin1(c.name), Brightness::light)), c.light);
    }
}

TEST(KalimorColors, GoldAndSelectionGlow)
{
    EXPECT_EQ(rgba(KalimorColors::gold(Brightness::dark)), 0xFFC99A52u);
    EXPECT_EQ(rgba(KalimorColors::gold(Brightness::light)), 0xFFA9803Eu);
    // 0.18 × 255 = 45.9 → 46 (0x2E), colour channels untouched.
    EXPECT_EQ(rgba(KalimorColors::selectionGlow(Brightness::dark)), 0x2EC99A52u);
    // The glow is that brightness's gold with a new alpha: 0xFFA9803E becomes 0x2EA9803E.
    EXPECT_EQ(rgba(KalimorColors::selectionGlow(Brightness::light)), 0x2EA9803Eu);
}

TEST(CategoryColors, KnownSlugsAndNothingForOthers)
{
    const std::pair<const char*, QRgb> cases[] = {
        {"quran", 0xFF1F6F60},        {"tafsir", 0xFF55799B},      {"hadith", 0xFFA0784A},
        {"sharh", 0xFF8A6FA0},        {"encyclopedia", 0xFF5E8E62}, {"sirah", 0xFFB07A50},
        {"fatwa", 0xFF5594A0},        {"refutations", 0xFFA56456}, {"islamic-misc", 0xFF8B8F56},
        {"fiqh", 0xFF5C7BA8},         {"misc", 0xFF8C8270},
    };
    for (const auto& [slug, colour] : cases) {
        const auto c = categoryColor(QString::fromLatin1(slug));
        // Stops the test on an unknown slug, because reading an empty optional in the next line
        // would be undefined.
        ASSERT_TRUE(c.has_value()) << slug;
        EXPECT_EQ(rgba(*c), colour) << slug;
    }
    // Slugs are matched with their case, and an unknown or empty one gives no colour at all. The
    // fallback is not applied here; a caller has to ask for it separately.
    EXPECT_FALSE(categoryColor(QStringLiteral("Quran")).has_value());
    EXPECT_FALSE(categoryColor(QString()).has_value());
    // The same colour as the "misc" category's.
    EXPECT_EQ(rgba(fallbackCategoryColor()), 0xFF8C8270u);
}

TEST(ThemeMode, MainThemeAndModeOfEachChoice)
{
    // `main` is the palette of the choice's main theme, which need not be the one in force; the
    // last two are the palettes in force on a light and on a dark platform.
    struct Case {
        AppTheme theme;
        ThemeMode mode;
        const AppColors& main;
        const AppColors& onLightPlatform;
        const AppColors& onDarkPlatform;
    };
    // Dark is the case to watch: its main theme is the light one, yet the dark palette is in force
    // on either platform. Only `system` has two different palettes in the last columns.
    const Case cases[] = {
        {AppTheme::light, ThemeMode::light, AppColors::light(), AppColors::light(), AppColors::light()},
        {AppTheme::dark, ThemeMode::dark, AppColors::light(), AppColors::dark(), AppColors::dark()},
        {AppTheme::sepia, ThemeMode::light, AppColors::sepia(), AppColors::sepia(), AppColors::sepia()},
        {AppTheme::system, ThemeMode::system, AppColors::light(), AppColors::light(), AppColors::dark()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(appThemeName(c.theme).toStdString());
        EXPECT_EQ(themeModeFor(c.theme), c.mode);
        EXPECT_EQ(mainThemeFor(c.theme).palette, c.main);
        EXPECT_EQ(themeInForce(c.theme, Brightness::light).palette, c.onLightPlatform);
        EXPECT_EQ(themeInForce(c.theme, Brightness::dark).palette, c.onDarkPlatform);
    }
}

TEST(LerpTheme, BlendsEveryColourAndFlipsTheRest)
{
    const ThemeData a = buildTheme(AppColors::dark());
    const ThemeData b = buildTheme(AppColors::sepia());
    // At 0 and 1 the complete theme must equal its source, including sizes, fonts and flags.
    EXPECT_EQ(lerpTheme(a, b, 0), a);
    EXPECT_EQ(lerpTheme(a, b, 1), b);
    // Below half way the colours have already moved, while the brightness is still that of the
    // dark start. At 0.6 it is sepia's, which is light.
    const ThemeData mid = lerpTheme(a, b, 0.3);
    EXPECT_EQ(mid.brightness, Brightness::dark);
    EXPECT_EQ(lerpTheme(a, b, 0.6).brightness, Brightness::light);
    // The expected value comes from lerpColor itself, so these lines check that each part of the
    // theme is blended by the same rule and progress. One colour stands for each group: roles,
    // text, tooltip, scrollbar and icon.
    EXPECT_EQ(rgba(mid.roles.onPrimary), rgba(lerpColor(a.roles.onPrimary, b.roles.onPrimary, 0.3)));
    EXPECT_EQ(rgba(mid.text.bodySmall.color), rgba(lerpColor(a.text.bodySmall.color, b.text.bodySmall.color, 0.3)));
    EXPECT_EQ(rgba(mid.tooltip.background), rgba(lerpColor(a.tooltip.background, b.tooltip.background, 0.3)));
    EXPECT_EQ(rgba(mid.scrollbar.thumbColor), rgba(lerpColor(a.scrollbar.thumbColor, b.scrollbar.thumbColor, 0.3)));
    EXPECT_EQ(rgba(mid.icon.color), rgba(lerpColor(a.icon.color, b.icon.color, 0.3)));
}

} // namespace
} // namespace kalimor
