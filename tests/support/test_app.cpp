#include "tests/support/test_app.h"

#include <QDir>

#include <stdexcept>

#include "app/core/qml_preset.h"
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

    theme_ = std::make_unique<Theme>(providers_->appThemeProvider);
    QmlPreset<Theme>::set(theme_.get());
}

TestApp::~TestApp()
{
    QmlPreset<Theme>::set(nullptr);
}

} // namespace kalimor::test
