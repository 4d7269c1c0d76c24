#pragma once

// The composition root of the tests: the same objects `appMain` builds, with
// fakes only for what the machine lacks, an in-memory preference store and
// folders in a temporary directory. It also hands its instances to the QML
// singletons, so a QML engine created while it lives sees them.
//
// Areas add their objects here in the same order `appMain` builds them.

#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "app/state/providers.h"
#include "app/platform/service_registry.h"
#include "tests/support/fake_services.h"
#include "tests/support/memory_preferences.h"

namespace kalimor {
class Bootstrap;
class QuranState;
class Workspace;
class Theme;
}

namespace kalimor::test {

struct TestAppOptions {
    // What ships; empty gives an empty folder in the temporary directory.
    QString assetsDir;
};

class TestApp {
public:
    explicit TestApp(TestAppOptions options = {});
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    Providers& providers() { return *providers_; }
    ServiceRegistry& services() { return services_; }
    QString tempPath(const QString& name) const { return dir_.filePath(name); }

    // The fakes, owned by the service registry.
    MemoryPreferenceStore& preferences() { return *preferences_; }
    FakeSaveDialog& saveDialog() { return *saveDialog_; }
    FakeAudioPlayerFactory& audioPlayers() { return *audioPlayers_; }
    RecordingUpdateService& updates() { return *updates_; }
    NullAudioSession& audioSession() { return *audioSession_; }

    // The QML singletons' instances.
    Theme& theme() { return *theme_; }
    Bootstrap& bootstrap() { return *bootstrap_; }
    Workspace& workspace() { return *workspace_; }
    QuranState& quranState() { return *quranState_; }

private:
    QTemporaryDir dir_;
    ServiceRegistry services_;
    MemoryPreferenceStore* preferences_ = nullptr;
    FakeSaveDialog* saveDialog_ = nullptr;
    FakeAudioPlayerFactory* audioPlayers_ = nullptr;
    RecordingUpdateService* updates_ = nullptr;
    NullAudioSession* audioSession_ = nullptr;

    std::unique_ptr<Providers> providers_;
    std::unique_ptr<Theme> theme_;
    std::unique_ptr<Bootstrap> bootstrap_;
    std::unique_ptr<Workspace> workspace_;
    std::unique_ptr<QuranState> quranState_;
};

} // namespace kalimor::test
