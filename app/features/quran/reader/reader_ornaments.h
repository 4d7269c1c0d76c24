#pragma once

// The two ornaments the Quran reader paints itself: the star behind every
// verse number and the frame of a surah's title card. Their geometry is kept
// apart from the painting so that it can be checked.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include "app/ui/painted_item.h"
#include <QRectF>
#include <QString>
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

// The verse number in Arabic-Indic digits: 286 becomes "٢٨٦".
QString arabicDigits(int number);

// A verse's rosette as the reader shows it: the star of side 27 × scale (30 ×
// scale from verse 100 on) filled in `fill`, and the number centred on it in
// Arabic-Indic digits, 12 × scale (10.5 × scale from 100 on), bold.
struct AyahRosetteStyle {
    QColor fill;
    QColor digitColor;
    qreal scale = 1;
};
qreal ayahRosetteSide(int number, qreal scale);
qreal ayahRosetteDigitSize(int number, qreal scale);
// Paints the star of a square `side` wide whose top-left corner is `origin`.
void paintVerseRosette(QPainter* painter, QPointF origin, qreal side, const QColor& fill);
// Paints the whole rosette of `number` centred on `centre`.
void paintAyahRosette(QPainter* painter, QPointF centre, int number, const AyahRosetteStyle& style);
// The digit colour of every rosette of the reader.
QColor rosetteDigitColor(bool dark);

// A painted ornament in one colour, repainted when the colour changes.
class OrnamentItem : public PaintedItem {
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

// The rosette of one verse, for the views that show a single one.
class AyahRosette : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor digitColor READ digitColor WRITE setDigitColor NOTIFY changed)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed)
    Q_PROPERTY(QColor activeColor READ activeColor WRITE setActiveColor NOTIFY changed)
    Q_PROPERTY(qreal scale READ rosetteScale WRITE setRosetteScale NOTIFY changed)

public:
    explicit AyahRosette(QQuickItem* parent = nullptr);
    int number() const { return number_; }
    void setNumber(int v);
    QColor color() const { return color_; }
    void setColor(const QColor& v);
    QColor digitColor() const { return digitColor_; }
    void setDigitColor(const QColor& v);
    bool active() const { return active_; }
    void setActive(bool v);
    QColor activeColor() const { return activeColor_; }
    void setActiveColor(const QColor& v);
    qreal rosetteScale() const { return scale_; }
    void setRosetteScale(qreal v);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    void resize();
    int number_ = 1;
    QColor color_ = Qt::black;
    QColor digitColor_ = Qt::white;
    bool active_ = false;
    QColor activeColor_ = Qt::black;
    qreal scale_ = 1;
};

class SurahFrame : public OrnamentItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using OrnamentItem::OrnamentItem;
    void paint(QPainter* painter) override;
};

} // namespace kalimor
