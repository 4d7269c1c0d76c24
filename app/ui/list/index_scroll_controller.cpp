#include "app/ui/list/index_scroll_controller.h"

#include <QEasingCurve>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace kalimor {
namespace {

// ListView.Beginning of the PositionMode enumeration.
constexpr int kPositionBeginning = 0;
// Below this the view stands where it should (a fraction of a pixel).
constexpr double kPlacedPx = 0.25;
// A jump that lands on a view which is still settling is measured again.
constexpr int kMaxCorrections = 4;

double numberProperty(const QObject* object, const char* name)
{
    return object ? object->property(name).toDouble() : 0.0;
}

} // namespace

IndexScrollController::IndexScrollController(QObject* parent) : QObject(parent)
{
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &IndexScrollController::tryPending);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (view_)
            setContentY(value.toDouble());
    });
    connect(&animation_, &QVariantAnimation::finished, this, [this] {
        // Items laid out during the animation may have other heights than
        // the target was computed with: measure and correct.
        if (view_ && !correct(animating_.index, animating_.alignment))
            place(animating_.index, animating_.alignment);
        updateReport();
        Q_EMIT scrollFinished();
    });
}

IndexScrollController::~IndexScrollController()
{
    animation_.stop();
    for (const auto& link : links_)
        disconnect(link);
}

void IndexScrollController::setView(QQuickItem* view)
{
    if (view_ == view)
        return;
    animation_.stop();
    for (const auto& link : links_)
        disconnect(link);
    links_.clear();
    view_ = view;
    if (view_) {
        // ListView is a private type: its notifications are reached by name.
        for (const char* signal : {SIGNAL(contentYChanged()), SIGNAL(contentHeightChanged()),
                                   SIGNAL(originYChanged()), SIGNAL(heightChanged()), SIGNAL(widthChanged()),
                                   SIGNAL(countChanged()), SIGNAL(visibleChanged()),
                                   SIGNAL(windowChanged(QQuickWindow*))}) {
            if (view_->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) >= 0)
                links_.append(connect(view_, signal, this, SLOT(onViewGeometry())));
        }
    }
    Q_EMIT viewChanged();
    onViewGeometry();
}

bool IndexScrollController::isAttached() const
{
    return view_ && view_->window() && view_->isVisible() && view_->width() > 0 && view_->height() > 0
           && seedIndex() >= 0;
}

void IndexScrollController::jumpTo(int index, double alignment)
{
    request({index, alignment, false, 0});
}

void IndexScrollController::scrollTo(int index, double alignment, int durationMs)
{
    request({index, alignment, true, durationMs});
}

void IndexScrollController::request(const Request& request)
{
    if (!isAttached()) {
        pending_ = request;
        retry_.start();
        return;
    }
    pending_.reset();
    retry_.stop();
    carryOut(request);
}

void IndexScrollController::tryPending()
{
    if (!pending_) {
        retry_.stop();
        return;
    }
    if (!isAttached())
        return;
    const Request request = *pending_;
    pending_.reset();
    retry_.stop();
    carryOut(request);
}

void IndexScrollController::onViewGeometry()
{
    updateAttached();
    if (attached_ && pending_)
        tryPending();
    else
        updateReport();
}

void IndexScrollController::updateAttached()
{
    const bool now = isAttached();
    if (now == attached_)
        return;
    attached_ = now;
    Q_EMIT attachedChanged();
}

void IndexScrollController::carryOut(const Request& request)
{
    animation_.stop();
    const int count = itemCount();
    if (count <= 0)
        return;
    const int index = std::clamp(request.index, 0, count - 1);
    if (!request.animated || request.durationMs <= 0) {
        place(index, request.alignment);
        updateReport();
        return;
    }
    const double height = viewportHeight();
    QQuickItem* item = itemAt(index);
    const double distance = item ? targetFor(index, item, request.alignment) - contentY() : 0.0;
    // A far target is jumped to: an animation over a long distance would
    // make the view build every item on the way, and its end would rest on
    // estimated positions.
    if (!item || std::abs(distance) > kFarViewports * height) {
        place(index, request.alignment);
        updateReport();
        Q_EMIT scrollFinished();
        return;
    }
    const double target = targetFor(index, item, request.alignment);
    animating_ = {index, request.alignment, true, request.durationMs};
    animation_.setStartValue(contentY());
    animation_.setEndValue(target);
    animation_.setDuration(request.durationMs);
    animation_.start();
}

