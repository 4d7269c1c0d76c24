/*
 * Holds the theme shown, the theme aimed for and the one a blend starts from, and moves the first
 * towards the second. A new user choice or a changed platform palette ends in `retarget`, which
 * restarts the animation; its steps update `current_` and emit `changed`, on which the QML
 * bindings rely. `setAppTheme` only writes the cell, and the cell's change callback does the rest.
 */
#include "app/theme/theme.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include "app/core/arabic_script.h"
#include "app/theme/category_colors.h"
#include "app/theme/kalimor_colors.h"

namespace kalimor {

Brightness brightnessOfPalette(const QPalette& palette)
{
    const qreal window = palette.color(QPalette::Window).lightnessF();
    const qreal text = palette.color(QPalette::WindowText).lightnessF();
    // Equal lightness counts as light.
    return window < text ? Brightness::dark : Brightness::light;
}

// Members are initialised in the order the class declares them: `target_` needs `platform_`, and
// the other two copy `target_`. Starting with all three equal shows the first theme without an
// animation.
Theme::Theme(Cell<AppTheme>& appTheme, QObject* parent)
    : QObject(parent)
    , appTheme_(appTheme)
    , platform_(brightnessOfPalette(QGuiApplication::palette()))
    , target_(themeInForce(appTheme.get(), platform_))
    , current_(target_)
    , from_(target_)
{
    animation_.setDuration(kAnimationMs);
    animation_.setEasingCurve(QEasingCurve::OutQuart);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        current_ = lerpTheme(from_, target_, value.toDouble());
        Q_EMIT changed();
    });
    // Ends on the target itself instead of the last blend.
    connect(&animation_, &QVariantAnimation::finished, this, [this] {
        current_ = target_;
        Q_EMIT changed();
    });
    // The new choice is announced even if `retarget` then finds that the theme in force stays the
    // same.
    appTheme_.onChanged(this, [this] {
        Q_EMIT appThemeChanged();
        retarget();
    });
    if (qApp)
        qApp->installEventFilter(this);
}

Theme::~Theme()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool Theme::isAnimating() const
{
    return animation_.state() == QAbstractAnimation::Running;
}

bool Theme::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application object sees the events of other objects too, hence the test of
    // `watched`.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        const Brightness now = brightnessOfPalette(QGuiApplication::palette());
        if (now != platform_) {
            // Recorded whatever the user's choice is, so a later switch to `system` starts from
            // the right brightness.
            platform_ = now;
            retarget();
        }
    }
    return QObject::eventFilter(watched, event);
}

void Theme::retarget()
{
    ThemeData next = themeInForce(appTheme_.get(), platform_);
    // Compares with the target, not with what is shown, so a running blend towards the same theme
    // is not restarted.
    if (next == target_)
        return;
    // A change during an animation starts from what is shown at that moment.
    animation_.stop();
    // `stop` does not emit `finished`, so `current_` still holds the blend on screen. Both ends
    // must be set before `start`, as the animation's callback reads them.
    from_ = current_;
    target_ = std::move(next);
    animation_.start();
}

QColor Theme::annotationColor(const QString& name, bool dark) const
{
    return KalimorColors::annotation(name, dark ? Brightness::dark : Brightness::light);
}

QColor Theme::kalimorGold() const
{
    return KalimorColors::gold(current_.brightness);
}

QColor Theme::selectionGlow() const
{
    return KalimorColors::selectionGlow(current_.brightness);
}

QFont Theme::scriptFont(const QString& text, const QFont& latin, bool latinItalic) const
{
    QFont f = latin;
    if (isArabicText(text)) {
        // Italic Arabic does not exist as a style; a slanted Amiri would be
        // synthesised and read as a mistake.
        f.setFamilies({kArabicFontFamily});
        f.setItalic(false);
    } else {
        // Overrides the slant of `latin` itself: an italic font comes back upright unless
        // `latinItalic` is true.
        f.setItalic(latinItalic);
    }
    return f;
}

int Theme::scriptAlignment(const QString& text) const
{
    return isArabicText(text) ? Qt::AlignRight : Qt::AlignLeft;
}

QColor Theme::categoryColor(const QString& slug) const
{
    // The namespace is required: a bare `categoryColor` would name this method, not the table
    // lookup.
    return kalimor::categoryColor(slug).value_or(fallbackCategoryColor());
}

QColor Theme::categoryColorOr(const QString& slug, const QColor& fallback) const
{
    return kalimor::categoryColor(slug).value_or(fallback);
}

void Theme::setAppTheme(const QString& name)
{
    if (const auto theme = appThemeFromName(name))
        appTheme_.set(*theme);
}

} // namespace kalimor
