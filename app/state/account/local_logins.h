#pragma once

// Local sign-in checks its password too: the first sign-in with an e-mail
// stores a salted, slow hash of the password (never the password) in the
// protected credential storage; later sign-ins with that e-mail must match it.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "app/state/account/outcome.h"

namespace kalimor {

class SecretStore;

class LocalLogins : public QObject {
    Q_OBJECT
public:
    // PBKDF2-HMAC-SHA256 rounds for new hashes; a stored hash keeps its own.
    static constexpr int kDefaultIterations = 310000;

    explicit LocalLogins(SecretStore& secrets, int iterations = kDefaultIterations, QObject* parent = nullptr);

    // Completes when the password is the one enrolled for `email`, or was just
    // enrolled as the first one; fails with an ApiException carrying a German
    // message when it does not match or the storage cannot be reached.
    void verifyOrEnroll(const QString& email, const QString& password, Done<Nothing> done);

    // The storage key of an e-mail's hash (case does not make a new login).
    static QString keyFor(const QString& email);

private:
    struct Hash;
    // Derives on Qt's worker pool: hundreds of thousands of rounds would
    // otherwise freeze the window for a noticeable moment.
    void derive(QByteArray password, QByteArray salt, int iterations, std::function<void(QByteArray)> then);

    SecretStore& secrets_;
    int iterations_;
};

} // namespace kalimor
