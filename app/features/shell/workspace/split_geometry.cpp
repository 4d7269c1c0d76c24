/*
 * Converts between the split row's relative shares and pixel widths. effectiveSplitFlex first
 * makes the shares usable, and both the layout and the drag start from its result, so they agree
 * on what a pixel is worth. A drag returns new shares, which the caller passes to the next layout;
 * nothing is remembered here. The two scroll functions work on a finished layout's content width
 * and keep the position in range.
 */
#include "app/features/shell/workspace/split_geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kalimor {

namespace {

// The room the columns share: the width less the dividers, at least 1 px so
// that no share is divided by nothing, and never more than the width.
double sharedWidth(double width, int columns)
{
    return std::max(1.0, std::min(width, width - (columns - 1) * kSplitDividerWidth));
}

double sum(const QList<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

} // namespace

QList<double> effectiveSplitFlex(const QList<double>& flex, int columns)
{
    // A changed column count makes the sizes differ, so {2, 1} becomes {1, 1, 1} for three
    // columns. NaN fails the f > 0 test, and infinity is excluded because it would spoil the
    // total.
    const bool fits = flex.size() == columns
                      && std::all_of(flex.begin(), flex.end(), [](double f) { return f > 0 && std::isfinite(f); });
    return fits ? flex : QList<double>(std::max(columns, 0), 1.0);
}

SplitLayout computeSplitLayout(double width, int splitCount, const QList<double>& flex)
{
    SplitLayout out;
    if (splitCount <= 0) {
        out.widths = {std::max(width, 0.0)};
        out.contentWidth = out.widths.front();
        return out;
    }
    const int columns = splitCount + 1;
    const QList<double> f = effectiveSplitFlex(flex, columns);
    const double shared = sharedWidth(width, columns);
    const double total = sum(f);
    // Only the ratio matters: 1505 px with shares {3, 2} leaves 1500 to share, giving 900 and 600.
    for (double share : f)
        out.widths.append(share / total * shared);
    const double dividers = (columns - 1) * kSplitDividerWidth;
    out.scrolling = std::any_of(out.widths.begin(), out.widths.end(),
                                [](double w) { return w < kSplitMinColumnWidth; });
    // One narrow column is enough to reset them all. At 1005 px two equal columns would get 500
    // each, so both become 560 and the content is 1125 wide. The shares themselves are untouched.
    if (out.scrolling)
        out.widths = QList<double>(columns, kSplitMinColumnWidth);
    out.contentWidth = sum(out.widths) + dividers;
    return out;
}

std::optional<QList<double>> draggedSplitFlex(double width, int splitCount, const QList<double>& flex, int divider,
                                              double dx)
{
    const int columns = splitCount + 1;
    // dx has to be finite because a NaN would slip past the floor test below, where comparisons
    // with it are false.
    if (splitCount <= 0 || divider < 0 || divider + 1 >= columns || !std::isfinite(dx))
        return std::nullopt;
    QList<double> f = effectiveSplitFlex(flex, columns);
    const double shared = sharedWidth(width, columns);
    const double total = sum(f);
    // Pixels become share units here, and the floor is converted the same way. At 1205 px with {1,
    // 1}, a dx of 60 is 0.1, giving {1.1, 0.9} against a floor of 0.4.
    const double d = dx / shared * total;
    const double a = f[divider] + d;
    const double b = f[divider + 1] - d;
    const double floor = kSplitDragFloor / shared * total;
    // Two neighbours that together hold less than 480 px cannot be moved at all, since one would
    // always fall below the floor.
    if (a < floor || b < floor)
        return std::nullopt;
    f[divider] = a;
    f[divider + 1] = b;
    return f;
}

double scrolledSplitX(double contentX, double delta, double contentWidth, double viewWidth)
{
    const double max = std::max(0.0, contentWidth - viewWidth);
    // A positive delta moves the view towards the row's start.
    return std::clamp(contentX - delta, 0.0, max);
}

double revealedSplitX(const SplitLayout& layout, int column, double contentX, double viewWidth)
{
    if (column < 0 || column >= layout.widths.size())
        return scrolledSplitX(contentX, 0, layout.contentWidth, viewWidth);
    double left = 0;
    for (int i = 0; i < column; ++i)
        left += layout.widths[i] + kSplitDividerWidth;
    const double right = left + layout.widths[column];
    double x = contentX;
    // The right edge is handled before the left so that the left wins for a column wider than the
    // view. With two 560 px columns in an 800 px view, column 1 spans 565 to 1125, so x goes from
    // 0 to 325.
    if (right > x + viewWidth)
        x = right - viewWidth;
    if (left < x)
        x = left;
    return scrolledSplitX(x, 0, layout.contentWidth, viewWidth);
}

QVariantMap SplitGeometry::layout(double width, int splitCount, const QList<qreal>& flex) const
{
    const SplitLayout l = computeSplitLayout(width, splitCount, flex);
    QVariantList widths;
    for (double w : l.widths)
        widths.append(w);
    return {{QStringLiteral("scrolling"), l.scrolling},
            {QStringLiteral("widths"), widths},
            {QStringLiteral("contentWidth"), l.contentWidth}};
}

QList<qreal> SplitGeometry::drag(double width, int splitCount, const QList<qreal>& flex, int divider, double dx) const
{
    // The empty list is unambiguous, as an accepted drag returns at least two shares.
    return draggedSplitFlex(width, splitCount, flex, divider, dx).value_or(QList<qreal>{});
}

} // namespace kalimor
