/*
 * Runs each read, write and removal of a secret as one QtKeychain job and turns its end into an
 * Outcome. The calls return at once; the result reaches done from the job's finished signal. An
 * absent entry is kept apart from a failure, which callers rely on to recognise a first sign-in.
 */
#include "app/state/account/secret_store.h"

#include <qt6keychain/keychain.h>

namespace kalimor {

namespace {

// Returns the concrete job type so that write can still set its text. The job deletes itself after
// finishing, so its pointer must not be used beyond the finished handler.
template <typename Job>
Job* prepare(Job* job, const QString& key)
{
    job->setAutoDelete(true);
    job->setKey(key);
    // A secret that cannot be protected is not stored at all.
    job->setInsecureFallback(false);
    return job;
}

std::exception_ptr failure(const char* step, const QKeychain::Job& job)
{
    return std::make_exception_ptr(
        SecretStoreError(std::string("protected storage failed to ") + step + ": " + job.errorString().toStdString()));
}

} // namespace

SecretStore::SecretStore(QString service, QObject* parent) : QObject(parent), service_(std::move(service)) {}

void SecretStore::read(const QString& key, Done<std::optional<QString>> done)
{
    auto* job = prepare(new QKeychain::ReadPasswordJob(service_, this), key);
    // Connected before start so that the signal cannot be missed; with this as context, done is
    // not called once the store is destroyed.
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError)
            done(Outcome<std::optional<QString>>::success(job->textData()));
        else if (job->error() == QKeychain::EntryNotFound)
            done(Outcome<std::optional<QString>>::success(std::nullopt));
        else
            done(Outcome<std::optional<QString>>::failure(failure("read", *job)));
    });
    job->start();
}

void SecretStore::write(const QString& key, const QString& secret, Done<Nothing> done)
{
    auto* job = prepare(new QKeychain::WritePasswordJob(service_, this), key);
    job->setTextData(secret);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError)
            done(Outcome<Nothing>::success({}));
        else
            done(Outcome<Nothing>::failure(failure("write", *job)));
    });
    job->start();
}

void SecretStore::remove(const QString& key, Done<Nothing> done)
{
    auto* job = prepare(new QKeychain::DeletePasswordJob(service_, this), key);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        // An entry that is already gone is the wanted end state, so removing twice succeeds both
        // times.
        if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
            done(Outcome<Nothing>::success({}));
        else
            done(Outcome<Nothing>::failure(failure("remove", *job)));
    });
    job->start();
}

} // namespace kalimor
