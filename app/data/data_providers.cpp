/*
 * Opens the databases once and carries the result to the readers: the opening's callback fills the
 * database cell, whose listener builds the single Repo, and a reader gets that Repo or an
 * exception telling why there is none.
 */
#include "app/data/data_providers.h"

namespace kalimor {

Repo& RepoProvider::get() const
{
    // The reference outlives this temporary pointer because the cell keeps its own share of the
    // Repo.
    return *shared();
}

std::shared_ptr<Repo> RepoProvider::shared() const
{
    if (auto repo = owner_.repoProviderSafe.get())
        return repo;
    const auto& db = owner_.dbProvider.get();
    if (db.hasError())
        throw RepoUnavailable(db.error.toStdString());
    throw RepoUnavailable("the databases are not open yet");
}

DataProviders::DataProviders(QString assetsDir, QString appSupportDir)
    : assetsDir_(std::move(assetsDir)), appSupportDir_(std::move(appSupportDir))
{
    // Registered first, so the Repo exists before any other listener of the
    // database cell runs.
    dbListener_ = dbProvider.listen([this](const auto&, const AsyncValue<std::shared_ptr<KalimorDb>>& next) {
        // Later database values keep the first Repo.
        if (next.hasData() && *next.value && !repoProviderSafe.get())
            repoProviderSafe.set(std::make_shared<Repo>(*next.value));
    });
}

void DataProviders::watchDb()
{
    if (started_)
        return;
    started_ = true;
    KalimorDb::open(appSupportDir_, assetsDir_, &context_, [this](std::shared_ptr<KalimorDb> db, const QString& error) {
        if (db)
            dbProvider.setData(std::move(db));
        else
            dbProvider.setError(error);
    });
}

} // namespace kalimor
