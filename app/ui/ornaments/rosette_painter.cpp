/*
 * Draws the star as one closed path, filled or outlined. Setters and resizes only call update();
 * the scene graph later runs updatePaintNode in PaintedItem, which calls paint() on a fresh
 * picture.
 */
#include "app/ui/ornaments/rosette_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "app/ui/ornaments/ornament_geometry.h"

namespace kalimor {

RosettePainter::RosettePainter(QQuickItem* parent) : PaintedItem(parent)
{
    // PaintedItem reads this flag when it sets the painter's hints.
    setAntialiasing(true);
}

void RosettePainter::setColor(const QColor& color)
{
    if (color_ == color)
        return;
    color_ = color;
    Q_EMIT colorChanged();
    update();
}

void RosettePainter::setFilled(bool filled)
{
    if (filled_ == filled)
        return;
    filled_ = filled;
    Q_EMIT filledChanged();
    update();
}

void RosettePainter::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    PaintedItem::geometryChange(newGeometry, oldGeometry);
    // A pure move also arrives here, but the star depends on size alone, so its picture is kept.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void RosettePainter::paint(QPainter* painter)
{
    const QList<QPointF> points = rosettePoints(size());
    // first() needs a non-empty list; rosettePoints always returns 25 points.
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    path.closeSubpath();

    painter->setRenderHint(QPainter::Antialiasing);
    if (filled_) {
        painter->fillPath(path, color_);
    } else {
        painter->setPen(QPen(color_, kRosetteOutlineWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    }
}

} // namespace kalimor
