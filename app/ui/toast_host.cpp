#include "app/ui/toast_host.h"

namespace kalimor {

ToastHost::ToastHost(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    // A coarse timer may be 5 % off; a toast's time is part of its design.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ToastHost::hide);
}

void ToastHost::show(const QString& text, int widthPx, int durationMs, const QString& icon)
{
    if (text.isEmpty()) {
        hide();
        return;
    }
    const int width = widthPx > 0 ? widthPx : kDefaultWidth;
    const int duration = durationMs > 0 ? durationMs : kDefaultDurationMs;
    if (text_ != text) {
        text_ = text;
        Q_EMIT textChanged();
    }
    if (width_ != width) {
        width_ = width;
        Q_EMIT widthChanged();
    }
    if (duration_ != duration) {
        duration_ = duration;
        Q_EMIT durationChanged();
    }
    if (icon_ != icon) {
        icon_ = icon;
        Q_EMIT iconChanged();
    }
    timer_.start(duration);
    setVisible(true);
}

void ToastHost::hide()
{
    timer_.stop();
    setVisible(false);
}

void ToastHost::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    Q_EMIT visibleChanged();
}

} // namespace kalimor
