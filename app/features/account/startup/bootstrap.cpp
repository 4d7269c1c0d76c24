#include "app/features/account/startup/bootstrap.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQuickWindow>

#include "app/core/edge.h"
#include "app/data/user_db_recovery.h"
#include "app/state/persistence.h"
#include "app/state/providers.h"
#include "app/state/account/account.h"
#include "app/l10n/strings.h"

namespace kalimor {

namespace {
// How long the shell waits for the busy page to report itself, and then for
// a frame of it, before it is built anyway: without a view nothing reports,
// and a window can stop drawing (minimised) at any time.
constexpr int pageReportWaitMs = 1000;
constexpr int frameWaitMs = 5000;
} // namespace

Bootstrap::Bootstrap(Providers& providers, QObject* parent) : QObject(parent), providers_(providers)
{
    openingFallback_.setSingleShot(true);
    connect(&openingFallback_, &QTimer::timeout, this, [this] { finishOpening(); });
}

Bootstrap::~Bootstrap()
{
    // The view has taken the shell down by now; what it changed on the way
    // out is still written.
    if (persistenceSet_)
        endPersistence(providers_, *persistenceSet_);
}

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
        showError(QString::fromUtf8(e.what()));
        return;
    }
    if (holdForDamagedUserDb())
        return;
    openDatabases();
}

bool Bootstrap::holdForDamagedUserDb()
{
    // Without a folder the opening reports the failure itself.
    const QString appSupportDir = providers_.data.appSupportDir();
    if (appSupportDir.trimmed().isEmpty())
        return false;
    const QString path = userDbPathIn(appSupportDir);
    std::optional<QString> damage;
    try {
        damage = findUserDbDamage(path);
    } catch (const std::exception& e) {
        // Not a question of damage (no rights, a lock): the opening meets
        // the same failure and shows it.
        logEdgeFailure("bootstrap: check user.db", &e);
        return false;
    }
    if (!damage)
        return false;
    qWarning().noquote() << "bootstrap: user.db is damaged:" << *damage;
    try {
        damagedCopyPath_ = keepDamagedCopy(path, QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        // Without a copy nothing may replace the file: the user can only
        // make room and start again.
        showError(QString::fromUtf8(e.what()));
        return true;
    }
    page_ = UserDbDamaged;
    Q_EMIT recoveryChanged();
    Q_EMIT pageChanged();
    followShell();
    return true;
}

void Bootstrap::startWithNewDatabase()
{
    if (page_ != UserDbDamaged || recovered_)
        return;
    try {
        const SalvageCounts carried = replaceWithSalvage(userDbPathIn(providers_.data.appSupportDir()));
        salvageSummary_ = S::salvageSummary(carried.notes, carried.highlights + carried.annotations,
                                            carried.bookmarks, carried.readingPositions);
        recovered_ = true;
        Q_EMIT recoveryChanged();
    } catch (const std::exception& e) {
        logEdgeFailure("bootstrap: new user.db", &e);
        showError(QString::fromUtf8(e.what()));
    }
}

void Bootstrap::continueStart()
{
    if (page_ != UserDbDamaged || !recovered_)
        return;
    page_ = Splash;
    Q_EMIT pageChanged();
    followShell();
    openDatabases();
}

void Bootstrap::quitApp()
{
    QCoreApplication::quit();
}

void Bootstrap::showError(const QString& reason)
{
    page_ = DatabaseError;
    errorText_ = S::dbError() + u'\n' + reason;
    Q_EMIT pageChanged();
    followShell();
}

void Bootstrap::openDatabases()
{
    atEdgeVoid("bootstrap: open databases", [this] { providers_.data.watchDb(); });
    update();
}

void Bootstrap::update()
{
    // A failure stays on screen until the process ends; the recovery page
    // until the user has chosen.
    if (page_ == DatabaseError || page_ == UserDbDamaged)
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
    // Both facts change before either signal, so that the view never builds
    // the shell on its way to the busy page.
    const bool opening = next == Shell && page_ == Onboarding;
    const bool openingChanged = opening != openingShell_;
    if (!opening)
        stopWatchingFrames();
    openingShell_ = opening;
    page_ = next;
    errorText_ = error;
    if (opening)
        openingFallback_.start(pageReportWaitMs);
    if (openingChanged)
        Q_EMIT openingShellChanged();
    Q_EMIT pageChanged();
    followShell();
}

void Bootstrap::openingShown(QQuickWindow* window)
{
    if (!openingShell_ || openingWindow_)
        return;
    // Called while the view is still loading the busy page: the shell never
    // replaces it from inside that call.
    if (!window || !window->isExposed()) {
        openingFallback_.start(0);
        return;
    }
    openingWindow_ = window;
    openingFallback_.start(frameWaitMs);
    openingFramePrepared_ = false;
    // A frame that was already under way when the busy page came does not
    // show it; the next one prepared on the GUI thread does. The frame's
    // sending may be reported from the render thread, hence the queue: the
    // shell is then built in a later turn of the GUI thread's loop.
    framePrepared_ = connect(window, &QQuickWindow::afterAnimating, this,
                             [this] { openingFramePrepared_ = true; }, Qt::DirectConnection);
    frameSent_ = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (openingFramePrepared_)
                finishOpening();
        },
        Qt::QueuedConnection);
    window->update();
}

void Bootstrap::finishOpening()
{
    stopWatchingFrames();
    if (!openingShell_)
        return;
    openingShell_ = false;
    Q_EMIT openingShellChanged();
    followShell();
}

void Bootstrap::stopWatchingFrames()
{
    openingFallback_.stop();
    disconnect(framePrepared_);
    disconnect(frameSent_);
    openingWindow_.clear();
    openingFramePrepared_ = false;
}

void Bootstrap::followShell()
{
    // Called after the page's signals: the view builds the shell while they
    // are delivered, so the listeners start once the shell stands, and end
    // once it has gone (its items are deleted in a later turn of the loop,
    // which the generation check in `endPersistence` allows for).
    const bool standing = page_ == Shell && !openingShell_;
    if (standing && !persistenceSet_) {
        persistenceSet_ = setupPersistence(providers_);
    } else if (!standing && persistenceSet_) {
        endPersistence(providers_, *persistenceSet_);
        persistenceSet_.reset();
    }
}

} // namespace kalimor
