#include "runner/host_main.h"

#include <QGuiApplication>
#include <QQuickView>

#include "app/app_root.h"
#include "app/core/edge.h"
#include "app/main.h"
#include "app/platform/service_registry.h"
#include "runner/host_window.h"

namespace kalimor {

int runHost(int argc, char** argv, const HostLoop& loop)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kalimor"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalimor"));
    GuardedApplication app(argc, argv);
    // Closing the last window ends the event loop and with it the process.
    app.setQuitOnLastWindowClosed(true);

    ServiceRegistry services;
    QQuickView view;
    configureMainWindow(view, QGuiApplication::primaryScreen());
    registerPlatformServices(services);

    std::unique_ptr<AppRoot> root = appMain(view, services);
    if (!root)
        return 1;
    return loop(app, view, *root);
}

} // namespace kalimor
