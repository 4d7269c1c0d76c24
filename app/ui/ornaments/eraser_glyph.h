#pragma once

// The picture of a tilted eraser: a soft red body with a steel-blue band at
// its top, a faint highlight along its left edge, an outline and a blurred
// shadow. It depends on its size alone.

#include <QImage>
#include "app/ui/painted_item.h"
#include <QtQml/qqmlregistration.h>

namespace kalimor {

// The glyph's colours, as drawn on every theme.
inline constexpr QRgb kEraserBodyColor = 0xFFE57373;
inline constexpr QRgb kEraserBandColor = 0xFF5C8AB4;

class EraserGlyph : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The side of the square the glyph fills; it sets the implicit size.
    Q_PROPERTY(qreal size READ glyphSize WRITE setGlyphSize NOTIFY glyphSizeChanged)

public:
    explicit EraserGlyph(QQuickItem* parent = nullptr);

    qreal glyphSize() const { return glyphSize_; }
    void setGlyphSize(qreal size);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void glyphSizeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    qreal glyphSize_ = 24;
};

// The eraser painted onto `painter` over a canvas of `canvas`, at the
// painter's current transform. `devicePixelRatio` sets the resolution of the
// blurred shadow.
void paintEraser(QPainter& painter, QSizeF canvas, qreal devicePixelRatio);

} // namespace kalimor
