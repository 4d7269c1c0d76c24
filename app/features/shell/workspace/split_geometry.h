#pragma once

// The widths of the split row: the main tab area and up to three split
// columns beside it, sized by their shares of the row, and what a drag of a
// divider between two of them does to those shares. Nothing here is stored
// in pixels: every layout starts again from the shares and the row's width.

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kalimor {

// The divider between two columns.
inline constexpr double kSplitDividerWidth = 5;
// Narrower columns would not hold a screen: below this the row scrolls.
inline constexpr double kSplitMinColumnWidth = 560;
// A drag never leaves either neighbour of its divider narrower than this.
inline constexpr double kSplitDragFloor = 240;

struct SplitLayout {
    // Every column kSplitMinColumnWidth wide and the row scrolling sideways.
    bool scrolling = false;
    // One per column, the main column's first.
    QList<double> widths;
    // The row's own width: the columns and the dividers between them.
    double contentWidth = 0;

    bool operator==(const SplitLayout&) const = default;
};

// The shares a layout uses for `columns` columns: `flex` itself when it has
// one positive share per column, else an equal share for each (the cell is
// left as it is until its next write).
QList<double> effectiveSplitFlex(const QList<double>& flex, int columns);

// The layout of a row `width` wide with `splitCount` split columns. Without
// split columns the main column simply takes the whole width.
SplitLayout computeSplitLayout(double width, int splitCount, const QList<double>& flex);

// The shares after divider `divider` (0 = between the main column and the
// first split column) moved by `dx`: only its two neighbours change, and the
// sum stays. A movement that would leave either of them narrower than the
// floor is dropped whole (nullopt), as is an unknown divider.
//
// The drag works in the scrolling layout too, with the widths the row would
// have without scrolling: a drag can push a column under the scrolling
// threshold, and the way back must be the same divider.
std::optional<QList<double>> draggedSplitFlex(double width, int splitCount, const QList<double>& flex, int divider,
                                              double dx);

// The row's scroll position after a sideways wheel movement, kept in range.
double scrolledSplitX(double contentX, double delta, double contentWidth, double viewWidth);

// The row's scroll position that shows column `column` (0 = the main
// column) whole, moving as little as it can from `contentX`; a column wider
// than the view shows from its left edge. A newly opened column lies beyond
// the right edge of a scrolling row, and its tools with it.
double revealedSplitX(const SplitLayout& layout, int column, double contentX, double viewWidth);

// The rules for QML.
class SplitGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SplitGeometry(QObject* parent = nullptr) : QObject(parent) {}

    // {scrolling, widths, contentWidth}.
    Q_INVOKABLE QVariantMap layout(double width, int splitCount, const QList<qreal>& flex) const;
    // The new shares, or an empty list for a dropped movement (SplitColumns
    // ignores a list that does not fit its columns).
    Q_INVOKABLE QList<qreal> drag(double width, int splitCount, const QList<qreal>& flex, int divider,
                                  double dx) const;
    Q_INVOKABLE double scrolled(double contentX, double delta, double contentWidth, double viewWidth) const
    {
        return scrolledSplitX(contentX, delta, contentWidth, viewWidth);
    }
    Q_INVOKABLE double revealed(double width, int splitCount, const QList<qreal>& flex, int column, double contentX,
                                double viewWidth) const
    {
        return revealedSplitX(computeSplitLayout(width, splitCount, flex), column, contentX, viewWidth);
    }
};

} // namespace kalimor
