/*
 * Paints the verse rosette and the surah frame, both as free functions on a given painter and as
 * items that call them. Sizes come from small functions of number, scale or area, so the item's
 * implicit size and its painting agree on one rule. A rosette is painted in two steps: the star
 * with its ring, then the digits on top. The setters store a value and ask for a repaint, and
 * nothing is drawn until paint runs.
 */
#include "app/features/quran/reader/reader_ornaments.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "app/theme/theme_data.h"
#include "app/ui/ornaments/ornament_geometry.h"

namespace kalimor {

qreal verseRosetteRingRadius(qreal side)
{
    // Both ratios apply to the outer radius side / 2: a side of 27 gives 0.86 × 0.82 × 13.5, about
    // 9.52, so the ring stays inside the star's inner points.
    return kVerseRosetteRingRatio * kVerseRosetteInnerRatio * side / 2;
}

SurahFrameParts surahFrameParts(QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    // On an area of 100 × 40 the outer frame runs from (2, 2) to (98, 38) and the inner one from
    // (7, 7) to (93, 33). The corners repeat the outer frame's insets and must change with them.
    return {QRectF(QPointF(2, 2), QPointF(w - 2, h - 2)),
            QRectF(QPointF(7, 7), QPointF(w - 7, h - 7)),
            {QPointF(2, 2), QPointF(w - 2, 2), QPointF(2, h - 2), QPointF(w - 2, h - 2)}};
}

QString arabicDigits(int number)
{
    QString out = QString::number(number);
    for (QChar& c : out) {
        // Only digits are moved, by their distance from '0': '2' becomes U+0662. A minus sign
        // stays as it is.
        if (c.isDigit())
            c = QChar(0x0660 + (c.unicode() - u'0'));
    }
    return out;
}

qreal ayahRosetteSide(int number, qreal scale)
{
    // Three digits need more room, so the star grows at 100 while the digits shrink: verse 99 has
    // side 27 with digits of 12, verse 100 side 30 with digits of 10.5, each times the scale.
    return (number < 100 ? 27 : 30) * scale;
}

qreal ayahRosetteDigitSize(int number, qreal scale)
{
    return (number < 100 ? 12 : 10.5) * scale;
}

QColor rosetteDigitColor(bool dark)
{
    return dark ? QColor(0xFF1D2026u) : QColor(Qt::white);
}

void paintVerseRosette(QPainter* painter, QPointF origin, qreal side, const QColor& fill)
{
    painter->save();
    painter->translate(origin);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawPolygon(QPolygonF(rosettePoints(QSizeF(side, side), kVerseRosetteInnerRatio)));
    painter->setBrush(Qt::NoBrush);
    // The ring is translucent black (alpha 46 of 255) over the star, so it darkens whichever fill
    // is used and needs no colour of its own.
    painter->setPen(QPen(QColor(0, 0, 0, qRound(0.18 * 255)), kVerseRosetteRingWidth));
    const qreal ring = verseRosetteRingRadius(side);
    painter->drawEllipse(QPointF(side / 2, side / 2), ring, ring);
    painter->restore();
}

void paintAyahRosette(QPainter* painter, QPointF centre, int number, const AyahRosetteStyle& style)
{
    const qreal side = ayahRosetteSide(number, style.scale);
    paintVerseRosette(painter, centre - QPointF(side / 2, side / 2), side, style.fill);
    QFont font(QStringLiteral("UthmanicHafs"));
    font.setPointSizeF(pointSizeForPixels(ayahRosetteDigitSize(number, style.scale)));
    font.setWeight(QFont::Bold);
    painter->save();
    painter->setFont(font);
    painter->setPen(style.digitColor);
    // The text box is twice the star's side but shares its centre, so the digits stay centred and
    // the font's line height has room beyond the star.
    painter->drawText(QRectF(centre - QPointF(side, side), QSizeF(2 * side, 2 * side)), Qt::AlignCenter,
                      arabicDigits(number));
    painter->restore();
}

OrnamentItem::OrnamentItem(QQuickItem* parent) : PaintedItem(parent)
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
    // The side is the item's width alone; the height is not consulted.
    paintVerseRosette(painter, QPointF(0, 0), width(), color());
}

AyahRosette::AyahRosette(QQuickItem* parent) : PaintedItem(parent)
{
    setAntialiasing(true);
    // Gives the item its implicit size for the default number and scale, before a setter has run.
    resize();
}

// Each setter resizes before it signals, so a handler of changed() already sees the new implicit
// size. The explicit update() is needed because many changes, such as number 5 to 6 or a new
// colour, leave the size as it was.
#define KALIMOR_ROSETTE_SETTER(name, member, type)                                                              \
    void AyahRosette::name(type v)                                                                              \
    {                                                                                                           \
        if (member == v)                                                                                        \
            return;                                                                                             \
        member = v;                                                                                             \
        resize();                                                                                               \
        update();                                                                                               \
        Q_EMIT changed();                                                                                       \
    }
KALIMOR_ROSETTE_SETTER(setNumber, number_, int)
KALIMOR_ROSETTE_SETTER(setColor, color_, const QColor&)
KALIMOR_ROSETTE_SETTER(setDigitColor, digitColor_, const QColor&)
KALIMOR_ROSETTE_SETTER(setActive, active_, bool)
KALIMOR_ROSETTE_SETTER(setActiveColor, activeColor_, const QColor&)
KALIMOR_ROSETTE_SETTER(setRosetteScale, scale_, qreal)
#undef KALIMOR_ROSETTE_SETTER

void AyahRosette::resize()
{
    const qreal side = ayahRosetteSide(number_, scale_);
    setImplicitSize(side, side);
}

void AyahRosette::paint(QPainter* painter)
{
    // The star's side follows from number and scale, not from the item's size: a larger item only
    // centres it.
    paintAyahRosette(painter, QPointF(width() / 2, height() / 2), number_,
                     {active_ ? activeColor_ : color_, digitColor_, scale_});
}

void SurahFrame::paint(QPainter* painter)
{
    const SurahFrameParts parts = surahFrameParts(size());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(color(), 1.4));
    painter->drawRoundedRect(parts.outer, 3, 3);
    QColor faint = color();
    // Halves the colour's own alpha instead of setting a fixed one, so a translucent colour keeps
    // the inner line fainter than the outer.
    faint.setAlphaF(faint.alphaF() * 0.5);
    painter->setPen(QPen(faint, 0.8));
    painter->drawRoundedRect(parts.inner, 2, 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color());
    for (const QPointF& c : parts.corners) {
        painter->save();
        // Moving to the corner before rotating turns the square about its own centre. The save and
        // restore around it keep one corner's transform from adding to the next.
        painter->translate(c);
        painter->rotate(45);
        painter->drawRect(QRectF(-3.5, -3.5, 7, 7));
        painter->restore();
    }
}

} // namespace kalimor
