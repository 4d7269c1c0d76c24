#pragma once

// The tests' composition root: the program's own `AppRoot`, built over fakes
// only for what the machine lacks, an in-memory preference store and folders
// in a temporary directory. The root hands its instances to the QML
// singletons, so a QML engine created while it lives sees them.

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "app/app_root.h"
#include "app/state/providers.h"
#include "app/platform/service_registry.h"
#include "tests/support/fake_services.h"
#include "tests/support/memory_preferences.h"

namespace kalimor::test {

struct TestAppOptions {
    // What ships; empty gives an empty folder in the temporary directory.
    QString assetsDir;
    // Preference texts stored before the root is built, as a saved account
    // or workspace of an earlier run would be.
    QList<QPair<QString, QString>> storedPreferences;
    // The remote recitation services; none by default, so that a verse
    // without a shipped file fails at once.
    AudioHosts audioHosts;
    // Start as the program does: from the workspace saved in the preference
    // store, which the shell then keeps current. Off by default, so that
    // nothing a test does is written.
    bool persistWorkspace = false;
    // The application's own folder (user data, copied content); empty gives
    // one in the temporary directory. A second root given the first one's
    // folder starts as the program does after a restart.
    QString supportDir;
    // The program's own preference store over this INI file in place of the
    // one in memory (then `preferences()` must not be called).
    QString preferenceFile;
};

class TestApp {
public:
    explicit TestApp(TestAppOptions options = {});
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    AppRoot& root() { return *root_; }
    Providers& providers() { return root_->providers(); }
    ServiceRegistry& services() { return services_; }
    QString tempPath(const QString& name) const { return dir_.filePath(name); }

    // The fakes, owned by the service registry.
    MemoryPreferenceStore& preferences() { return *preferences_; }
    // The store in use, in memory or over `preferenceFile`.
    PreferenceStore& preferenceStore() { return services_.preferences(); }
    FakeSaveDialog& saveDialog() { return *saveDialog_; }
    FakeAudioPlayerFactory& audioPlayers() { return *audioPlayers_; }
    RecordingUpdateService& updates() { return *updates_; }
    NullAudioSession& audioSession() { return *audioSession_; }

    // The QML singletons' instances.
    Theme& theme() { return root_->theme(); }
    Bootstrap& bootstrap() { return root_->bootstrap(); }
    QuranState& quranState() { return root_->quranState(); }

private:
    QTemporaryDir dir_;
    ServiceRegistry services_;
    MemoryPreferenceStore* preferences_ = nullptr;
    FakeSaveDialog* saveDialog_ = nullptr;
    FakeAudioPlayerFactory* audioPlayers_ = nullptr;
    RecordingUpdateService* updates_ = nullptr;
    NullAudioSession* audioSession_ = nullptr;

    std::unique_ptr<AppRoot> root_;
};

} // namespace kalimor::test
