#include <QGuiApplication>
#include <QQuickView>

#include "app/core/edge.h"
#include "app/main.h"
#include "app/platform/service_registry.h"
#include "runner/host_window.h"

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kalimor"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalimor"));
    kalimor::GuardedApplication app(argc, argv);
    // Closing the last window ends the event loop and with it the process.
    app.setQuitOnLastWindowClosed(true);

    kalimor::ServiceRegistry services;
    QQuickView view;
    kalimor::configureMainWindow(view, QGuiApplication::primaryScreen());
    kalimor::registerPlatformServices(services);

    if (const int rc = kalimor::appMain(view, services); rc != 0)
        return rc;
    view.show();
    return app.exec();
}
