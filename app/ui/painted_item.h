#pragma once

// An item drawn with a QPainter, as a QQuickPaintedItem is, whose picture is
// painted into an image of its own at each change and handed to the scene
// graph as a texture. Under the software renderer a QQuickPaintedItem keeps
// its pixmap shared with its texture, so that each painting first copies the
// whole pixmap; the reader's paragraphs are as wide as the page and several
// screens tall, and that copy cost more than their painting.

#include <QQuickItem>

class QPainter;

namespace kalimor {

class PaintedItem : public QQuickItem {
    Q_OBJECT

public:
    explicit PaintedItem(QQuickItem* parent = nullptr);

    // Paints the whole item, in its own coordinates (logical pixels), onto
    // a cleared picture; with antialiasing set, the painter smooths edges,
    // text and scaled pictures.
    virtual void paint(QPainter* painter) = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};

} // namespace kalimor
