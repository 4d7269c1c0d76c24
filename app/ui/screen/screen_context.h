#pragma once

// What a screen controller may reach, handed over once by the composition
// root: the Repo (once the databases are open), the reading and workspace
// cells, the one writer of user data, the recitation controller, the account,
// and the platform services a screen uses. Never the whole container: a screen that needs more asks for
// it here, where the dependency shows.

#include <QObject>

#include <functional>
#include <utility>
#include <QtQml/qqmlregistration.h>

#include "app/core/cell.h"
#include "app/core/qml_preset.h"
#include "app/theme/app_theme.h"

class QQmlEngine;
class QJSEngine;

namespace kalimor {

class AccountNotifier;
class AudioController;
class AudioControllerProvider;
class DataProviders;
class QuranProviders;
class Repo;
class PreferenceStore;
class SaveDialog;
class Theme;
class ServiceRegistry;
class UserData;
class WorkspaceProviders;

class ScreenContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether the databases are open, so that `repo()` answers.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    struct Parts {
        DataProviders& data;
        Cell<AppTheme>& appTheme;
        // The theme in force, with its colours.
        Theme& theme;
        QuranProviders& quran;
        WorkspaceProviders& workspace;
        UserData& userData;
        // Only the save dialog and the preference store are handed out; a
        // service the host did not register fails when it is first asked for.
        const ServiceRegistry& services;
        // The one recitation controller (made at its first use).
        AudioControllerProvider& audio;
        // Made on first use (it may start a server session); absent in tests
        // that have no account.
        std::function<AccountNotifier*()> account;
    };

    explicit ScreenContext(Parts parts, QObject* parent = nullptr);

    static ScreenContext* create(QQmlEngine*, QJSEngine*) { return QmlPreset<ScreenContext>::take(); }

    bool ready() const;
    // The one Repo; throws while the databases are not open (callers are
    // screens, which catch at their edge).
    Repo& repo() const;
    Cell<AppTheme>& appTheme() const { return parts_.appTheme; }
    Theme& theme() const { return parts_.theme; }
    QuranProviders& quran() const { return parts_.quran; }
    WorkspaceProviders& workspace() const { return parts_.workspace; }
    UserData& userData() const { return parts_.userData; }
    SaveDialog& saveDialog() const;
    // For what the store has to tell the user about its file.
    PreferenceStore& preferences() const;
    AudioController& audio() const;
    AccountNotifier* account() const { return parts_.account ? parts_.account() : nullptr; }
    // The user's writable application folder.
    QString appSupportDir() const;
    // True at the first call of a run only. A reading position is saved at
    // every pause in scrolling, in every reader: a database that refuses it
    // is told once, not at each scroll.
    bool firstReadingPositionFailure() { return !std::exchange(readingPositionFailureTold_, true); }

Q_SIGNALS:
    void readyChanged();

private:
    Parts parts_;
    bool readingPositionFailureTold_ = false;
};

} // namespace kalimor
