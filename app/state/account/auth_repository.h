#pragma once

// Sign-in against the account server, and the bearer token between runs.

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

#include "app/state/account/api_client.h"
#include "app/state/account/outcome.h"

namespace kalimor {

class SecretStore;

// The account server's bearer token, in the protected credential storage
// under "auth.token.v1" so that it survives restarts. The password is never
// stored.
class TokenStore {
public:
    static inline const QString kKey = QStringLiteral("auth.token.v1");

    explicit TokenStore(SecretStore& secrets) : secrets_(secrets) {}

    void token(Done<std::optional<QString>> done);
    void save(const QString& token, Done<Nothing> done);
    void clear(Done<Nothing> done);

private:
    SecretStore& secrets_;
};

class AuthRepository : public QObject {
    Q_OBJECT
public:
    AuthRepository(ApiClient& api, TokenStore& tokens, QObject* parent = nullptr);

    ApiClient& api() const { return api_; }

    // Signs in; the token is stored (and that write awaited) before the user
    // is reported.
    void login(const QString& email, const QString& password, Done<AuthUser> done);
    // The user of the stored token, or nullopt when there is no token or the
    // server refused it with 401 (then the token is forgotten). A restore that
    // is overtaken by a login or a logout leaves the stored token alone.
    void restore(Done<std::optional<AuthUser>> done);
    // Forgets the stored token first, then tells the server with the token
    // held in memory; never fails.
    void logout(Done<Nothing> done);

private:
    static Outcome<AuthUser> userOf(const QJsonObject& response);
    void clearThenTellServer(const std::optional<QString>& token, Done<Nothing> done);

    ApiClient& api_;
    TokenStore& tokens_;
    std::optional<QString> token_;     // the token of the current sign-in
    std::uint64_t generation_ = 0;     // bumped by every login and logout
};

} // namespace kalimor
