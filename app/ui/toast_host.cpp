/*
 * Holds the state of one toast and signals each value that changes. Both ways of showing meet in
 * `present`, which stores the values, restarts the single timer and only then makes the toast
 * visible. The timer's end or a call to `hide` takes it away and leaves the text and the other
 * values as they were.
 */
#include "app/ui/toast_host.h"

#include <algorithm>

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
    present(text, widthPx, durationMs, icon, false);
}

void ToastHost::showError(const QString& text, int widthPx)
{
    present(text, widthPx, errorDurationMs(text), QStringLiteral("error"), true);
}

int ToastHost::errorDurationMs(const QString& text)
{
    constexpr qsizetype noticeMs = 1000;
    constexpr qsizetype perCharacterMs = 65;
    // 50 characters give 4250 ms, raised to 6000; 200 give 14000; from 447 on the cap of 30000
    // holds. Counting in qsizetype lets the clamp come before the narrowing to int.
    const qsizetype readMs = noticeMs + perCharacterMs * text.size();
    return static_cast<int>(std::clamp<qsizetype>(readMs, kMinErrorDurationMs, kMaxErrorDurationMs));
}

void ToastHost::present(const QString& text, int widthPx, int durationMs, const QString& icon, bool error)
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
    if (error_ != error) {
        error_ = error;
        Q_EMIT errorChanged();
    }
    // Starting a running timer restarts it, so the same toast shown again gets its full time
    // although no property changes.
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
