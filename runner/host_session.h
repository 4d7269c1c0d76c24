#pragma once

// One run of the host inside an application object that already exists: the
// platform services, the main window and the App library's composition root.
// The members go in the reverse order of their making, so the root (every
// state cell, the databases, the account) goes before the window and the
// services. The program runs one session; the journey tests run several in
// one process, each a start of the program on the same or a new home.

#include <QQuickView>

#include <memory>

#include "app/platform/service_registry.h"

namespace kalimor {

class AppRoot;

class HostSession {
public:
    HostSession();
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Builds the root and loads the root view into the window (not shown yet).
    // False, with the errors logged, when the root view did not load.
    bool start();

    QQuickView& view() { return view_; }
    AppRoot& root() { return *root_; }
    ServiceRegistry& services() { return services_; }

private:
    ServiceRegistry services_;
    QQuickView view_;
    std::unique_ptr<AppRoot> root_;
};

} // namespace kalimor
