/*
 * Checks a sign-in password on this machine, without asking a server. The entry stored for the
 * e-mail decides the path: if there is one, the password is hashed with that entry's salt and
 * rounds and compared; if there is none, a fresh salt and hash are written and the sign-in passes.
 * The hashing runs on a worker thread and hands its key back through the application's event loop,
 * so the storage and the caller's callback are not touched from the worker.
 */
#include "app/state/account/local_logins.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QPointer>
#include <QRandomGenerator>
#include <QThreadPool>

#include <optional>

#include "app/state/account/api_client.h"
#include "app/state/account/secret_store.h"

namespace kalimor {

namespace {

constexpr int kSaltBytes = 16;
// Both the length derived and the length decode demands; after a change, entries already stored no
// longer decode and are refused as a mismatch.
constexpr int kKeyBytes = 32;
const QString kScheme = QStringLiteral("pbkdf2-sha256");

ApiException mismatch()
{
    return ApiException(QStringLiteral("local_login_mismatch"), QStringLiteral("E-Mail oder Passwort ist falsch."));
}

ApiException storageUnavailable()
{
    return ApiException(QStringLiteral("secret_storage"),
                        QStringLiteral("Der Schlüsselbund des Systems ist nicht erreichbar. Die Anmeldung ist "
                                       "ohne ihn nicht möglich."));
}

// Gathers the differences of all bytes with OR, so the time taken does not tell how many leading
// bytes agree: 0x41 against 0x43 leaves 0x02 in diff, and later equal bytes cannot clear it.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

// Stored as "pbkdf2-sha256$<rounds>$<salt base64>$<key base64>".
struct LocalLogins::Hash {
    int iterations = 0;
    QByteArray salt;
    QByteArray key;

    // Base64 text contains no '$', so decode can split at it and expect exactly four parts; a
    // 16-byte salt takes 24 characters, a 32-byte key 44.
    QString encode() const
    {
        return QStringLiteral("%1$%2$%3$%4")
            .arg(kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                 QString::fromLatin1(key.toBase64()));
    }
    static std::optional<Hash> decode(const QString& text)
    {
        const QStringList parts = text.split(u'$');
        if (parts.size() != 4 || parts[0] != kScheme)
            return std::nullopt;
        bool ok = false;
        Hash h;
        h.iterations = parts[1].toInt(&ok);
        h.salt = QByteArray::fromBase64(parts[2].toLatin1());
        h.key = QByteArray::fromBase64(parts[3].toLatin1());
        if (!ok || h.iterations < 1 || h.salt.isEmpty() || h.key.size() != kKeyBytes)
            return std::nullopt;
        return h;
    }
};

LocalLogins::LocalLogins(SecretStore& secrets, int iterations, QObject* parent)
    : QObject(parent), secrets_(secrets), iterations_(iterations)
{
}

// The same form must be kept for old and new entries: under a changed key an enrolled e-mail would
// look new and be enrolled again.
QString LocalLogins::keyFor(const QString& email)
{
    return QStringLiteral("local.login.v1:") + email.trimmed().toLower();
}

void LocalLogins::derive(QByteArray password, QByteArray salt, int iterations, std::function<void(QByteArray)> then)
{
    QPointer<LocalLogins> self(this);
    QThreadPool::globalInstance()->start([self, password = std::move(password), salt = std::move(salt), iterations,
                                          then = std::move(then)]() mutable {
        QByteArray key =
            QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations, kKeyBytes);
        password.fill('\0');
        // Posted to the application object because this one may be gone by now; self is tested
        // only back on that object's thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, key = std::move(key), then = std::move(then)] {
                if (self)
                    then(key);
            },
            Qt::QueuedConnection);
    });
}

void LocalLogins::verifyOrEnroll(const QString& email, const QString& password, Done<Nothing> done)
{
    const QString key = keyFor(email);
    QPointer<LocalLogins> self(this);
    secrets_.read(key, [self, key, password, done = std::move(done)](Outcome<std::optional<QString>> stored) {
        if (!self)
            return;
        // A failed read must not pass for an absent entry, or the code below would enrol the typed
        // password over an existing one.
        if (!stored.ok()) {
            done(Outcome<Nothing>::failure(std::make_exception_ptr(storageUnavailable())));
            return;
        }
        if (const std::optional<QString> text = stored.value()) {
            const std::optional<Hash> expected = Hash::decode(*text);
            if (!expected) {
                // A damaged entry proves nothing; refuse rather than let anyone in.
                done(Outcome<Nothing>::failure(std::make_exception_ptr(mismatch())));
                return;
            }
            // Uses the entry's own rounds rather than iterations_, so hashes made under another
            // setting still match.
            self->derive(password.toUtf8(), expected->salt, expected->iterations,
                         [expected = *expected, done](const QByteArray& derived) {
                             if (constantTimeEquals(derived, expected.key))
                                 done(Outcome<Nothing>::success({}));
                             else
                                 done(Outcome<Nothing>::failure(std::make_exception_ptr(mismatch())));
                         });
            return;
        }
        Hash fresh;
        fresh.iterations = self->iterations_;
        // generate fills only elements that exist, so the array needs its full size first.
        fresh.salt.resize(kSaltBytes);
        QRandomGenerator::system()->generate(fresh.salt.begin(), fresh.salt.end());
        self->derive(password.toUtf8(), fresh.salt, fresh.iterations, [self, key, fresh, done](QByteArray derived) mutable {
            fresh.key = std::move(derived);
            // Success waits for this write. self needs no test here, as derive has just made it
            // before calling.
            self->secrets_.write(key, fresh.encode(), [done](Outcome<Nothing> written) {
                if (written.ok())
                    done(Outcome<Nothing>::success({}));
                else
                    done(Outcome<Nothing>::failure(std::make_exception_ptr(storageUnavailable())));
            });
        });
    });
}

} // namespace kalimor
