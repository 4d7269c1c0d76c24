/*
 * Derives the home view's page from two watched values, the database state and the account state.
 * start() subscribes to both, sets the opening going and computes a first page; later changes come
 * in through update(), which signals only when page or error text differ. DatabaseError is final.
 */
#include "app/features/startup/bootstrap.h"

#include "app/core/edge.h"
#include "app/state/providers.h"
#include "app/state/account/account.h"
#include "app/l10n/strings.h"

namespace kalimor {

Bootstrap::Bootstrap(Providers& providers, QObject* parent) : QObject(parent), providers_(providers) {}

Bootstrap::~Bootstrap() = default;

void Bootstrap::start()
{
    if (started_)
        return;
    started_ = true;
    providers_.data.dbProvider.onChanged(this, [this] { update(); });
    try {
        providers_.accountProvider.notifier().state.onChanged(this, [this] { update(); });
    } catch (const std::exception& e) {
        // A start-up that gave no account is a programming error: show it
        // rather than a splash that never ends.
        logEdgeFailure("bootstrap: account", &e);
        // Returning here leaves the databases unopened, and since started_ is already set, a later
        // start() does not try again.
        page_ = DatabaseError;
        errorText_ = S::dbError() + u'\n' + QString::fromUtf8(e.what());
        Q_EMIT pageChanged();
        return;
    }
    // Both listeners stand before the opening begins; the update() after it picks up a state that
    // was there already.
    atEdgeVoid("bootstrap: open databases", [this] { providers_.data.watchDb(); });
    update();
}

void Bootstrap::update()
{
    // A failure stays on screen until the process ends.
    if (page_ == DatabaseError)
        return;
    Page next = Splash;
    QString error;
    const auto& db = providers_.data.dbProvider.get();
    if (db.hasError()) {
        next = DatabaseError;
        error = S::dbError() + u'\n' + db.error;
    } else if (db.hasData()) {
        const AccountState& account = providers_.accountProvider.notifier().current();
        next = account.signedIn && account.onboardingDone ? Shell : Onboarding;
    }
    if (next == page_ && error == errorText_)
        return;
    page_ = next;
    errorText_ = error;
    Q_EMIT pageChanged();
}

double Bootstrap::shellBuilt()
{
    // The number travels through QML as a double, exact for whole numbers up to 2^53, and comes
    // back in shellTornDown().
    return static_cast<double>(setupPersistence(providers_));
}

void Bootstrap::shellTornDown(double persistenceSet)
{
    endPersistence(providers_, static_cast<quint64>(persistenceSet));
}

} // namespace kalimor
