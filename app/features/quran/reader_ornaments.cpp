/*
 * Paints the verse star and the title card's frame in the colour held by their common base class.
 * Sizes are worked out by free functions from the item's current size at each paint, so nothing is
 * cached when an item is resized.
 */
#include "app/features/quran/reader_ornaments.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "app/ui/ornaments/ornament_geometry.h"

namespace kalimor {

qreal verseRosetteRingRadius(qreal side)
{
    // A side of 100 gives 0.86 × 0.82 × 100 / 2 = 35.26.
    return kVerseRosetteRingRatio * kVerseRosetteInnerRatio * side / 2;
}

SurahFrameParts surahFrameParts(QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    // On a 100 × 50 area the outer frame runs from (2, 2) to (98, 48) and the inner one from (7,
    // 7) to (93, 43).
    return {QRectF(QPointF(2, 2), QPointF(w - 2, h - 2)),
            QRectF(QPointF(7, 7), QPointF(w - 7, h - 7)),
            {QPointF(2, 2), QPointF(w - 2, 2), QPointF(2, h - 2), QPointF(w - 2, h - 2)}};
}

OrnamentItem::OrnamentItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void OrnamentItem::setColor(const QColor& color)
{
    if (color == color_)
        return;
    color_ = color;
    Q_EMIT colorChanged();
    update();
}

void VerseRosette::paint(QPainter* painter)
{
    // The height is not consulted, so the item must be laid out as a square.
    const qreal side = width();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color());
    painter->drawPolygon(QPolygonF(rosettePoints(QSizeF(side, side), kVerseRosetteInnerRatio)));
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(0, 0, 0, qRound(0.18 * 255)), kVerseRosetteRingWidth));
    const qreal ring = verseRosetteRingRadius(side);
    painter->drawEllipse(QPointF(side / 2, side / 2), ring, ring);
}

void SurahFrame::paint(QPainter* painter)
{
    const SurahFrameParts parts = surahFrameParts(size());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(color(), 1.4));
    painter->drawRoundedRect(parts.outer, 3, 3);
    // Halving the colour's own alpha keeps the inner line fainter than the outer one even when the
    // colour is already translucent.
    QColor faint = color();
    faint.setAlphaF(faint.alphaF() * 0.5);
    painter->setPen(QPen(faint, 0.8));
    painter->drawRoundedRect(parts.inner, 2, 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color());
    for (const QPointF& c : parts.corners) {
        // Without the save and restore, each corner's shift and rotation would add to those of the
        // corner before.
        painter->save();
        painter->translate(c);
        painter->rotate(45);
        painter->drawRect(QRectF(-3.5, -3.5, 7, 7));
        painter->restore();
    }
}

} // namespace kalimor
