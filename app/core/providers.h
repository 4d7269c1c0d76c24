#pragma once

// The state container: every named state cell of the application, built once
// by the composition root (`appMain`, or a test) with the start values of that
// run. Areas of the application add their cells and notifiers as members here;
// views reach them through the QML singletons that expose each area.

#include <QString>

#include "app/app_theme.h"
#include "app/core/cell.h"
#include "app/platform/service_registry.h"

namespace kalimor {

struct ProviderPaths {
    QString assetsDir;     // what ships: db/, audio/, fonts/
    QString appSupportDir; // the user's writable application folder
};

class Providers {
public:
    Providers(ServiceRegistry& services, ProviderPaths paths) : services(services), paths(std::move(paths)) {}
    Providers(const Providers&) = delete;
    Providers& operator=(const Providers&) = delete;

    ServiceRegistry& services;
    const ProviderPaths paths;

    // The user's theme choice; the start value comes from the saved workspace.
    Cell<AppTheme> appThemeProvider{AppTheme::dark};
};

} // namespace kalimor
