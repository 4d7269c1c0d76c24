#include "runner/host_main.h"

#include <QGuiApplication>
#include <QQuickView>

#include "app/core/edge.h"
#include "runner/host_session.h"

namespace kalimor {

int runHost(int argc, char** argv, const HostLoop& loop)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kalimor"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalimor"));
    GuardedApplication app(argc, argv);
    // Closing the last window ends the event loop and with it the process.
    app.setQuitOnLastWindowClosed(true);

    HostSession session;
    if (!session.start())
        return 1;
    return loop(app, session.view(), session.root());
}

} // namespace kalimor
