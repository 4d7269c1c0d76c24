#pragma once

// The account state: whether the first-run flow is done and the user signed
// in, with name, e-mail and preferred language, stored as one JSON record
// under "account.v1". `AccountNotifier` owns the cell and its operations.
//
// Without an account server, sign-in is local and checks no password: on one
// person's desktop a check would protect nothing (another e-mail reaches the
// same data), would make a running keyring a condition of reaching the
// workspace at all, and would lock out whoever forgets the password.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

#include "app/core/cell.h"
#include "app/core/qml_preset.h"
#include "app/state/account/outcome.h"

class QQmlEngine;
class QJSEngine;

namespace kalimor {

class AuthRepository;
class PreferenceStore;

struct AccountState {
    bool onboardingDone = false;
    bool signedIn = false;
    std::optional<QString> name;
    std::optional<QString> email;
    QString prefLang = QStringLiteral("de");

    static inline const QString kPreferenceKey = QStringLiteral("account.v1");

    // A fresh installation: onboarding counted as done, not signed in.
    static AccountState firstStart();
    // After a sign-out or a damaged record: the whole first-run flow again.
    static AccountState reset();

    // Replaces the given fields; a field passed as nullopt keeps its value.
    AccountState copyWith(std::optional<bool> onboardingDone = std::nullopt, std::optional<bool> signedIn = std::nullopt,
                          std::optional<QString> name = std::nullopt, std::optional<QString> email = std::nullopt,
                          std::optional<QString> prefLang = std::nullopt) const;

    // Compact JSON with the members in the order onboardingDone, signedIn,
    // name, email, prefLang; absent texts as null.
    QString toJsonText() const;
    // nullopt when a member has the wrong JSON type; missing or null members
    // take their defaults, unknown members are ignored.
    static std::optional<AccountState> fromJson(const QJsonObject& json);

    bool operator==(const AccountState&) const = default;
};

class AccountNotifier : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Account)
    QML_SINGLETON
    Q_PROPERTY(bool onboardingDone READ onboardingDone NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString prefLang READ prefLang NOTIFY changed)
    // A sign-in started from QML is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // `repository` is present only with an account server (not owned).
    AccountNotifier(PreferenceStore& preferences, AuthRepository* repository, QObject* parent = nullptr);

    static AccountNotifier* create(QQmlEngine*, QJSEngine*) { return QmlPreset<AccountNotifier>::take(); }

    Cell<AccountState> state;
    const AccountState& current() const { return state.get(); }
    bool hasServer() const { return repository_ != nullptr; }

    // Signs in with the trimmed e-mail: on the server when there is one (a
    // failure leaves the state as it was); else locally, with any password,
    // named after the part of the e-mail before the first "@", completing
    // before it returns.
    void submitAuth(const QString& email, const QString& password, Done<Nothing> done);
    // The same for QML: ends with `authSucceeded` or `authFailed`. A submit
    // while one is under way is ignored.
    Q_INVOKABLE void submitAuth(const QString& email, const QString& password);
    void signIn(const QString& email, const QString& name);
    void finishOnboarding(const std::optional<QString>& prefLang = std::nullopt);
    // For QML: an empty text keeps the language.
    Q_INVOKABLE void finishOnboarding(const QString& prefLang);
    Q_INVOKABLE void setPrefLang(const QString& prefLang);
    // Signs out on the server (not awaited) and returns to the reset state.
    Q_INVOKABLE void resetAll();

    bool onboardingDone() const { return current().onboardingDone; }
    bool signedIn() const { return current().signedIn; }
    QString name() const { return current().name.value_or(QString()); }
    QString email() const { return current().email.value_or(QString()); }
    QString prefLang() const { return current().prefLang; }
    bool busy() const { return busy_; }

Q_SIGNALS:
    void changed();
    void busyChanged();
    void authSucceeded();
    // `message` is for the user: the server's German message, or a general one.
    void authFailed(const QString& message);

private:
    static AccountState loadInitial(const PreferenceStore& preferences);
    void restoreSession();
    void persist();
    void setBusy(bool busy);

    PreferenceStore& preferences_;
    AuthRepository* repository_;
    bool busy_ = false;
    // Bumped when a sign-in or a reset starts: a background restore that
    // began earlier no longer speaks for the user.
    std::uint64_t epoch_ = 0;
};

} // namespace kalimor
