#pragma once

#include <memory>

#include "app/core/export.h"

class QQuickView;

namespace kalimor {

class AppRoot;
class ServiceRegistry;

// The App library's entry point. The host program calls it once, with its main
// window's view and the platform services it registered; it builds the
// composition root and shows the root view in `view`. The host owns the root
// and destroys it before the view, the services and the application object.
// Null when the root view could not be loaded.
KALIMOR_APP_EXPORT std::unique_ptr<AppRoot> appMain(QQuickView& view, ServiceRegistry& services);

// Where the root view lives in the compiled QML module.
KALIMOR_APP_EXPORT const char* rootViewUrl();

} // namespace kalimor