void IndexScrollController::place(int index, double alignment)
{
    QMetaObject::invokeMethod(view_, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, kPositionBeginning));
    correct(index, alignment);
}

bool IndexScrollController::correct(int index, double alignment)
{
    for (int attempt = 0; attempt < kMaxCorrections; ++attempt) {
        QQuickItem* item = itemAt(index);
        if (!item)
            return false;
        const double target = targetFor(index, item, alignment);
        if (std::abs(contentY() - target) < kPlacedPx)
            return true;
        setContentY(target);
    }
    return itemAt(index) != nullptr;
}

double IndexScrollController::targetFor(int index, QQuickItem* item, double alignment) const
{
    const double point = pointInItem_ ? pointInItem_(index, item) : 0.0;
    return std::clamp(item->y() + point - alignment * viewportHeight(), minContentY(), maxContentY());
}

void IndexScrollController::updateReport()
{
    QList<VisibleItem> next;
    const int seed = seedIndex();
    const double height = viewportHeight();
    if (seed >= 0 && height > 0) {
        const double top = contentY();
        auto edges = [&](int index) -> std::optional<VisibleItem> {
            QQuickItem* item = itemAt(index);
            if (!item)
                return std::nullopt;
            return VisibleItem{index, (item->y() - top) / height, (item->y() + item->height() - top) / height};
        };
        int first = seed;
        while (first > 0) {
            const auto above = edges(first - 1);
            if (!above || above->trailing <= 0)
                break;
            --first;
        }
        for (int i = first; i < itemCount(); ++i) {
            const auto item = edges(i);
            if (!item || item->leading >= 1)
                break;
            if (item->trailing > 0)
                next.append(*item);
        }
    }
    if (next == visible_)
        return;
    visible_ = next;
    Q_EMIT visibleItemsChanged();
}

std::optional<double> IndexScrollController::builtItemTop(int index) const
{
    QQuickItem* item = itemAt(index);
    if (!item)
        return std::nullopt;
    return item->mapToScene(QPointF(0, 0)).y();
}

bool IndexScrollController::settle(int index, double alignment)
{
    if (pending_ || isAnimating() || !isAttached())
        return false;
    QQuickItem* item = itemAt(index);
    if (!item)
        return false;
    if (std::abs(contentY() - targetFor(index, item, alignment)) < kPlacedPx)
        return true;
    correct(index, alignment);
    updateReport();
    return false;
}

bool IndexScrollController::isMovedByUser() const
{
    // Setting contentY, as this controller does, never makes the view moving.
    return view_ && view_->property("moving").toBool();
}

int IndexScrollController::itemCount() const
{
    return view_ ? view_->property("count").toInt() : 0;
}

QQuickItem* IndexScrollController::itemAt(int index) const
{
    QQuickItem* item = nullptr;
    if (view_ && index >= 0)
        QMetaObject::invokeMethod(view_, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item;
}

int IndexScrollController::indexAtContentY(double y) const
{
    int index = -1;
    if (view_) {
        const double x = numberProperty(view_, "contentX") + view_->width() / 2;
        QMetaObject::invokeMethod(view_, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, x), Q_ARG(qreal, y));
    }
    return index;
}

// An item somewhere in the viewport; probes a few heights so that spacing
// between items or a short item at the top does not hide the others.
int IndexScrollController::seedIndex() const
{
    if (!view_ || itemCount() <= 0)
        return -1;
    const double top = contentY();
    const double height = viewportHeight();
    constexpr int kProbes = 8;
    for (int k = 0; k < kProbes; ++k) {
        const int index = indexAtContentY(top + height * k / kProbes);
        if (index >= 0)
            return index;
    }
    return -1;
}

double IndexScrollController::contentY() const
{
    return numberProperty(view_, "contentY");
}

void IndexScrollController::setContentY(double y)
{
    view_->setProperty("contentY", y);
}

double IndexScrollController::viewportHeight() const
{
    return view_ ? view_->height() : 0.0;
}

double IndexScrollController::minContentY() const
{
    return numberProperty(view_, "originY") - numberProperty(view_, "topMargin");
}

double IndexScrollController::maxContentY() const
{
    const double end = numberProperty(view_, "originY") + numberProperty(view_, "contentHeight")
                       + numberProperty(view_, "bottomMargin");
    return std::max(minContentY(), end - viewportHeight());
}

} // namespace kalimor
