/*
 * Picks fixed colours by brightness alone, through one helper.
 */
#include "app/theme/fixed_colors.h"

namespace kalimor {

namespace {

// Dark comes before light; both are plain QRgb values, so swapped arguments would still compile.
QColor byBrightness(Brightness brightness, QRgb dark, QRgb light)
{
    return QColor::fromRgba(brightness == Brightness::dark ? dark : light);
}

} // namespace

QColor FixedColors::paper(Brightness brightness)
{
    // These equal the `surface` of the dark and the sepia palette, so the plain light theme shows
    // sepia's sheet too.
    return byBrightness(brightness, 0xFF232320, 0xFFFAF3E4);
}

QColor FixedColors::paperText(Brightness brightness)
{
    return byBrightness(brightness, 0xFFE9E4D8, 0xFF24211B);
}

QColor FixedColors::paperShade(Brightness brightness)
{
    return byBrightness(brightness, 0xFF1E1E1B, 0xFFF1EFE9);
}

QColor FixedColors::brandDeep(Brightness brightness)
{
    return byBrightness(brightness, 0xFF15120E, 0xFF221C15);
}

QColor FixedColors::brandWarm(Brightness brightness)
{
    return byBrightness(brightness, 0xFF221C15, 0xFF2E2519);
}

QColor FixedColors::onGold(Brightness brightness)
{
    return byBrightness(brightness, 0xFF15120E, 0xFFFFFFFF);
}

} // namespace kalimor
