#pragma once

// What `accountProvider` holds: the account notifier and the objects behind
// it. With a blank account-server address only the local sign-in exists and
// neither a network object nor the protected storage is made, so a desktop
// without a keyring still signs in; otherwise an HTTP client, the API client,
// the token store in the protected storage and the repository over them.

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QNetworkAccessManager;

namespace kalimor {

class AccountNotifier;
class ApiClient;
class AuthRepository;
class PreferenceStore;
class SecretStore;
class TokenStore;

// The account server's base address of this build; blank means local sign-in.
QString apiBaseUrl();

class Account {
public:
    // `secretService` names this application in the protected storage (used
    // only with an account server).
    Account(PreferenceStore& preferences, const QString& apiBaseUrl, const QString& secretService);
    ~Account();
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    AccountNotifier& notifier() const { return *notifier_; }
    bool hasServer() const { return repository_ != nullptr; }
    // Present only with an account server.
    QNetworkAccessManager* http() const { return http_.get(); }
    ApiClient* api() const { return api_.get(); }
    AuthRepository* repository() const { return repository_.get(); }
    SecretStore* secrets() const { return secrets_.get(); }
    TokenStore* tokens() const { return tokens_.get(); }

private:
    std::unique_ptr<SecretStore> secrets_;
    std::unique_ptr<QNetworkAccessManager> http_;
    std::unique_ptr<ApiClient> api_;
    std::unique_ptr<TokenStore> tokens_;
    std::unique_ptr<AuthRepository> repository_;
    std::unique_ptr<AccountNotifier> notifier_; // last: goes first
};

// Reading before start-up supplied the account fails loudly: there is no
// sensible default account.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The cell of the account. Start-up gives it the way to make the account;
// the account (and with a server, its background restore) comes into being
// when it is first read.
class AccountProvider {
public:
    using Factory = std::function<std::unique_ptr<Account>()>;

    AccountProvider();
    ~AccountProvider();
    void override(Factory make);
    void override(std::unique_ptr<Account> account);
    bool isOverridden() const { return account_ != nullptr || static_cast<bool>(make_); }
    bool isCreated() const { return account_ != nullptr; }
    Account& account() const;
    AccountNotifier& notifier() const;

private:
    mutable Factory make_;
    mutable std::unique_ptr<Account> account_;
};

} // namespace kalimor
