#include "tests/support/test_app.h"

#include <QDir>
#include <QUuid>

#include <stdexcept>

#include "app/core/qml_preset.h"
#include "app/state/account/account.h"
#include "app/state/account/account_provider.h"
#include "app/state/qml/quran_state_qml.h"
#include "app/features/startup/bootstrap.h"
#include "app/state/qml/workspace_qml.h"
#include "app/theme/theme.h"

namespace kalimor::test {

TestApp::TestApp(TestAppOptions options)
{
    if (!dir_.isValid())
        throw std::runtime_error("test app: no temporary directory");

    // The host's registration order.
    auto audioSession = std::make_unique<NullAudioSession>();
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
    auto preferences = std::make_unique<MemoryPreferenceStore>();
    preferences_ = preferences.get();
    services_.registerPreferences(std::move(preferences));

    QString assets = options.assetsDir;
    if (assets.isEmpty()) {
        assets = dir_.filePath(QStringLiteral("assets"));
        QDir().mkpath(assets);
    }
    const QString support = dir_.filePath(QStringLiteral("support"));
    QDir().mkpath(support);
    providers_ = std::make_unique<Providers>(services_, ProviderPaths{assets, support});

    // Local sign-in, under a service name of its own in the protected storage.
    const QString secretService = QStringLiteral("KalimorTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    providers_->accountProvider.override([this, secretService] {
        auto account = std::make_unique<Account>(*preferences_, QString(), secretService);
        QmlPreset<AccountNotifier>::set(&account->notifier());
        return account;
    });

    theme_ = std::make_unique<Theme>(providers_->appThemeProvider);
    QmlPreset<Theme>::set(theme_.get());
    bootstrap_ = std::make_unique<Bootstrap>(*providers_);
    QmlPreset<Bootstrap>::set(bootstrap_.get());
    workspace_ = std::make_unique<Workspace>(providers_->workspace);
    QmlPreset<Workspace>::set(workspace_.get());
    quranState_ = std::make_unique<QuranState>(providers_->quran);
    QmlPreset<QuranState>::set(quranState_.get());
}

TestApp::~TestApp()
{
    QmlPreset<QuranState>::set(nullptr);
    QmlPreset<Workspace>::set(nullptr);
    QmlPreset<Bootstrap>::set(nullptr);
    QmlPreset<AccountNotifier>::set(nullptr);
    QmlPreset<Theme>::set(nullptr);
}

} // namespace kalimor::test
