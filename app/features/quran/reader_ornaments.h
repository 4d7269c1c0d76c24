#pragma once

// The two ornaments the Quran reader paints itself: the star behind every
// verse number and the frame of a surah's title card. Their geometry is kept
// apart from the painting so that it can be checked.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace kalimor {

// The verse rosette on a square of side `side`: a twelve-pointed star whose
// inner points lie at 0.82 of the outer radius, and a faint ring at 0.86 of
// the inner radius.
inline constexpr qreal kVerseRosetteInnerRatio = 0.82;
inline constexpr qreal kVerseRosetteRingRatio = 0.86;
inline constexpr qreal kVerseRosetteRingWidth = 0.8;
qreal verseRosetteRingRadius(qreal side);

// The title card's frame on an area of `size`: an outer and an inner rounded
// rectangle and a diamond on each outer corner.
struct SurahFrameParts {
    QRectF outer;  // radius 3, stroked 1.4
    QRectF inner;  // radius 2, stroked 0.8 at half the colour's alpha
    QList<QPointF> corners; // centres of the 7 × 7 diamonds
};
SurahFrameParts surahFrameParts(QSizeF size);

// A painted ornament in one colour, repainted when the colour changes.
class OrnamentItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit OrnamentItem(QQuickItem* parent = nullptr);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

Q_SIGNALS:
    void colorChanged();

private:
    QColor color_ = Qt::black;
};

class VerseRosette : public OrnamentItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using OrnamentItem::OrnamentItem;
    void paint(QPainter* painter) override;
};

class SurahFrame : public OrnamentItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using OrnamentItem::OrnamentItem;
    void paint(QPainter* painter) override;
};

} // namespace kalimor
