#pragma once

#include "app/core/export.h"

class QQuickView;

namespace kalimor {

class ServiceRegistry;

// The App library's entry point. The host program calls it once, with its main
// window's view and the platform services it registered; it builds the state
// container and shows the root view. Returns 0, or non-zero when the root view
// could not be loaded.
KALIMOR_APP_EXPORT int appMain(QQuickView& view, ServiceRegistry& services);

// Where the root view lives in the compiled QML module.
KALIMOR_APP_EXPORT const char* rootViewUrl();

} // namespace kalimor
