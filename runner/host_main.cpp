#include "runner/host_main.h"

#include <QGuiApplication>
#include <QQuickView>

#include "app/core/edge.h"
#include "runner/host_session.h"
#include "runner/termination_signals.h"

namespace kalimor {

int runHost(int argc, char** argv, const HostLoop& loop)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kalimor"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalimor"));
    GuardedApplication app(argc, argv);
    // Closing the last window ends the event loop and with it the process.
    app.setQuitOnLastWindowClosed(true);
    TerminationSignals termination;

    HostSession session;
    if (!session.start())
        return 1;
    return loop(app, session.view(), session.root());
}

} // namespace kalimor
