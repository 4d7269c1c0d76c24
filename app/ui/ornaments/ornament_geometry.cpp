/*
 * Derives each ornament's points, lengths and transforms from its arguments and fixed constants,
 * with no state kept between calls.
 */
#include "app/ui/ornaments/ornament_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalimor {

QList<QPointF> rosettePoints(QSizeF canvas, qreal innerRatio)
{
    const QPointF centre(canvas.width() / 2, canvas.height() / 2);
    const qreal outer = canvas.width() / 2;
    QList<QPointF> points;
    points.reserve(kRosettePointCount);
    for (int i = 0; i < kRosettePointCount; ++i) {
        // Both radii come from the width, so the height only moves the centre. At the default
        // ratio a width of 100 gives radii of 50 and 42.
        const qreal radius = i % 2 == 0 ? outer : innerRatio * outer;
        const qreal angle = i * std::numbers::pi / 12;
        points.append(centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
    return points;
}

namespace {

// The diamonds and the gaps around them, between the two lines.
constexpr qreal kDividerMiddle = 2 * kDividerOuterGap + 2 * kDividerInnerGap + 2 * kDividerSmallDiamond
                                 + kDividerLargeDiamond;

} // namespace

qreal dividerLineWidth(qreal width)
{
    // The middle takes 16 + 12 + 8 + 6 = 42, so a width of 100 leaves 29 for each line, and widths
    // below 42 give 0.
    return std::max<qreal>(0, (width - kDividerMiddle) / 2);
}

QTransform eraserFrame(QSizeF canvas)
{
    QTransform frame;
    // Translation comes first so that the rotation turns about the canvas centre, not its corner.
    frame.translate(canvas.width() / 2, canvas.height() / 2);
    frame.rotateRadians(kEraserTilt);
    return frame;
}

QRectF eraserBodyRect(QSizeF canvas)
{
    const qreal w = 0.58 * canvas.width();
    const qreal h = 0.84 * canvas.height();
    return QRectF(-w / 2, -h / 2, w, h);
}

qreal eraserCornerRadius(QSizeF canvas)
{
    return 0.14 * canvas.width();
}

QPointF eraserShadowOffset(QSizeF canvas)
{
    return QPointF(0.04 * canvas.width(), 0.05 * canvas.height());
}

} // namespace kalimor
