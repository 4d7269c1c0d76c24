/*
 * Turns a palette into a complete theme, chooses the theme that applies and blends two themes
 * during a change. buildTheme fills every part from one AppColors; themeDataFor picks the palette
 * to hand it, and themeInForce reaches that through a mode (themeModeFor) and a main theme
 * (mainThemeFor). lerpTheme walks the two `fields` tables to mix colours role by role. Text roles
 * hold plain numbers until font() turns them into a QFont. Nothing is cached, so each call builds
 * its theme anew.
 */
#include "app/theme/theme_data.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kalimor {

// lerpTheme blends exactly the roles listed here; a colour left out would jump at the half-way
// point instead of fading. Keep the count in step with the list: std::array fills missing entries
// with null member pointers, which must not be dereferenced.
const std::array<QColor ColorRoles::*, 20> ColorRoles::fields = {
    &ColorRoles::primary,          &ColorRoles::onPrimary,
    &ColorRoles::secondary,        &ColorRoles::onSecondary,
    &ColorRoles::error,            &ColorRoles::onError,
    &ColorRoles::surface,          &ColorRoles::onSurface,
    &ColorRoles::primaryContainer, &ColorRoles::onPrimaryContainer,
    &ColorRoles::surfaceContainerHigh, &ColorRoles::surfaceContainerHighest,
    &ColorRoles::onSurfaceVariant, &ColorRoles::outline,
    &ColorRoles::outlineVariant,   &ColorRoles::pageBackground,
    &ColorRoles::canvas,           &ColorRoles::divider,
    &ColorRoles::hover,            &ColorRoles::highlight,
};

// Same contract as ColorRoles::fields, but lerpTheme uses it to reach only the colour of each
// style.
const std::array<TextStyle TextRoles::*, 11> TextRoles::fields = {
    &TextRoles::displaySmall, &TextRoles::headlineMedium, &TextRoles::titleLarge, &TextRoles::titleMedium,
    &TextRoles::titleSmall,   &TextRoles::bodyLarge,      &TextRoles::bodyMedium, &TextRoles::bodySmall,
    &TextRoles::labelLarge,   &TextRoles::labelMedium,    &TextRoles::labelSmall,
};

// A weight that is not one of the listed hundreds is treated like regular, so 450 gives 430.
int wghtOf(int nominalWeight)
{
    switch (nominalWeight) {
    case 100: return 100;
    case 200: return 200;
    case 300: return 300;
    case 400: return 430;
    case 500: return 520;
    case 600: return 620;
    case 700: return 720;
    case 800: return 800;
    case 900: return 900;
    default: return 430;
    }
}

// Undoes the extra heaviness added by wghtOf: 430 / 100 rounds to 4 and gives 400, 720 gives 700.
// The clamp keeps the result within QFont's 100 to 900, so 40 rounds to 0 and still becomes 100.
QFont::Weight staticWeightFor(int wght)
{
    const int hundreds = std::clamp(static_cast<int>(std::lround(wght / 100.0)), 1, 9);
    return static_cast<QFont::Weight>(hundreds * 100);
}

// At 96 DPI, 15.5 pixels become 15.5 × 72 / 96 = 11.625 points.
qreal pointSizeForPixels(qreal pixels)
{
    // Qt turns a point size into pixels with the primary screen's logical
    // DPI (96 when told to ignore it); invert that here so that fractional
    // pixel sizes such as 15.5 survive, which setPixelSize(int) would round.
    qreal dpi = 96;
    if (!QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
        // Without a primary screen the DPI stays at 96, so the division is still defined.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            dpi = std::round(screen->logicalDotsPerInchY());
    }
    return pixels * 72.0 / dpi;
}

