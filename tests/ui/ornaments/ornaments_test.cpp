// The ornaments: the rosette's points, the divider's lines and diamonds, the
// eraser's body and tilt, each checked in numbers and in painted pixels, and
// every ornament rendered in the light and the dark theme.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/ui/ornaments/eraser_glyph.h"
#include "app/ui/ornaments/ornament_geometry.h"
#include "app/ui/ornaments/rosette_painter.h"
#include "tests/support/render.h"
#include "tests/ui/reading/themed_render.h"

namespace kalimor {
namespace {

QImage transparentCanvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage paintedRosette(int size, const QColor& color, bool filled)
{
    RosettePainter rosette;
    rosette.setSize(QSizeF(size, size));
    rosette.setColor(color);
    rosette.setFilled(filled);
    QImage image = transparentCanvas(QSize(size, size));
    QPainter painter(&image);
    rosette.paint(&painter);
    return image;
}

TEST(RosetteGeometry, AlternatesBetweenTheOuterAndInnerRadiusEvery15Degrees)
{
    for (const qreal size : {27.0, 78.0}) {
        SCOPED_TRACE(size);
        const QList<QPointF> points = rosettePoints(QSizeF(size, size));
        ASSERT_EQ(points.size(), kRosettePointCount);
        const QPointF centre(size / 2, size / 2);
        for (int i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(i);
            const QPointF d = points[i] - centre;
            const qreal expectedRadius = i % 2 == 0 ? size / 2 : 0.84 * size / 2;
            EXPECT_NEAR(std::hypot(d.x(), d.y()), expectedRadius, 1e-9);
            // Clockwise on screen: y grows downward, so the angle is atan2(y, x).
            const qreal angle = std::remainder(std::atan2(d.y(), d.x()) - i * std::numbers::pi / 12, 2 * std::numbers::pi);
            EXPECT_NEAR(angle, 0, 1e-9);
        }
        EXPECT_NEAR(points.last().x(), points.first().x(), 1e-9);
        EXPECT_NEAR(points.last().y(), points.first().y(), 1e-9);
    }
}

TEST(RosetteGeometry, TheTopBarBadgeHasItsFirstPointOnTheRightEdge)
{
    const QList<QPointF> points = rosettePoints(QSizeF(27, 27));
    EXPECT_NEAR(points[0].x(), 27, 1e-9);
    EXPECT_NEAR(points[0].y(), 13.5, 1e-9);
    const QPointF inner = points[1] - QPointF(13.5, 13.5);
    EXPECT_NEAR(std::hypot(inner.x(), inner.y()), 11.34, 1e-9);
}

TEST(RosettePainter, FillsOrOutlinesThePath)
{
    const QColor color(0x1F, 0x6F, 0x5C);
    const QList<QPointF> points = rosettePoints(QSizeF(78, 78));
    // Half-way along the edge from the first outer point to the first inner corner.
    const QPoint onEdge = ((points[0] + points[1]) / 2).toPoint();

    const QImage filled = paintedRosette(78, color, true);
    EXPECT_EQ(filled.pixel(39, 39), color.rgba());
    EXPECT_EQ(filled.pixel(1, 1), 0u) << "the corners of the square stay clear";

    const QImage outlined = paintedRosette(78, color, false);
    EXPECT_EQ(qAlpha(outlined.pixel(39, 39)), 0) << "the inside stays transparent";
    EXPECT_GT(qAlpha(outlined.pixel(onEdge)), 100);
}

TEST(DividerGeometry, TheLinesShareTheWidthTheDiamondsLeave)
{
    struct Case {
        qreal width;
        qreal line;
    };
    const Case cases[] = {{90, 24}, {150, 54}, {42, 0}, {20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_DOUBLE_EQ(dividerLineWidth(c.width), c.line);
    }
}

TEST(EraserGeometry, TheBodyIsARoundedRectangleTiltedToTheLeftAtItsTop)
{
    struct Case {
        qreal size;
        QSizeF body;
        qreal radius;
    };
    const Case cases[] = {{24, {13.92, 20.16}, 3.36}, {15, {8.7, 12.6}, 2.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QSizeF canvas(c.size, c.size);
        const QRectF body = eraserBodyRect(canvas);
        EXPECT_NEAR(body.width(), c.body.width(), 1e-9);
        EXPECT_NEAR(body.height(), c.body.height(), 1e-9);
        EXPECT_NEAR(body.center().x(), 0, 1e-9);
        EXPECT_NEAR(body.center().y(), 0, 1e-9);
        EXPECT_NEAR(eraserCornerRadius(canvas), c.radius, 1e-9);

        // The frame turns about the canvas centre; the top of the body leans left.
        const QTransform frame = eraserFrame(canvas);
        const QPointF centre = frame.map(QPointF(0, 0));
        EXPECT_NEAR(centre.x(), c.size / 2, 1e-9);
        EXPECT_NEAR(centre.y(), c.size / 2, 1e-9);
        const QPointF top = frame.map(QPointF(0, body.top()));
        const QPointF bottom = frame.map(QPointF(0, body.bottom()));
        EXPECT_LT(top.x(), c.size / 2);
        EXPECT_GT(bottom.x(), c.size / 2);
        EXPECT_NEAR(std::atan2(top.x() - c.size / 2, c.size / 2 - top.y()), -0.42, 1e-9);
    }
}

TEST(EraserPainting, DrawsTheBodyTheBandAndASoftShadow)
{
    const QSizeF canvas(24, 24);
    QImage image = transparentCanvas(QSize(24, 24));
    {
        QPainter painter(&image);
        paintEraser(painter, canvas, 1.0);
    }
    const QTransform frame = eraserFrame(canvas);
    const QRectF body = eraserBodyRect(canvas);
    auto pixelAt = [&](QPointF inFrame) { return image.pixel(frame.map(inFrame).toPoint()); };

    // The middle of the body, right of the highlight and below the band.
    EXPECT_EQ(pixelAt(QPointF(1, 1)), kEraserBodyColor);
    // Inside the band at the top.
    EXPECT_EQ(pixelAt(QPointF(1, body.top() + 0.2 * body.height())), kEraserBandColor);
    // The highlight lightens the body along its left edge.
    const QRgb highlight = pixelAt(QPointF(body.left() + 1.5, 4));
    EXPECT_GT(qGreen(highlight), qGreen(kEraserBodyColor));
    EXPECT_GT(qAlpha(highlight), 250);
    // Below the body's bottom edge and its outline, a faint blurred shadow.
    const QRgb shadow = pixelAt(QPointF(0.5, body.bottom() + 1.1));
    EXPECT_GT(qAlpha(shadow), 0);
    EXPECT_LT(qAlpha(shadow), 0.22 * 255);
    EXPECT_LT(qRed(shadow), 10);
}

// Each ornament on the theme's surface in the light and the dark theme.
class OrnamentRenders : public ::testing::Test {
protected:
    static void SetUpTestSuite() { render_ = new test::ThemedRender(); }
    static void TearDownTestSuite()
    {
        delete render_;
        render_ = nullptr;
    }
    static inline test::ThemedRender* render_ = nullptr;
};

TEST_F(OrnamentRenders, EveryOrnamentDiffersBetweenLightAndDark)
{
    struct Scene {
        const char* name;
        const char* snippet;
        QSize size;
    };
    const Scene scenes[] = {
        {"rosette-badges",
         "Row { anchors.centerIn: parent; spacing: 24\n"
         "  RosetteBadge { size: 27; color: Theme.colors.accent; filled: true\n"
         "    Text { text: \"K\"; color: \"white\"; font.pixelSize: 14; font.bold: true } }\n"
         "  RosetteBadge { size: 78; color: Theme.colors.gold; filled: false\n"
         "    Text { text: \"ع\"; color: Theme.colors.text; font.family: \"Amiri\"; font.pixelSize: 38 } } }",
         {200, 110}},
        {"dividers",
         "Column { anchors.centerIn: parent; spacing: 18\n"
         "  OrnamentDivider { width: 150; color: Theme.colors.gold }\n"
         "  OrnamentDivider { width: 90; color: Theme.colors.gold; anchors.horizontalCenter: parent.horizontalCenter } }",
         {200, 70}},
        {"eraser-glyphs",
         "Row { anchors.centerIn: parent; spacing: 16\n"
         "  EraserGlyph { size: 15; anchors.verticalCenter: parent.verticalCenter }\n"
         "  EraserGlyph { size: 24 }\n"
         "  EraserGlyph { size: 64 } }",
         {160, 90}},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        QString error;
        const QImage light = render_->render(QStringLiteral("ornaments"), QString::fromUtf8(scene.name),
                                             QString::fromUtf8(scene.snippet), scene.size, AppTheme::light, &error);
        ASSERT_FALSE(light.isNull()) << error.toStdString();
        const QImage dark = render_->render(QStringLiteral("ornaments"), QString::fromUtf8(scene.name),
                                            QString::fromUtf8(scene.snippet), scene.size, AppTheme::dark, &error);
        ASSERT_FALSE(dark.isNull()) << error.toStdString();
        EXPECT_FALSE(test::isFlat(light));
        EXPECT_FALSE(test::isFlat(dark));
        EXPECT_NE(light, dark);
    }
}

// The divider's diamonds replace the colour's alpha: in a half-transparent
// colour the middle one is fully opaque and the outer ones at 0.55.
TEST_F(OrnamentRenders, TheDiamondOpacitiesAreSetNotMultiplied)
{
    QString error;
    const QImage image = render_->render(
        QStringLiteral("ornaments"), QStringLiteral("divider-translucent"),
        QStringLiteral("Rectangle { anchors.fill: parent; color: \"white\"\n"
                       "  OrnamentDivider { width: 90; color: \"#80ff0000\" } }"),
        QSize(90, 6), AppTheme::light, &error);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    // Line 24, gap 8, diamond 4 (centre 34), gap 6, diamond 6 (centre 45).
    const QRgb middle = image.pixel(45, 3);
    EXPECT_EQ(qRed(middle), 255);
    EXPECT_EQ(qGreen(middle), 0);
    const QRgb outer = image.pixel(34, 3);
    EXPECT_NEAR(qGreen(outer), std::lround(255 * 0.45), 3);
    EXPECT_NEAR(qGreen(image.pixel(90 - 34 - 1, 3)), qGreen(outer), 3) << "the diamonds sit symmetrically";
    // The 1-pixel lines fade toward the ends; at their inner ends they carry
    // the colour's own alpha. (Which row a line at y 2.5 lands on is the
    // renderer's choice: each column's deepest red counts.)
    auto lineGreen = [&](int x) {
        int green = 255;
        for (int y = 0; y < image.height(); ++y)
            green = std::min(green, qGreen(image.pixel(x, y)));
        return green;
    };
    EXPECT_GT(lineGreen(0), 245);
    EXPECT_NEAR(lineGreen(23), 128, 12);
    EXPECT_GT(lineGreen(89), 245);
    EXPECT_NEAR(lineGreen(90 - 24), 128, 12);
    EXPECT_EQ(lineGreen(28), 255) << "a gap";
}

} // namespace
} // namespace kalimor
