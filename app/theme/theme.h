#pragma once

// The theme in force, for QML (`Theme.colors.accent`, `Theme.text.bodySmall.font`).
//
// It watches the user's theme choice and, for `system`, the platform's
// brightness, and blends from the old theme to the new one over 200 ms with a
// quartic ease-out, so that every bound colour follows smoothly.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantAnimation>
#include <QtQmlIntegration>

#include <algorithm>

#include "app/core/cell.h"
#include "app/core/qml_preset.h"
#include "app/theme/fixed_colors.h"
#include "app/theme/theme_data.h"

class QQmlEngine;
class QJSEngine;
class QPalette;

namespace kalimor {

// The platform counts as dark when its window background is darker than its
// text (Qt 6.4 offers no colour-scheme query).
Brightness brightnessOfPalette(const QPalette& palette);

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The user's choice by stored name ("light", "dark", "sepia", "system");
    // other names are ignored.
    Q_PROPERTY(QString appTheme READ appTheme WRITE setAppTheme NOTIFY appThemeChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(kalimor::AppColors colors READ colors NOTIFY changed)
    Q_PROPERTY(kalimor::ColorRoles roles READ roles NOTIFY changed)
    Q_PROPERTY(kalimor::TextRoles text READ text NOTIFY changed)
    Q_PROPERTY(kalimor::IconStyle icon READ icon NOTIFY changed)
    Q_PROPERTY(kalimor::TooltipStyle tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(kalimor::ScrollbarStyle scrollbar READ scrollbar NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString arabicFontFamily READ arabicFontFamily CONSTANT)
    Q_PROPERTY(QString quranFontFamily READ quranFontFamily CONSTANT)
    Q_PROPERTY(QString serifFontFamily READ serifFontFamily CONSTANT)
    Q_PROPERTY(QColor kalimorGold READ kalimorGold NOTIFY changed)
    Q_PROPERTY(QColor selectionGlow READ selectionGlow NOTIFY changed)
    // A switch that is off: its track's outline and its handle, which alone
    // show the switch on a surface of nearly the track's own colour.
    Q_PROPERTY(QColor switchOffOutline READ switchOffOutline NOTIFY changed)
    Q_PROPERTY(QColor switchOffHandle READ switchOffHandle NOTIFY changed)
    // The colours outside the palette (fixed_colors.h).
    Q_PROPERTY(QColor paper READ paper NOTIFY changed)
    Q_PROPERTY(QColor paperText READ paperText NOTIFY changed)
    Q_PROPERTY(QColor paperShade READ paperShade NOTIFY changed)
    Q_PROPERTY(QColor brandDeep READ brandDeep NOTIFY changed)
    Q_PROPERTY(QColor brandWarm READ brandWarm NOTIFY changed)
    Q_PROPERTY(QColor brandTitle READ brandTitle CONSTANT)
    Q_PROPERTY(QColor brandText READ brandText CONSTANT)
    Q_PROPERTY(QColor onGold READ onGold NOTIFY changed)
    Q_PROPERTY(QColor modalScrim READ modalScrim CONSTANT)
    Q_PROPERTY(QColor deepScrim READ deepScrim CONSTANT)
    Q_PROPERTY(QColor popupShadow READ popupShadow CONSTANT)
    Q_PROPERTY(QColor noteShadow READ noteShadow CONSTANT)
    Q_PROPERTY(QColor barShadow READ barShadow CONSTANT)

public:
    static constexpr int kAnimationMs = 200;

    explicit Theme(Cell<AppTheme>& appTheme, QObject* parent = nullptr);
    ~Theme() override;

    static Theme* create(QQmlEngine*, QJSEngine*) { return QmlPreset<Theme>::take(); }

    // What the views show now: the target, or a blend while a change animates.
    const ThemeData& current() const { return current_; }
    // Where the theme is heading (the theme in force once the animation ends).
    const ThemeData& target() const { return target_; }
    bool isAnimating() const;
    Brightness platformBrightness() const { return platform_; }

    QString appTheme() const { return appThemeName(appTheme_.get()); }
    void setAppTheme(const QString& name);
    bool isDark() const { return current_.palette.isDark; }
    AppColors colors() const { return current_.palette; }
    ColorRoles roles() const { return current_.roles; }
    TextRoles text() const { return current_.text; }
    IconStyle icon() const { return current_.icon; }
    TooltipStyle tooltip() const { return current_.tooltip; }
    ScrollbarStyle scrollbar() const { return current_.scrollbar; }
    QString fontFamily() const { return current_.fontFamily; }
    QString arabicFontFamily() const { return kArabicFontFamily; }
    QString quranFontFamily() const { return kQuranFontFamily; }
    QString serifFontFamily() const { return kSerifFontFamily; }

    // The gold accent and the recitation tint for the brightness now shown.
    QColor kalimorGold() const;
    QColor selectionGlow() const;
    QColor switchOffOutline() const { return current_.palette.textFaint; }
    QColor switchOffHandle() const { return current_.palette.textMuted; }
    // By the brightness `isDark` reports, so that each flips with it.
    QColor paper() const { return FixedColors::paper(current_.palette.brightness()); }
    QColor paperText() const { return FixedColors::paperText(current_.palette.brightness()); }
    QColor paperShade() const { return FixedColors::paperShade(current_.palette.brightness()); }
    QColor brandDeep() const { return FixedColors::brandDeep(current_.palette.brightness()); }
    QColor brandWarm() const { return FixedColors::brandWarm(current_.palette.brightness()); }
    QColor brandTitle() const { return FixedColors::brandTitle(); }
    QColor brandText() const { return FixedColors::brandText(); }
    QColor onGold() const { return FixedColors::onGold(current_.palette.brightness()); }
    QColor modalScrim() const { return FixedColors::modalScrim(); }
    QColor deepScrim() const { return FixedColors::deepScrim(); }
    QColor popupShadow() const { return FixedColors::popupShadow(); }
    QColor noteShadow() const { return FixedColors::noteShadow(); }
    QColor barShadow() const { return FixedColors::barShadow(); }

    // A marking colour by stored name. The caller passes the brightness
    // (`Theme.annotationColor(name, Theme.isDark)`): a binding then follows
    // theme changes, which a call without a property read would not.
    Q_INVOKABLE QColor annotationColor(const QString& name, bool dark) const;
    // The point size that draws text `pixels` logical pixels high, for the
    // sizes between whole pixels that `font.pixelSize` cannot take.
    Q_INVOKABLE qreal pointSize(qreal pixels) const { return pointSizeForPixels(pixels); }
    // `color` with its alpha replaced by `alpha` (0..1), not multiplied by
    // it: exactly `Qt.rgba(color.r, color.g, color.b, alpha)`, channels kept
    // at full precision and every value held within 0..1 as Qt.rgba does.
    Q_INVOKABLE QColor withAlpha(const QColor& color, qreal alpha) const
    {
        const auto unit = [](qreal v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
        return QColor::fromRgbF(unit(color.redF()), unit(color.greenF()), unit(color.blueF()), unit(alpha));
    }
    // A text role's font at another weight (`Font.Bold`, `Font.DemiBold` ...):
    // QML cannot take a whole font and then change one of its parts.
    Q_INVOKABLE QFont withWeight(const QFont& font, int weight) const
    {
        QFont f = font;
        f.setWeight(static_cast<QFont::Weight>(weight));
        return f;
    }
    // The same at a weight and with letters `spacing` pixels apart.
    Q_INVOKABLE QFont withWeightAndSpacing(const QFont& font, int weight, qreal spacing) const
    {
        QFont f = withWeight(font, weight);
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        return f;
    }
    // The font for a text that may be in either script (a quoted snippet, a
    // search hit): Arabic-script text (`isArabicText`) in the Arabic family at
    // `latin`'s size and weight, upright; any other text in `latin`, italic
    // when `latinItalic` asks for it.
    Q_INVOKABLE QFont scriptFont(const QString& text, const QFont& latin,
                                 bool latinItalic = false) const;
    // Right for Arabic-script text, left for any other: a Text's
    // `horizontalAlignment`, which an elided or one-line text needs set.
    Q_INVOKABLE int scriptAlignment(const QString& text) const;
    // A library category's colour; an unknown slug gets the "misc" colour.
    Q_INVOKABLE QColor categoryColor(const QString& slug) const;
    // The same with the caller's colour for an unknown slug; passing a theme
    // colour (`Theme.roles.primary`) keeps the binding following the theme.
    Q_INVOKABLE QColor categoryColorOr(const QString& slug, const QColor& fallback) const;

Q_SIGNALS:
    void changed();
    void appThemeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retarget();

    Cell<AppTheme>& appTheme_;
    Brightness platform_;
    ThemeData target_;
    ThemeData current_;
    ThemeData from_;
    QVariantAnimation animation_;
};

} // namespace kalimor
