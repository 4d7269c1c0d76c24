#pragma once

// The state container: every named state cell of the application, built once
// by the composition root (`AppRoot`, in the program and in the tests) with
// the start values of that run. Areas of the application add their cells and
// notifiers as members here; views reach them through the QML wrappers of
// app/state/qml, screens through their `ScreenContext`.

#include <QString>

#include "app/theme/app_theme.h"
#include "app/core/cell.h"
#include "app/data/data_providers.h"
#include "app/state/account/account_provider.h"
#include "app/state/audio_controller.h"
#include "app/state/audio_files.h"
#include "app/state/quran_providers.h"
#include "app/state/persistence.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "app/platform/service_registry.h"

namespace kalimor {

struct ProviderPaths {
    QString assetsDir;     // what ships: db/, audio/, fonts/
    QString appSupportDir; // the user's writable application folder
};

// The start values of one run, given once by the composition root (from the
// saved workspace) and stored before any listener can be registered, so no
// listener and no save hears them. Absent fields keep each cell's default.
struct ProviderStart {
    PersistenceStart persistence;
    std::optional<AppTheme> theme;
    QuranStart quran;
    WorkspaceStart workspace;
    // Base addresses of the remote verse and word recitation services.
    AudioHosts audioHosts;
};

class Providers {
public:
    Providers(ServiceRegistry& services, ProviderPaths paths, const ProviderStart& start = {})
        : services(services)
        , paths(std::move(paths))
        , audioHosts(start.audioHosts)
        , persistence(start.persistence)
        , quran(start.quran)
        , workspace(quran, start.workspace)
    {
        if (start.theme)
            appThemeProvider.set(*start.theme);
        notePersistenceStart(*this);
    }
    Providers(const Providers&) = delete;
    Providers& operator=(const Providers&) = delete;

    ServiceRegistry& services;
    const ProviderPaths paths;
    // Where recitations not shipped as assets are fetched (settings of the run).
    const AudioHosts audioHosts;

    // The user's theme choice; the start value comes from the saved workspace.
    Cell<AppTheme> appThemeProvider{AppTheme::dark};

    // The saved workspace: the store handle and the record read at start.
    PersistenceProviders persistence;
    // The Quran reading state, jump requests and verse history.
    QuranProviders quran;
    // Tabs, split columns, layout cells, selected verse and change counters.
    // Built after `quran`, whose jump requests its tab model writes.
    WorkspaceProviders workspace;
    // The databases and the Repo: `dbProvider`, `repoProvider`, `repoProviderSafe`.
    DataProviders data{paths.assetsDir, paths.appSupportDir};
    // The one writer of the user's data, which moves the change counters.
    UserData userData{[this]() -> Repo& { return data.repoProvider.get(); }, workspace};
    // The one recitation controller, the only writer of `playingAyahProvider`.
    AudioControllerProvider audioControllerProvider{[this] { return AudioController::partsOf(*this); }};
    // The account: start-up gives it (local sign-in or an account server).
    AccountProvider accountProvider;
};

} // namespace kalimor
