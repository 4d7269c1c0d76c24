#include "app/ui/ornaments/divider_tints.h"

#include "app/theme/app_colors.h"
#include "app/ui/ornaments/ornament_geometry.h"

namespace kalimor {

void DividerTints::setWidth(qreal width)
{
    if (width_ == width)
        return;
    width_ = width;
    Q_EMIT widthChanged();
}

void DividerTints::setColor(const QColor& color)
{
    if (color_ == color)
        return;
    color_ = color;
    Q_EMIT colorChanged();
}

qreal DividerTints::lineWidth() const
{
    return dividerLineWidth(width_);
}

QColor DividerTints::faded() const
{
    return withOpacity(color_, 0);
}

QColor DividerTints::outerDiamond() const
{
    return withOpacity(color_, kDividerSmallOpacity);
}

QColor DividerTints::middleDiamond() const
{
    return withOpacity(color_, 1.0);
}

} // namespace kalimor
