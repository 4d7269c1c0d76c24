#pragma once

// Texts kept in the platform's protected credential storage (the Secret
// Service on Linux), one per key under this application's service name.
// There is no plain-text fallback: without the storage, reads and writes fail.

#include <QObject>
#include <QString>

#include <optional>
#include <stdexcept>

#include "app/state/account/outcome.h"

namespace kalimor {

// The protected storage could not be reached or refused the request. The
// message names the step, never the secret.
class SecretStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SecretStore : public QObject {
    Q_OBJECT
public:
    static inline const QString kDefaultService = QStringLiteral("Kalimor");

    explicit SecretStore(QString service = kDefaultService, QObject* parent = nullptr);

    const QString& service() const { return service_; }

    // Completes with the stored text, or nullopt when there is none.
    void read(const QString& key, Done<std::optional<QString>> done);
    void write(const QString& key, const QString& secret, Done<Nothing> done);
    // Removing what is not there succeeds.
    void remove(const QString& key, Done<Nothing> done);

private:
    QString service_;
};

} // namespace kalimor
