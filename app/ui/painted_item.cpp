#include "app/ui/painted_item.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <cmath>
#include <memory>

namespace kalimor {

namespace {

// The picture's node and the texture it shows, which the node holds only
// while it is the current one.
struct PictureNode : QSGNode {
    QSGImageNode* image = nullptr;
    std::unique_ptr<QSGTexture> texture;
};

} // namespace

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    QQuickWindow* shown = window();
    const qreal dpr = shown ? shown->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(static_cast<int>(std::ceil(width() * dpr)), static_cast<int>(std::ceil(height() * dpr)));
    if (!shown || pixels.isEmpty()) {
        delete old;
        return nullptr;
    }
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform,
                               antialiasing());
        paint(&painter);
    }
    auto* holder = static_cast<PictureNode*>(old);
    if (!holder) {
        holder = new PictureNode;
        holder->image = shown->createImageNode();
        holder->appendChildNode(holder->image);
    }
    // The new texture is in place before the last one goes.
    std::unique_ptr<QSGTexture> texture(shown->createTextureFromImage(picture));
    holder->image->setTexture(texture.get());
    holder->texture = std::move(texture);
    holder->image->setRect(QRectF(0, 0, pixels.width() / dpr, pixels.height() / dpr));
    // Shown pixel for pixel at its own size: a smoothing filter would change
    // nothing there but makes the software renderer sample each pixel.
    holder->image->setFiltering(QSGTexture::Nearest);
    return holder;
}

} // namespace kalimor
