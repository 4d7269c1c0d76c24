#pragma once

// The steps of start-up before the root view loads: the update service's
// configuration, the saved workspace read once, and the state container
// built with the start values of this run (before any listener or view).

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

#include "app/state/providers.h"

namespace kalimor {

class UpdateService;

// Feed address, a check every hour, and one check now in the background;
// start-up does not wait for it. A blank base address turns checking off.
void configureUpdates(UpdateService& updates, const QString& updateBaseUrl);

// The start values that the saved workspace gives (all but the account).
ProviderStart startValuesFrom(const Persistence& persistence, const std::optional<QJsonObject>& record);

struct StartUpSettings {
    QString apiBaseUrl;    // the account server; blank means local sign-in
    QString secretService; // this application's name in the protected storage
    AudioHosts audioHosts; // the remote recitation services
};

// The settings of this build.
StartUpSettings buildStartUpSettings();

// Reads the saved workspace from the registered preference store and builds
// the state container with every start value, the account included (made
// when it is first read).
std::unique_ptr<Providers> startProviders(ServiceRegistry& services, ProviderPaths paths,
                                          const StartUpSettings& settings);

} // namespace kalimor
