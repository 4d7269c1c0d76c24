#pragma once

// A theme: one palette turned into everything the views style themselves by
// (colour roles, text roles, icons, tooltips, scrollbars), and the choice of
// which theme is in force for the user's `AppTheme`.
//
// Latin text uses a variable-weight family. Qt 6.4 cannot set a font
// variation axis, so each text role keeps its axis value (`wght`) as data and
// is drawn with the nearest static weight of the family (`staticWeightFor`).

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <array>

#include "app/theme/app_theme.h"
#include "app/theme/app_colors.h"

namespace kalimor {

inline const QString kLatinFontFamily = QStringLiteral("HankenGrotesk");
// The family of Arabic-script prose outside the Quran text (quotes, snippets).
inline const QString kArabicFontFamily = QStringLiteral("Amiri");
// The family of Quran text outside the reader (a verse quoted, a word form),
// whatever script the reader is set to.
inline const QString kQuranFontFamily = QStringLiteral("UthmanicHafs");
// The serif of long Latin prose (translations, book and tafsir text).
inline const QString kSerifFontFamily = QStringLiteral("Newsreader");

// The value on the weight axis for a nominal weight: regular to bold are
// drawn 20 to 30 units heavier than named, the extremes stay as they are.
int wghtOf(int nominalWeight);

// The static weight that stands in for an axis value: the nearest hundred.
QFont::Weight staticWeightFor(int wght);

// Logical pixels to the point size that Qt turns back into those pixels.
qreal pointSizeForPixels(qreal pixels);

struct ColorRoles {
    Q_GADGET
    QML_VALUE_TYPE(colorRoles)
    QML_UNCREATABLE("Colour roles come from the theme.")
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant CONSTANT)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground CONSTANT)
    Q_PROPERTY(QColor canvas MEMBER canvas CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
    Q_PROPERTY(QColor hover MEMBER hover CONSTANT)
    Q_PROPERTY(QColor highlight MEMBER highlight CONSTANT)

public:
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor onSurfaceVariant;
    QColor outline;
    QColor outlineVariant;
    QColor pageBackground;
    QColor canvas;
    QColor divider;
    QColor hover;     // pointer over an interactive element
    QColor highlight; // pressed

    static const std::array<QColor ColorRoles::*, 20> fields;

    friend bool operator==(const ColorRoles&, const ColorRoles&) = default;
};

struct TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    QML_UNCREATABLE("Text styles come from the theme.")
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(qreal size MEMBER size CONSTANT)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight CONSTANT)
    Q_PROPERTY(qreal lineHeightPixels READ lineHeightPixels CONSTANT)

public:
    QString family = kLatinFontFamily;
    qreal size = 14;          // logical pixels
    int weight = 400;         // nominal weight
    int wght = 430;           // weight-axis value, wghtOf(weight)
    qreal letterSpacing = 0;  // logical pixels; 0 = the font's own
    qreal lineHeight = 0;     // multiple of the size; 0 = the font's own
    QColor color;

    QFont::Weight staticWeight() const { return staticWeightFor(wght); }
    QFont font() const;
    // For `lineHeightMode: Text.FixedHeight`: size × multiple, or 0.
    qreal lineHeightPixels() const { return size * lineHeight; }

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRoles {
    Q_GADGET
    QML_VALUE_TYPE(textRoles)
    QML_UNCREATABLE("Text roles come from the theme.")
    Q_PROPERTY(kalimor::TextStyle displaySmall MEMBER displaySmall CONSTANT)
    Q_PROPERTY(kalimor::TextStyle headlineMedium MEMBER headlineMedium CONSTANT)
    Q_PROPERTY(kalimor::TextStyle titleLarge MEMBER titleLarge CONSTANT)
    Q_PROPERTY(kalimor::TextStyle titleMedium MEMBER titleMedium CONSTANT)
    Q_PROPERTY(kalimor::TextStyle titleSmall MEMBER titleSmall CONSTANT)
    Q_PROPERTY(kalimor::TextStyle bodyLarge MEMBER bodyLarge CONSTANT)
    Q_PROPERTY(kalimor::TextStyle bodyMedium MEMBER bodyMedium CONSTANT)
    Q_PROPERTY(kalimor::TextStyle bodySmall MEMBER bodySmall CONSTANT)
    Q_PROPERTY(kalimor::TextStyle labelLarge MEMBER labelLarge CONSTANT)
    Q_PROPERTY(kalimor::TextStyle labelMedium MEMBER labelMedium CONSTANT)
    Q_PROPERTY(kalimor::TextStyle labelSmall MEMBER labelSmall CONSTANT)

public:
    TextStyle displaySmall;
    TextStyle headlineMedium;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    static const std::array<TextStyle TextRoles::*, 11> fields;

    friend bool operator==(const TextRoles&, const TextRoles&) = default;
};

struct IconStyle {
    Q_GADGET
    QML_VALUE_TYPE(iconStyle)
    QML_UNCREATABLE("Icon settings come from the theme.")
    Q_PROPERTY(qreal size MEMBER size CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    qreal size = 18;
    QColor color;

    friend bool operator==(const IconStyle&, const IconStyle&) = default;
};

struct TooltipStyle {
    Q_GADGET
    QML_VALUE_TYPE(tooltipStyle)
    QML_UNCREATABLE("Tooltip settings come from the theme.")
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor textColor MEMBER textColor CONSTANT)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(int delay MEMBER delayMs CONSTANT)

public:
    qreal radius = 8;
    QColor background;
    QColor textColor;
    QString family = kLatinFontFamily;
    qreal textSize = 11.5;
    int delayMs = 450; // the pointer rests this long before the tooltip shows

    QFont font() const;

    friend bool operator==(const TooltipStyle&, const TooltipStyle&) = default;
};

struct ScrollbarStyle {
    Q_GADGET
    QML_VALUE_TYPE(scrollbarStyle)
    QML_UNCREATABLE("Scrollbar settings come from the theme.")
    Q_PROPERTY(qreal thickness MEMBER thickness CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(QColor thumbColor MEMBER thumbColor CONSTANT)

public:
    qreal thickness = 6;
    qreal radius = 8;
    QColor thumbColor;

    friend bool operator==(const ScrollbarStyle&, const ScrollbarStyle&) = default;
};

struct ThemeData {
    Brightness brightness = Brightness::light;
    AppColors palette;
    ColorRoles roles;
    TextRoles text;
    IconStyle icon;
    TooltipStyle tooltip;
    ScrollbarStyle scrollbar;
    QString fontFamily = kLatinFontFamily; // default family of all Latin text
    bool inkSplash = false;                // no ripple on press

    friend bool operator==(const ThemeData&, const ThemeData&) = default;
};

// Everything a theme derives from one palette.
ThemeData buildTheme(const AppColors& palette);

// The theme for a choice: `system` follows the platform's brightness to the
// dark or the light theme (never sepia).
ThemeData themeDataFor(AppTheme theme, Brightness platform);

// The theme between `a` (t = 0) and `b` (t = 1) while a change animates:
// colours blend, everything else (brightness, sizes) flips half-way.
ThemeData lerpTheme(const ThemeData& a, const ThemeData& b, double t);

// How the root view picks among its themes. Each choice names a main theme
// (light or sepia) and a mode; the dark theme is always the dark one, and the
// mode decides whether the main or the dark theme is in force.
enum class ThemeMode { light, dark, system };
ThemeMode themeModeFor(AppTheme theme);
ThemeData mainThemeFor(AppTheme theme);
ThemeData themeInForce(AppTheme theme, Brightness platform);

} // namespace kalimor
