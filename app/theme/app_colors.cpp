/*
 * Blends colours channel by channel and builds the three fixed palettes. Each palette is a
 * function-local static, built on the first call and returned by reference, so its callers share
 * one constant object that lasts as long as the program. A blend of two palettes is a new value
 * instead: `lerp` sends each pair of colours through `lerpColor`, which handles red, green, blue
 * and alpha alike through `lerpChannel`.
 */
#include "app/theme/app_colors.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace kalimor {

namespace {

// From 27 to 243, t = 0.5 gives 135, while an overshooting t = 1.1 gives 264.6, which rounds to
// 265 and is clamped to 255.
int lerpChannel(int a, int b, double t)
{
    // The difference may be negative; multiplying by the double `t` keeps the fraction until the
    // rounding below.
    const double v = a + (b - a) * t;
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// `fromRgba` reads the top byte as alpha. The QColor constructor that takes a QRgb would ignore it
// and make the dark palette's 0x33 marking tints opaque.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

} // namespace

QColor lerpColor(const QColor& a, const QColor& b, double t)
{
    // Alpha is blended as a channel of its own, without premultiplying the others: from 0x33 (51)
    // to 0xFF (255), half-way is 153.
    const QRgb x = a.rgba();
    const QRgb y = b.rgba();
    return QColor(lerpChannel(qRed(x), qRed(y), t), lerpChannel(qGreen(x), qGreen(y), t),
                  lerpChannel(qBlue(x), qBlue(y), t), lerpChannel(qAlpha(x), qAlpha(y), t));
}

QColor withOpacity(const QColor& c, double opacity)
{
    // Brings a colour held in another model, such as HSV, to RGB, so the result is an RGB colour
    // whatever came in.
    QColor out = c.toRgb();
    // An opacity of 0.18 becomes 45.9 and so alpha 46; values outside 0..1 end at 0 or 255.
    out.setAlpha(std::clamp(static_cast<int>(std::lround(opacity * 255.0)), 0, 255));
    return out;
}

const AppColors& AppColors::dark()
{
    // Designated initialisers must keep the order of the struct's fields, and a colour left out
    // here compiles but stays an invalid QColor.
    static const AppColors palette{
        .isDark = true,
        .background = argb(0xFF1B1B19),
        .surface = argb(0xFF232320),
        .surfaceHigh = argb(0xFF1E1E1B),
        .text = argb(0xFFECEAE3),
        .textMuted = argb(0xFFA8A39A),
        .textFaint = argb(0xFF7C786E),
        .line = argb(0xFF34332E),
        .accent = argb(0xFF4FB39B),
        .accentContainer = argb(0xFF1E2E2A),
        .gold = argb(0xFFC99A52),
        .goldSoft = argb(0xFF3A382F),
        .markGold = argb(0x33F0C85A),
        .markGreen = argb(0x3378C88C),
        .markBlue = argb(0x3378AAF0),
        .markRose = argb(0x33EB96A0),
    };
    return palette;
}

const AppColors& AppColors::sepia()
{
    static const AppColors palette{
        .isDark = false,
        .background = argb(0xFFF3EAD8),
        .surface = argb(0xFFFAF3E4),
        .surfaceHigh = argb(0xFFEFE4CE),
        .text = argb(0xFF2A241A),
        .textMuted = argb(0xFF5C5340),
        .textFaint = argb(0xFF8C8068),
        .line = argb(0xFFE0D3B8),
        .accent = argb(0xFF1F6F60),
        .accentContainer = argb(0xFFE7EFDD),
        .gold = argb(0xFF9A7434),
        .goldSoft = argb(0xFFDFD0AE),
        .markGold = argb(0xFFF7E3B0),
        .markGreen = argb(0xFFD6E8C6),
        .markBlue = argb(0xFFCCD9E2),
        .markRose = argb(0xFFEFD2CD),
    };
    return palette;
}

const AppColors& AppColors::light()
{
    static const AppColors palette{
        .isDark = false,
        .background = argb(0xFFF7F6F2),
        .surface = argb(0xFFFFFFFF),
        .surfaceHigh = argb(0xFFF1EFE9),
        .text = argb(0xFF1A1A18),
        .textMuted = argb(0xFF57544D),
        .textFaint = argb(0xFF8B877C),
        .line = argb(0xFFE7E3DA),
        .accent = argb(0xFF1F6F60),
        .accentContainer = argb(0xFFE6F0EC),
        .gold = argb(0xFFA9803E),
        .goldSoft = argb(0xFFE7E0D2),
        .markGold = argb(0xFFFBEBC4),
        .markGreen = argb(0xFFD7EAD2),
        .markBlue = argb(0xFFCFDFF1),
        .markRose = argb(0xFFF3D6D8),
    };
    return palette;
}

AppColors AppColors::lerp(const AppColors& other, double t) const
{
    // A colour added to the struct needs a line here as well as in the three palettes; without it
    // a blended palette would carry an invalid QColor in that field.
    return AppColors{
        .isDark = t < 0.5 ? isDark : other.isDark,
        .background = lerpColor(background, other.background, t),
        .surface = lerpColor(surface, other.surface, t),
        .surfaceHigh = lerpColor(surfaceHigh, other.surfaceHigh, t),
        .text = lerpColor(text, other.text, t),
        .textMuted = lerpColor(textMuted, other.textMuted, t),
        .textFaint = lerpColor(textFaint, other.textFaint, t),
        .line = lerpColor(line, other.line, t),
        .accent = lerpColor(accent, other.accent, t),
        .accentContainer = lerpColor(accentContainer, other.accentContainer, t),
        .gold = lerpColor(gold, other.gold, t),
        .goldSoft = lerpColor(goldSoft, other.goldSoft, t),
        .markGold = lerpColor(markGold, other.markGold, t),
        .markGreen = lerpColor(markGreen, other.markGreen, t),
        .markBlue = lerpColor(markBlue, other.markBlue, t),
        .markRose = lerpColor(markRose, other.markRose, t),
    };
}

} // namespace kalimor
