#include "app/ui/ornaments/eraser_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ui/ornaments/ornament_geometry.h"

namespace kalimor {
namespace {

// One pass of a normalised Gaussian kernel along rows (or columns) of a
// premultiplied image; two passes make the full blur.
QImage blurPass(const QImage& source, const std::vector<float>& kernel, bool horizontal)
{
    const int radius = static_cast<int>(kernel.size() / 2);
    const int w = source.width();
    const int h = source.height();
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int sx = horizontal ? x + k : x;
                const int sy = horizontal ? y : y + k;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                    continue;
                const QRgb p = reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
                const float weight = kernel[static_cast<size_t>(k + radius)];
                a += weight * qAlpha(p);
                r += weight * qRed(p);
                g += weight * qGreen(p);
                b += weight * qBlue(p);
            }
            auto channel = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
            target[x] = qRgba(channel(r), channel(g), channel(b), channel(a));
        }
    }
    return out;
}

QImage gaussianBlur(const QImage& source, qreal sigma)
{
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> kernel(static_cast<size_t>(2 * radius + 1));
    float sum = 0;
    for (int k = -radius; k <= radius; ++k) {
        const float weight = static_cast<float>(std::exp(-(k * k) / (2 * sigma * sigma)));
        kernel[static_cast<size_t>(k + radius)] = weight;
        sum += weight;
    }
    for (float& weight : kernel)
        weight /= sum;
    return blurPass(blurPass(source, kernel, true), kernel, false);
}

QPainterPath bodyPath(QSizeF canvas)
{
    QPainterPath path;
    const qreal radius = eraserCornerRadius(canvas);
    path.addRoundedRect(eraserBodyRect(canvas), radius, radius);
    return path;
}

} // namespace

void paintEraser(QPainter& painter, QSizeF canvas, qreal devicePixelRatio)
{
    if (canvas.isEmpty())
        return;
    const QTransform frame = eraserFrame(canvas);
    const QPainterPath body = bodyPath(canvas);
    const QRectF bodyRect = eraserBodyRect(canvas);

    // QPainter has no blur: the shadow is drawn into an image with room for
    // the kernel around the canvas, blurred there and drawn back.
    const qreal sigma = kEraserShadowSigma * devicePixelRatio;
    const int pad = static_cast<int>(std::ceil(3 * sigma));
    QImage shadow(static_cast<int>(std::ceil(canvas.width() * devicePixelRatio)) + 2 * pad,
                  static_cast<int>(std::ceil(canvas.height() * devicePixelRatio)) + 2 * pad,
                  QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(pad, pad);
        p.scale(devicePixelRatio, devicePixelRatio);
        p.setTransform(frame, true);
        p.translate(eraserShadowOffset(canvas));
        p.fillPath(body, QColor(0, 0, 0, std::lround(0.22 * 255)));
    }
    shadow = gaussianBlur(shadow, sigma);
    shadow.setDevicePixelRatio(devicePixelRatio);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPointF(-pad / devicePixelRatio, -pad / devicePixelRatio), shadow);

    painter.setTransform(frame, true);
    painter.fillPath(body, QColor::fromRgba(kEraserBodyColor));

    // The band and the highlight are cut out of the body as paths, not
    // clipped: the raster engine's clip is not anti-aliased.
    QPainterPath band;
    band.addRect(QRectF(bodyRect.left(), bodyRect.top(), bodyRect.width(), bodyRect.height() * kEraserBandShare));
    painter.fillPath(body.intersected(band), QColor::fromRgba(kEraserBandColor));
    QPainterPath highlight;
    highlight.addRect(
        QRectF(bodyRect.left(), bodyRect.top(), kEraserHighlightWidth * canvas.width(), bodyRect.height()));
    painter.fillPath(body.intersected(highlight), QColor(255, 255, 255, std::lround(0.18 * 255)));

    painter.setPen(QPen(QColor(0, 0, 0, std::lround(0.5 * 255)), kEraserOutlineWidth * canvas.width()));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
    painter.restore();
}

EraserGlyph::EraserGlyph(QQuickItem* parent) : PaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(glyphSize_, glyphSize_);
}

void EraserGlyph::setGlyphSize(qreal size)
{
    if (!(size >= 0) || size == glyphSize_)
        return;
    glyphSize_ = size;
    setImplicitSize(size, size);
    Q_EMIT glyphSizeChanged();
}

void EraserGlyph::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    PaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void EraserGlyph::paint(QPainter* painter)
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : painter->device()->devicePixelRatioF();
    paintEraser(*painter, size(), dpr);
}

} // namespace kalimor
