/*
 * Follows keyboard focus in the flickable's window and scrolls the flickable to the focused item.
 * setFlickable and window changes lead to watch, which connects focus changes to reveal; reveal
 * gets the new offset from offsetShowing.
 */
#include "app/ui/focus_scroller.h"

#include <QQuickWindow>

#include <algorithm>

namespace kalimor {

double offsetShowing(double offset, double viewHeight, double top, double bottom, double margin, double maxOffset)
{
    double next = offset;
    // With offset 100, height 400 and margin 24, a span of 480 to 520 ends at 544, past 500, so
    // the offset becomes 144. A span taller than the view aligns to its top instead, through the
    // min.
    if (top - margin < offset)
        next = top - margin;
    else if (bottom + margin > offset + viewHeight)
        next = std::min(top - margin, bottom + margin - viewHeight);
    // Content shorter than the view gives a negative maxOffset; raising it to 0 keeps the clamp's
    // bounds in order.
    return std::clamp(next, 0.0, std::max(0.0, maxOffset));
}

FocusScroller::FocusScroller(QObject* parent) : QObject(parent) {}

void FocusScroller::setFlickable(QQuickItem* flickable)
{
    if (flickable_ == flickable)
        return;
    QObject::disconnect(windowLink_);
    flickable_ = flickable;
    if (flickable_)
        windowLink_ = connect(flickable_, &QQuickItem::windowChanged, this, [this](QQuickWindow* w) { watch(w); });
    // An item outside any window yields null here; windowChanged calls watch once it enters one.
    watch(flickable_ ? flickable_->window() : nullptr);
    Q_EMIT flickableChanged();
}

void FocusScroller::watch(QQuickWindow* window)
{
    if (window_ == window)
        return;
    QObject::disconnect(focusLink_);
    window_ = window;
    if (window_)
        focusLink_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusScroller::reveal);
}

void FocusScroller::reveal()
{
    if (!flickable_ || !window_)
        return;
    QQuickItem* focus = window_->activeFocusItem();
    const auto* content = flickable_->property("contentItem").value<QQuickItem*>();
    if (!focus || !content || !content->isAncestorOf(focus))
        return;
    // Content coordinates do not shift with scrolling, so they compare directly with contentY.
    const QRectF r = focus->mapRectToItem(content, QRectF(0, 0, focus->width(), focus->height()));
    const double offset = flickable_->property("contentY").toDouble();
    const double maxOffset = flickable_->property("contentHeight").toDouble() - flickable_->height();
    const double next = offsetShowing(offset, flickable_->height(), r.top(), r.bottom(), 24, maxOffset);
    if (next != offset)
        flickable_->setProperty("contentY", next);
}

} // namespace kalimor
