/*
 * Prepares the window and the services on construction, then lets start() build the root from
 * both; a null root means the start failed.
 */
#include "runner/host_session.h"

#include <QGuiApplication>

#include "app/app_root.h"
#include "app/main.h"
#include "runner/host_window.h"

namespace kalimor {

HostSession::HostSession()
{
    configureMainWindow(view_, QGuiApplication::primaryScreen());
    registerPlatformServices(services_);
}

HostSession::~HostSession()
{
    root_.reset();
}

bool HostSession::start()
{
    root_ = appMain(view_, services_);
    return root_ != nullptr;
}

} // namespace kalimor
