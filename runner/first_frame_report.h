#pragma once

// The start-up benchmark's probe, off the normal path: with
// KALIMOR_REPORT_FIRST_FRAME set in the environment, a program prints one
// line on stdout once its window has swapped the frame it waits for, and
// quits. The line is "first-frame <CLOCK_MONOTONIC ns> <width>x<height>"; the
// monotonic clock is the machine's, so the parent that spawned the process
// can subtract its own reading taken before the fork.

#include <QCoreApplication>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>

namespace kalimor {

class Bootstrap;

inline bool firstFrameReportRequested()
{
    return qEnvironmentVariableIsSet("KALIMOR_REPORT_FIRST_FRAME");
}

// Reports the next frame `window` swaps, once, then ends the event loop. The
// render loop may swap on its own thread, so the report runs there and the
// quit is queued to the application.
inline void reportNextFrameAndQuit(QQuickWindow& window)
{
    auto* connection = new QMetaObject::Connection;
    *connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, connection] {
            QObject::disconnect(*connection);
            delete connection;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
            std::printf("first-frame %lld %dx%d\n", ns, window.width(), window.height());
            std::fflush(stdout);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

// Reports the first frame swapped after the home view has switched to the
// workspace shell (at once when it shows the shell already).
void reportFirstShellFrameAndQuit(QQuickWindow& window, Bootstrap& bootstrap);

} // namespace kalimor
