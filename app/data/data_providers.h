#pragma once

// The three state cells through which the rest of the system reaches the data:
// `dbProvider` (the opened databases), `repoProvider` (the single Repo, only
// once the databases are open) and `repoProviderSafe` (the same Repo, or null
// while they are not).

#include <QObject>
#include <QString>

#include <memory>

#include "app/core/cell.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"

namespace kalimor {

// Reading the Repo before the databases are open.
class RepoUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataProviders;

// The single Repo. `get` fails while the databases are still opening (a state
// error) or when opening failed (with the opening's error).
class RepoProvider {
public:
    explicit RepoProvider(const DataProviders& owner) : owner_(owner) {}
    Repo& get() const;
    Repo& operator()() const { return get(); }
    std::shared_ptr<Repo> shared() const;

private:
    const DataProviders& owner_;
};

class DataProviders {
public:
    DataProviders(QString assetsDir, QString appSupportDir);
    DataProviders(const DataProviders&) = delete;
    DataProviders& operator=(const DataProviders&) = delete;

    // Starts opening the databases the first time it is called (the bootstrap
    // calls it when it first watches `dbProvider`); later calls do nothing.
    void watchDb();

    // The user's writable application folder.
    const QString& appSupportDir() const { return appSupportDir_; }

    AsyncCell<std::shared_ptr<KalimorDb>> dbProvider;
    // Null until `dbProvider` holds the opened databases, then the one Repo.
    Cell<std::shared_ptr<Repo>> repoProviderSafe{nullptr};
    const RepoProvider repoProvider{*this};

private:
    const QString assetsDir_;
    const QString appSupportDir_;
    QObject context_; // receives the opening's result on the GUI thread
    bool started_ = false;
    Subscription dbListener_;
};

} // namespace kalimor
