#pragma once

// The colour palette of a theme: whether it is dark, and fifteen colours.
// Every view takes its colours from the palette of the theme in force; QML
// reads it as `Theme.colors`.

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace kalimor {

enum class Brightness { light, dark };

// Linear blend per ARGB channel: `a` at t = 0, `b` at t = 1. Each channel is
// rounded to the nearest whole value and kept within 0..255, so t outside
// 0..1 (an overshooting curve) cannot wrap a channel around.
QColor lerpColor(const QColor& a, const QColor& b, double t);

// `c` with its alpha replaced by `opacity` (0..1), not multiplied by it.
QColor withOpacity(const QColor& c, double opacity);

struct AppColors {
    Q_GADGET
    QML_VALUE_TYPE(appColors)
    QML_UNCREATABLE("A palette comes from the theme.")
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor surfaceHigh MEMBER surfaceHigh CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor textMuted MEMBER textMuted CONSTANT)
    Q_PROPERTY(QColor textFaint MEMBER textFaint CONSTANT)
    Q_PROPERTY(QColor line MEMBER line CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor accentContainer MEMBER accentContainer CONSTANT)
    Q_PROPERTY(QColor gold MEMBER gold CONSTANT)
    Q_PROPERTY(QColor goldSoft MEMBER goldSoft CONSTANT)
    Q_PROPERTY(QColor markGold MEMBER markGold CONSTANT)
    Q_PROPERTY(QColor markGreen MEMBER markGreen CONSTANT)
    Q_PROPERTY(QColor markBlue MEMBER markBlue CONSTANT)
    Q_PROPERTY(QColor markRose MEMBER markRose CONSTANT)

public:
    bool isDark = false;
    QColor background;      // page and window background
    QColor surface;         // cards, panels, menus; also the canvas
    QColor surfaceHigh;     // raised surfaces
    QColor text;            // main text
    QColor textMuted;       // secondary text, default icon colour
    QColor textFaint;       // faint captions, small capital labels
    QColor line;            // dividers, outlines, scrollbar thumb
    QColor accent;          // emerald accent, the primary colour
    QColor accentContainer; // soft background behind accent elements
    QColor gold;            // the secondary colour
    QColor goldSoft;        // soft gold-grey background
    QColor markGold;        // marking tints: translucent on the dark palette,
    QColor markGreen;       // opaque on the light ones
    QColor markBlue;
    QColor markRose;

    static const AppColors& dark();
    static const AppColors& sepia();
    static const AppColors& light();

    Brightness brightness() const { return isDark ? Brightness::dark : Brightness::light; }

    // The palette between this one (t = 0) and `other` (t = 1): every colour
    // blended per channel; `isDark` is this palette's below t = 0.5 and
    // `other`'s from 0.5 on, so the brightness flips once, half-way.
    AppColors lerp(const AppColors& other, double t) const;

    friend bool operator==(const AppColors&, const AppColors&) = default;
};

} // namespace kalimor
