#include "runner/host_main.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QStandardPaths>

#include <optional>

#include "app/core/edge.h"
#include "runner/host_session.h"
#include "runner/host_window.h"
#include "runner/single_instance.h"
#include "runner/termination_signals.h"

namespace kalimor {

int runHost(int argc, char** argv, HostRole role, const HostLoop& loop)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kalimor"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalimor"));
    GuardedApplication app(argc, argv);
    // Closing the last window ends the event loop and with it the process.
    app.setQuitOnLastWindowClosed(true);
    TerminationSignals termination;

    // Before the session, so that a second start never opens the files.
    std::optional<SingleInstance> instance;
    if (role == HostRole::program) {
        instance.emplace(singleInstancePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                            qEnvironmentVariable("XDG_RUNTIME_DIR")));
        if (instance->claim() == SingleInstance::Claim::handedOver)
            return 0;
    }

    HostSession session;
    if (!session.start())
        return 1;
    if (instance) {
        QQuickView& view = session.view();
        QObject::connect(&*instance, &SingleInstance::activationRequested, &view, [&view] { bringToFront(view); });
    }
    return loop(app, session.view(), session.root());
}

} // namespace kalimor
