#pragma once

// How far apart two colours read, as the ratio of their relative luminances
// (1 for equal colours, 21 for black on white). Controls whose state is
// shown only by a shape's colour need about 3 against what lies behind them.

#include <QColor>

namespace kalimor {

inline constexpr double kMinControlContrast = 3.0;

// Relative luminance of the sRGB colour, alpha ignored.
double relativeLuminance(const QColor& c);
double contrastRatio(const QColor& a, const QColor& b);

} // namespace kalimor
