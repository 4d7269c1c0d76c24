/*
 * Decides which account objects exist and when they are made. An Account builds the server chain
 * only for a non-blank address and always ends with the notifier. The provider holds a finished
 * account or a factory, and runs the factory on the first read.
 */
#include "app/state/account/account_provider.h"

#include <QNetworkAccessManager>

#include "app/state/account/account.h"
#include "app/state/account/api_client.h"
#include "app/state/account/auth_repository.h"
#include "app/state/account/secret_store.h"

namespace kalimor {

QString apiBaseUrl()
{
    return QString::fromUtf8(KALIMOR_API_BASE_URL);
}

Account::Account(PreferenceStore& preferences, const QString& baseUrl, const QString& secretService)
{
    const QString trimmed = baseUrl.trimmed();
    if (!trimmed.isEmpty()) {
        http_ = std::make_unique<QNetworkAccessManager>();
        api_ = std::make_unique<ApiClient>(trimmed, *http_);
        secrets_ = std::make_unique<SecretStore>(secretService);
        tokens_ = std::make_unique<TokenStore>(*secrets_);
        repository_ = std::make_unique<AuthRepository>(*api_, *tokens_);
    }
    // Without a server the pointer is null, which is what makes the notifier sign in locally.
    notifier_ = std::make_unique<AccountNotifier>(preferences, repository_.get());
}

Account::~Account() = default;

AccountProvider::AccountProvider() = default;
AccountProvider::~AccountProvider() = default;

void AccountProvider::override(Factory make)
{
    account_.reset();
    make_ = std::move(make);
}

void AccountProvider::override(std::unique_ptr<Account> account)
{
    make_ = nullptr;
    account_ = std::move(account);
}

Account& AccountProvider::account() const
{
    if (!account_) {
        if (!make_)
            throw NotImplementedError("accountProvider main içinde override edilmeli");
        // The factory is taken out before it runs, so it runs at most once; if it throws, the next
        // read ends in NotImplementedError.
        account_ = std::exchange(make_, nullptr)();
    }
    return *account_;
}

AccountNotifier& AccountProvider::notifier() const
{
    return account().notifier();
}

} // namespace kalimor
