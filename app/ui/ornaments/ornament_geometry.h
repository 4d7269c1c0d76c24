#pragma once

// The exact geometry of the ornaments, apart from their painting, so that the
// shapes can be checked without drawing them. All lengths are logical pixels;
// angles are radians, clockwise on screen (y points down).

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace kalimor {

// The twelve-pointed rosette on a canvas of `size`: 25 points, alternately on
// the outer radius (half the width, even indices) and the inner radius
// (kRosetteInnerRatio of it, odd indices), 15° apart from the positive x axis
// on; the last point coincides with the first, so the path closes on itself.
inline constexpr int kRosettePointCount = 25;
inline constexpr qreal kRosetteInnerRatio = 0.84;
inline constexpr qreal kRosetteOutlineWidth = 1.1;
// The Quran reader's verse rosette has the same star, its inner radius the
// given share of the outer one.
QList<QPointF> rosettePoints(QSizeF canvas, qreal innerRatio = kRosetteInnerRatio);

// The divider: a fading line, three diamonds between gaps, and the mirrored
// line. The lines share what the diamonds and gaps leave of the width.
inline constexpr qreal kDividerOuterGap = 8;
inline constexpr qreal kDividerInnerGap = 6;
inline constexpr qreal kDividerSmallDiamond = 4;
inline constexpr qreal kDividerLargeDiamond = 6;
inline constexpr qreal kDividerSmallOpacity = 0.55;
inline constexpr qreal kDividerHeight = kDividerLargeDiamond;
// The width of each line for a divider `width` wide; never negative.
qreal dividerLineWidth(qreal width);

// The eraser, drawn in a frame turned by kEraserTilt about the canvas centre
// (counter-clockwise, so its top leans left). The body is centred on the
// frame's origin.
inline constexpr qreal kEraserTilt = -0.42;
inline constexpr qreal kEraserBandShare = 0.36;   // of the body's height, from its top
inline constexpr qreal kEraserHighlightWidth = 0.1; // of the canvas width
inline constexpr qreal kEraserOutlineWidth = 0.055; // of the canvas width
inline constexpr qreal kEraserShadowSigma = 1.4;
QTransform eraserFrame(QSizeF canvas);
QRectF eraserBodyRect(QSizeF canvas);
qreal eraserCornerRadius(QSizeF canvas);
// The shadow's offset from the body, in the turned frame.
QPointF eraserShadowOffset(QSizeF canvas);

} // namespace kalimor
