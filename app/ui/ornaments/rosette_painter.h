#pragma once

// The twelve-pointed rosette behind a badge's letter (RosetteBadge.qml), drawn
// over the whole item: filled in its colour, or as a thin outline that leaves
// the inside transparent.

#include <QColor>
#include "app/ui/painted_item.h"
#include <QtQml/qqmlregistration.h>

namespace kalimor {

class RosettePainter : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged)

public:
    explicit RosettePainter(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool filled() const { return filled_; }
    void setFilled(bool filled);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorChanged();
    void filledChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor color_ = Qt::black;
    bool filled_ = true;
};

} // namespace kalimor