// A QFont has no line height, so text that needs one must also take lineHeightPixels().
QFont TextStyle::font() const
{
    QFont f(family);
    f.setPointSizeF(pointSizeForPixels(size));
    f.setWeight(staticWeight());
    // AbsoluteSpacing counts in pixels, the unit this field is kept in.
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

// Sets no weight, so tooltips use QFont's default rather than a value from the weight axis.
QFont TooltipStyle::font() const
{
    QFont f(family);
    f.setPointSizeF(pointSizeForPixels(textSize));
    return f;
}

namespace {

const QColor kWhite = QColor(0xFF, 0xFF, 0xFF);

// Takes only the nominal weight and derives the axis value from it, so that the two cannot drift
// apart within a role.
TextStyle role(qreal size, int weight, qreal letterSpacing, qreal lineHeight, const QColor& color)
{
    return TextStyle{.family = kLatinFontFamily,
                     .size = size,
                     .weight = weight,
                     .wght = wghtOf(weight),
                     .letterSpacing = letterSpacing,
                     .lineHeight = lineHeight,
                     .color = color};
}

} // namespace

// Tests only whether the palette is dark, not which theme it belongs to: any palette that is not
// dark gets the white inks and the dark tooltip.
ThemeData buildTheme(const AppColors& p)
{
    const bool dark = p.isDark;
    ThemeData t;
    t.brightness = p.brightness();
    t.palette = p;
    // The literals are 0xAARRGGBB, with FF as full opacity. Hover and highlight are the accent at
    // 8 % and 10 %, so whatever lies beneath them shows through.
    t.roles = ColorRoles{
        .primary = p.accent,
        .onPrimary = dark ? QColor::fromRgba(0xFF12211D) : kWhite,
        .secondary = p.gold,
        .onSecondary = dark ? QColor::fromRgba(0xFF221A0E) : kWhite,
        .error = QColor::fromRgba(0xFFA8533C),
        .onError = kWhite,
        .surface = p.surface,
        .onSurface = p.text,
        .primaryContainer = p.accentContainer,
        .onPrimaryContainer = dark ? p.accent : p.text,
        .surfaceContainerHigh = p.surfaceHigh,
        .surfaceContainerHighest = p.surfaceHigh,
        .onSurfaceVariant = p.textMuted,
        .outline = p.line,
        .outlineVariant = p.line,
        .pageBackground = p.background,
        .canvas = p.surface,
        .divider = p.line,
        .hover = withOpacity(p.accent, 0.08),
        .highlight = withOpacity(p.accent, 0.10),
    };
    // Arguments are size, nominal weight, letter spacing, line-height multiple and colour.
    // bodyLarge, for instance, gets lines of 15 × 1.65 = 24.75 pixels, while a multiple of 0 keeps
    // the font's own height.
    t.text = TextRoles{
        .displaySmall = role(22, 800, -0.4, 0, p.text),
        .headlineMedium = role(17, 700, -0.2, 0, p.text),
        .titleLarge = role(15.5, 700, -0.1, 0, p.text),
        .titleMedium = role(14, 600, 0, 0, p.text),
        .titleSmall = role(12.5, 600, 0, 0, p.textMuted),
        .bodyLarge = role(15, 400, 0, 1.65, p.text),
        .bodyMedium = role(13.5, 400, 0, 1.6, p.text),
        .bodySmall = role(12.5, 400, 0, 1.5, p.textMuted),
        .labelLarge = role(13, 600, 0.1, 0, p.text),
        .labelMedium = role(12, 600, 0, 0, p.textMuted),
        .labelSmall = role(11, 600, 0.3, 0, p.textMuted),
    };
    t.icon = IconStyle{.size = 18, .color = p.textMuted};
    // Tooltips are drawn inverted against the palette.
    t.tooltip = TooltipStyle{
        .radius = 8,
        .background = dark ? QColor::fromRgba(0xFFECEAE3) : QColor::fromRgba(0xFF232320),
        .textColor = dark ? QColor::fromRgba(0xFF1A1A18) : QColor::fromRgba(0xFFECEAE3),
        .family = kLatinFontFamily,
        .textSize = 11.5,
        .delayMs = 450,
    };
    t.scrollbar = ScrollbarStyle{.thickness = 6, .radius = 8, .thumbColor = p.line};
    t.fontFamily = kLatinFontFamily;
    t.inkSplash = false;
    return t;
}

// `platform` matters only for `system`; an explicit choice ignores it.
ThemeData themeDataFor(AppTheme theme, Brightness platform)
{
    if (theme == AppTheme::system)
        theme = platform == Brightness::dark ? AppTheme::dark : AppTheme::light;
    // `system` has been replaced by now and is listed only to cover the enumerator; `light` leaves
    // the switch for the final return.
    switch (theme) {
    case AppTheme::dark: return buildTheme(AppColors::dark());
    case AppTheme::sepia: return buildTheme(AppColors::sepia());
    case AppTheme::light:
    case AppTheme::system: break;
    }
    return buildTheme(AppColors::light());
}

// `t` is passed on unclamped, so callers should keep it within 0 to 1.
ThemeData lerpTheme(const ThemeData& a, const ThemeData& b, double t)
{
    // Copying the nearer end first gives every value not blended below its half-way flip: t = 0.49
    // keeps a's sizes, t = 0.5 already has b's.
    ThemeData out = t < 0.5 ? a : b;
    out.palette = a.palette.lerp(b.palette, t);
    // Read from the blended palette, not from the copy, so that theme and palette report the same
    // brightness.
    out.brightness = out.palette.brightness();
    for (auto field : ColorRoles::fields)
        out.roles.*field = lerpColor(a.roles.*field, b.roles.*field, t);
    for (auto field : TextRoles::fields)
        (out.text.*field).color = lerpColor((a.text.*field).color, (b.text.*field).color, t);
    out.icon.color = lerpColor(a.icon.color, b.icon.color, t);
    out.tooltip.background = lerpColor(a.tooltip.background, b.tooltip.background, t);
    out.tooltip.textColor = lerpColor(a.tooltip.textColor, b.tooltip.textColor, t);
    out.scrollbar.thumbColor = lerpColor(a.scrollbar.thumbColor, b.scrollbar.thumbColor, t);
    return out;
}

// Sepia counts as light mode because mainThemeFor supplies the sepia theme in that mode.
ThemeMode themeModeFor(AppTheme theme)
{
    switch (theme) {
    case AppTheme::light: return ThemeMode::light;
    case AppTheme::dark: return ThemeMode::dark;
    case AppTheme::sepia: return ThemeMode::light;
    case AppTheme::system: return ThemeMode::system;
    }
    // Reached only by a value outside the enumerators.
    return ThemeMode::dark;
}

// `dark` and `system` also get the light theme here, as the counterpart to the dark one.
ThemeData mainThemeFor(AppTheme theme)
{
    return theme == AppTheme::sepia ? themeDataFor(AppTheme::sepia, Brightness::light)
                                    : themeDataFor(AppTheme::light, Brightness::light);
}

// Only `system` looks at the platform: sepia stays sepia on a dark platform, while `system` there
// gives the dark theme.
ThemeData themeInForce(AppTheme theme, Brightness platform)
{
    const ThemeData darkTheme = themeDataFor(AppTheme::dark, Brightness::dark);
    switch (themeModeFor(theme)) {
    case ThemeMode::light: return mainThemeFor(theme);
    case ThemeMode::dark: return darkTheme;
    case ThemeMode::system: return platform == Brightness::dark ? darkTheme : mainThemeFor(theme);
    }
    return darkTheme;
}

} // namespace kalimor
