#pragma once

// What OrnamentDivider.qml draws with: the width of its two lines and the
// colours of its parts. The diamonds' opacities replace the colour's own
// alpha rather than multiplying it, so a divider in a translucent colour
// still has a fully opaque middle diamond.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "app/ui/ornaments/ornament_geometry.h"

namespace kalimor {

class DividerTints : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth NOTIFY widthChanged)
    // The colour at the lines' outer ends: the colour, fully transparent.
    Q_PROPERTY(QColor faded READ faded NOTIFY colorChanged)
    Q_PROPERTY(QColor outerDiamond READ outerDiamond NOTIFY colorChanged)
    Q_PROPERTY(QColor middleDiamond READ middleDiamond NOTIFY colorChanged)
    // The parts' sizes, one source for the view's row and for `lineWidth`.
    Q_PROPERTY(qreal outerGap READ outerGap CONSTANT)
    Q_PROPERTY(qreal innerGap READ innerGap CONSTANT)
    Q_PROPERTY(qreal smallDiamond READ smallDiamond CONSTANT)
    Q_PROPERTY(qreal largeDiamond READ largeDiamond CONSTANT)

public:
    using QObject::QObject;

    qreal width() const { return width_; }
    void setWidth(qreal width);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    qreal lineWidth() const;
    QColor faded() const;
    QColor outerDiamond() const;
    QColor middleDiamond() const;
    static qreal outerGap() { return kDividerOuterGap; }
    static qreal innerGap() { return kDividerInnerGap; }
    static qreal smallDiamond() { return kDividerSmallDiamond; }
    static qreal largeDiamond() { return kDividerLargeDiamond; }

Q_SIGNALS:
    void widthChanged();
    void colorChanged();

private:
    qreal width_ = 0;
    QColor color_ = Qt::black;
};

} // namespace kalimor
