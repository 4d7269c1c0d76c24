/*
 * Assembles the program's root for a test in a fixed order: services are registered, preference
 * texts stored, folders made, start values read, then the providers and the root built. Each step
 * uses what the earlier ones left, so the order matters. The registry owns the fakes, while the
 * test app keeps plain pointers to them.
 */
#include "tests/support/test_app.h"

#include <QDir>
#include <QUuid>

#include <stdexcept>

#include "app/features/account/startup/start_up.h"
#include "app/platform/qt_services.h"
#include "app/state/account/account.h"
#include "app/state/account/account_provider.h"

namespace kalimor::test {

TestApp::TestApp(TestAppOptions options)
{
    if (!dir_.isValid())
        throw std::runtime_error("test app: no temporary directory");

    // The host's registration order.
    auto audioSession = std::make_unique<NullAudioSession>();
    // Taken before the move, which empties the unique_ptr; the fake itself stays at the same
    // address.
    audioSession_ = audioSession.get();
    services_.registerAudioSession(std::move(audioSession));
    auto updates = std::make_unique<RecordingUpdateService>();
    updates_ = updates.get();
    services_.registerUpdateService(std::move(updates));
    auto saveDialog = std::make_unique<FakeSaveDialog>();
    saveDialog_ = saveDialog.get();
    services_.registerSaveDialog(std::move(saveDialog));
    auto audioPlayers = std::make_unique<FakeAudioPlayerFactory>();
    audioPlayers_ = audioPlayers.get();
    services_.registerAudioPlayers(std::move(audioPlayers));
    if (options.preferenceFile.isEmpty()) {
        auto preferences = std::make_unique<MemoryPreferenceStore>();
        preferences_ = preferences.get();
        services_.registerPreferences(std::move(preferences));
    } else {
        // `preferences_` stays null on this path.
        services_.registerPreferences(std::make_unique<SettingsPreferenceStore>(options.preferenceFile));
    }
    PreferenceStore& store = services_.preferences();
    // Written before the workspace is loaded below, so that a stored workspace can take part in
    // the start values. These writes also count in the in-memory store's `writes`.
    for (const auto& [key, text] : options.storedPreferences)
        store.setString(key, text);

    QString assets = options.assetsDir;
    if (assets.isEmpty()) {
        assets = dir_.filePath(QStringLiteral("assets"));
        QDir().mkpath(assets);
    }
    const QString support = options.supportDir.isEmpty() ? dir_.filePath(QStringLiteral("support")) : options.supportDir;
    QDir().mkpath(support);
    ProviderStart start;
    if (options.persistWorkspace) {
        const Persistence persistence(store);
        start = startValuesFrom(persistence, persistence.load());
    }
    start.audioHosts = options.audioHosts;
    auto providers = std::make_unique<Providers>(services_, ProviderPaths{assets, support}, start);
    // Local sign-in, under a service name of its own in the protected storage.
    const QString secretService = QStringLiteral("KalimorTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Set before the root takes the providers over. The store is captured by reference, which
    // holds because `services_` is declared before `root_` and so outlives it.
    providers->accountProvider.override([&store, secretService] {
        return std::make_unique<Account>(store, QString(), secretService);
    });
    root_ = std::make_unique<AppRoot>(std::move(providers));
}

// Members go in reverse order of declaration: the root first, then the services it uses, then the
// temporary folder.
TestApp::~TestApp() = default;

} // namespace kalimor::test
