#include "app/ui/reading/zoom_state.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace kalimor {
namespace {

// Products of 1.12 and 1 / 1.12 drift by a few units in the last place; a
// factor that close to a bound is the bound, so that zooming back out ends at
// exactly 1.0 with the offset reset.
constexpr qreal kSnap = 1e-9;

bool holdsZoomModifier(int modifiers)
{
    return (modifiers & (Qt::MetaModifier | Qt::ControlModifier)) != 0;
}

} // namespace

ZoomState::ZoomState(QObject* parent) : QObject(parent)
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                setModifierHeld(false);
        });
    }
}

void ZoomState::setMaxScale(qreal maxScale)
{
    if (!(maxScale >= 1.0) || maxScale == maxScale_)
        return;
    maxScale_ = maxScale;
    Q_EMIT maxScaleChanged();
}

void ZoomState::setWindowActive(bool active)
{
    if (windowActive_ == active)
        return;
    windowActive_ = active;
    if (!active)
        setModifierHeld(false);
    Q_EMIT windowActiveChanged();
}

bool ZoomState::wheel(QPointF position, QPoint angleDelta, int modifiers)
{
    readModifiers(modifiers);
    if (!modifierHeld_)
        return false;

    const qreal factor = angleDelta.y() > 0 ? kStepFactor : 1.0 / kStepFactor;
    qreal next = std::clamp(scale_ * factor, 1.0, maxScale_);
    if (std::abs(next - 1.0) < kSnap)
        next = 1.0;
    else if (std::abs(next - maxScale_) < kSnap)
        next = maxScale_;
    if (next == scale_)
        return true; // at a bound: still no scrolling while the modifier is held

    // The content point under the pointer stays under it.
    const QPointF underPointer = (position - offset_) / scale_;
    setZoom(next, next > 1.0 ? position - underPointer * next : QPointF());
    return true;
}

bool ZoomState::takesPress(int modifiers)
{
    readModifiers(modifiers);
    return modifierHeld_;
}

void ZoomState::pointerMoved(int modifiers)
{
    readModifiers(modifiers);
}

void ZoomState::reset()
{
    setZoom(1.0, QPointF());
}

void ZoomState::readModifiers(int modifiers)
{
    setModifierHeld(holdsZoomModifier(modifiers));
}

void ZoomState::setModifierHeld(bool held)
{
    if (modifierHeld_ == held)
        return;
    modifierHeld_ = held;
    Q_EMIT modifierHeldChanged();
}

void ZoomState::setZoom(qreal scale, QPointF offset)
{
    const bool scaleMoved = scale != scale_;
    // Exact, unlike QPointF's fuzzy comparison: every move is reported.
    const bool offsetMoved = offset.x() != offset_.x() || offset.y() != offset_.y();
    scale_ = scale;
    offset_ = offset;
    if (scaleMoved)
        Q_EMIT scaleChanged();
    if (offsetMoved)
        Q_EMIT offsetChanged();
}

} // namespace kalimor
