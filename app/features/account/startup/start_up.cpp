/*
 * Builds the state container from the saved workspace and this build's settings. `startProviders`
 * loads the record once and passes it to `startValuesFrom`, so theme, Quran and workspace all
 * start from the same snapshot; the audio hosts are added before the container is constructed. The
 * account is the exception: it is supplied afterwards as a factory. `configureUpdates` takes no
 * part in this and works on the update service alone.
 */
#include "app/features/account/startup/start_up.h"

#include "app/state/account/account.h"
#include "app/state/account/secret_store.h"
#include "app/platform/appcast_update_service.h"
#include "app/platform/services.h"

namespace kalimor {

void configureUpdates(UpdateService& updates, const QString& updateBaseUrl)
{
    updates.setFeedUrl(appcastFeedUrl(updateBaseUrl));
    // In seconds, so 3600 is the hourly check.
    updates.setScheduledCheckInterval(3600);
    updates.checkForUpdatesInBackground();
}

ProviderStart startValuesFrom(const Persistence& persistence, const std::optional<QJsonObject>& record)
{
    ProviderStart start;
    start.persistence.persistence = persistence;
    start.persistence.restoredState = record;
    start.theme = restoredTheme(record);
    start.quran = restoredQuranStart(record);
    start.workspace = restoredWorkspaceStart(record);
    return start;
}

StartUpSettings buildStartUpSettings()
{
    return StartUpSettings{apiBaseUrl(), SecretStore::kDefaultService,
                           AudioHosts{QString::fromUtf8(KALIMOR_VERSE_AUDIO_BASE_URL).trimmed(),
                                      QString::fromUtf8(KALIMOR_WORD_AUDIO_BASE_URL).trimmed()}};
}

std::unique_ptr<Providers> startProviders(ServiceRegistry& services, ProviderPaths paths,
                                          const StartUpSettings& settings)
{
    PreferenceStore& preferences = services.preferences();
    const Persistence persistence(preferences);
    const std::optional<QJsonObject> record = persistence.load();
    ProviderStart start = startValuesFrom(persistence, record);
    start.audioHosts = settings.audioHosts;
    auto providers = std::make_unique<Providers>(services, std::move(paths), start);
    // The factory runs later than this call, so it holds its own copy of `settings`. `preferences`
    // is captured by reference, and the registry's store must therefore still exist when the
    // account is made.
    providers->accountProvider.override([&preferences, settings] {
        return std::make_unique<Account>(preferences, settings.apiBaseUrl, settings.secretService);
    });
    return providers;
}

} // namespace kalimor
