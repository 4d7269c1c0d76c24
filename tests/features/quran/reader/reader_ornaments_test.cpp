// The reader's own ornaments: the verse rosette's star and ring and the
// title card's frame, by their geometry and by the pixels they paint.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/features/quran/reader/reader_ornaments.h"
#include "app/ui/ornaments/ornament_geometry.h"

namespace kalimor {
namespace {

qreal distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(VerseRosette, OuterInnerAndRingRadii)
{
    const QList<QPointF> points = rosettePoints(QSizeF(27, 27), kVerseRosetteInnerRatio);
    ASSERT_EQ(points.size(), 25);
    const QPointF c(13.5, 13.5);
    for (int i = 0; i < points.size(); ++i)
        EXPECT_NEAR(distance(points[i], c), i % 2 == 0 ? 13.5 : 11.07, 1e-9) << i;
    EXPECT_NEAR(points[0].x(), 27, 1e-9); // at the right edge, on the centre line
    EXPECT_NEAR(points[0].y(), 13.5, 1e-9);
    EXPECT_NEAR(verseRosetteRingRadius(27), 9.5202, 1e-9);
}

QImage paintItem(PaintedItem& item, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    item.setSize(size);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

TEST(VerseRosette, PaintsTheStarFilledInItsColour)
{
    VerseRosette rosette;
    rosette.setColor(QColor(0xA9, 0x80, 0x3E));
    const QImage image = paintItem(rosette, QSize(54, 54)); // twice the reader's size, for whole pixels
    const QPointF c(27, 27);
    auto at = [&](qreal radius, qreal degrees) {
        const qreal a = degrees * std::numbers::pi / 180;
        return image.pixelColor(QPoint(qRound(c.x() + radius * std::cos(a)), qRound(c.y() + radius * std::sin(a))));
    };
    EXPECT_EQ(at(4, 0), QColor(0xA9, 0x80, 0x3E));  // inside, away from the ring
    EXPECT_GT(at(25, 0).alpha(), 200);               // towards an outer point
    EXPECT_EQ(at(25, 15).alpha(), 0);                // beyond an inner corner
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);    // the square's corner
    // The ring darkens the gold where it runs.
    const QColor ring = at(verseRosetteRingRadius(54), 90);
    EXPECT_LT(ring.lightness(), QColor(0xA9, 0x80, 0x3E).lightness());
}

TEST(SurahFrame, TwoFramesAndFourCornerDiamonds)
{
    const SurahFrameParts parts = surahFrameParts(QSizeF(300, 100));
    EXPECT_EQ(parts.outer, QRectF(QPointF(2, 2), QPointF(298, 98)));
    EXPECT_EQ(parts.inner, QRectF(QPointF(7, 7), QPointF(293, 93)));
    EXPECT_EQ(parts.corners, (QList<QPointF>{{2, 2}, {298, 2}, {2, 98}, {298, 98}}));

    SurahFrame frame;
    frame.setColor(Qt::black);
    const QImage image = paintItem(frame, QSize(300, 100));
    EXPECT_GT(image.pixelColor(2, 50).alpha(), 150); // the outer line
    EXPECT_GT(image.pixelColor(7, 50).alpha(), 40);  // the fainter inner line
    EXPECT_LT(image.pixelColor(7, 50).alpha(), image.pixelColor(2, 50).alpha());
    EXPECT_EQ(image.pixelColor(150, 50).alpha(), 0); // the card's inside stays clear
    EXPECT_GT(image.pixelColor(2, 5).alpha(), 150);  // a corner diamond reaches 3.5 × √2 along the edge
}

TEST(AyahRosette, DigitsAndSizesByNumber)
{
    EXPECT_EQ(arabicDigits(286), QString::fromUtf8("\u0662\u0668\u0666"));
    EXPECT_EQ(arabicDigits(7), QString::fromUtf8("\u0667"));
    EXPECT_EQ(arabicDigits(10), QString::fromUtf8("\u0661\u0660"));
    struct Case {
        int number;
        qreal scale;
        qreal side;
        qreal digits;
    };
    for (const Case& c : {Case{99, 1, 27, 12}, Case{100, 1, 30, 10.5}, Case{99, 1.5, 40.5, 18}, Case{120, 2, 60, 21}}) {
        EXPECT_DOUBLE_EQ(ayahRosetteSide(c.number, c.scale), c.side) << c.number;
        EXPECT_DOUBLE_EQ(ayahRosetteDigitSize(c.number, c.scale), c.digits) << c.number;
    }
    AyahRosette item;
    item.setNumber(120);
    item.setRosetteScale(1.2);
    EXPECT_DOUBLE_EQ(item.implicitWidth(), 36);
    EXPECT_EQ(rosetteDigitColor(true), QColor(0x1D, 0x20, 0x26));
    EXPECT_EQ(rosetteDigitColor(false), QColor(Qt::white));
}

TEST(AyahRosette, ActiveRosetteTakesTheActiveColour)
{
    AyahRosette item;
    item.setNumber(5);
    item.setColor(QColor(0xA9, 0x80, 0x3E));
    item.setActiveColor(QColor(0x1F, 0x6F, 0x5C));
    item.setActive(true);
    // Off the centre, where the digit does not reach.
    const QImage image = paintItem(item, QSize(27, 27));
    EXPECT_EQ(image.pixelColor(24, 13), QColor(0x1F, 0x6F, 0x5C));
}

} // namespace
} // namespace kalimor
