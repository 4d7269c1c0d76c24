#include "runner/first_frame_report.h"

#include "app/features/account/startup/bootstrap.h"

namespace kalimor {

void reportFirstShellFrameAndQuit(QQuickWindow& window, Bootstrap& bootstrap)
{
    if (bootstrap.page() == Bootstrap::Shell) {
        reportNextFrameAndQuit(window);
        return;
    }
    // The home view's Loader listens to the same signal and was connected
    // first, so the shell's items exist when this runs: the next frame is the
    // shell's.
    auto* connection = new QMetaObject::Connection;
    *connection = QObject::connect(&bootstrap, &Bootstrap::pageChanged, &window, [&window, &bootstrap, connection] {
        if (bootstrap.page() != Bootstrap::Shell)
            return;
        QObject::disconnect(*connection);
        delete connection;
        reportNextFrameAndQuit(window);
    });
}

} // namespace kalimor
