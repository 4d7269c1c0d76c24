#pragma once

// The home view's controller: while the databases open it shows the splash;
// a failed opening shows its error for the rest of the process; once they are
// open, the workspace shell when the account is signed in with onboarding
// done, else the first-run flow. It follows the account for the life of the
// process (a sign-out brings the first-run flow back).
//
// Building the shell builds every saved tab's screen at once, which holds the
// event loop for a second or more. When the shell follows the first-run flow,
// the page that asked for it would stand frozen meanwhile; so the shell is
// first announced by a busy page, and built only once a frame showing that
// page has gone out. At start-up the splash already says that work is going
// on, and the shell replaces it directly.
//
// Before anything opens, `user.db` is checked. A damaged one is copied aside
// and the start waits on the recovery page until the user chooses: quit, or
// start with a fresh database that carries what could still be read, after
// which the page says what was carried and the start goes on.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "app/core/qml_preset.h"

class QQmlEngine;
class QJSEngine;
class QQuickWindow;
Q_MOC_INCLUDE(<QQuickWindow>)

namespace kalimor {

class Providers;

class Bootstrap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY pageChanged)
    // Set while the page is Shell but the shell is not built yet: the busy
    // page stands in for it until a frame has shown that page.
    Q_PROPERTY(bool openingShell READ openingShell NOTIFY openingShellChanged)
    // The recovery page: where the damaged file's copy lies, and once the
    // fresh database is made, what it carried.
    Q_PROPERTY(QString damagedCopyPath READ damagedCopyPath NOTIFY recoveryChanged)
    Q_PROPERTY(bool recovered READ recovered NOTIFY recoveryChanged)
    Q_PROPERTY(QString salvageSummary READ salvageSummary NOTIFY recoveryChanged)
public:
    enum Page { Splash, DatabaseError, Shell, Onboarding, UserDbDamaged };
    Q_ENUM(Page)

    explicit Bootstrap(Providers& providers, QObject* parent = nullptr);
    ~Bootstrap() override;

    static Bootstrap* create(QQmlEngine*, QJSEngine*) { return QmlPreset<Bootstrap>::take(); }

    // The home view's first build: starts opening the databases and follows
    // them and the account. Later calls do nothing.
    Q_INVOKABLE void start();

    // The busy page is shown in `window`: the shell is built once a frame of
    // that window has gone out, or after a short wait when none comes (a
    // hidden window, no window at all).
    Q_INVOKABLE void openingShown(QQuickWindow* window);

    // The recovery page's choices. Starting anew replaces the damaged file
    // by a fresh one with what could be read (a failure there shows the
    // error page, the damaged file untouched); `continueStart` then opens the
    // databases as a normal start would. Both do nothing elsewhere.
    Q_INVOKABLE void startWithNewDatabase();
    Q_INVOKABLE void continueStart();
    // Ends the program the normal way, through the application's loop.
    Q_INVOKABLE void quitApp();

    Page page() const { return page_; }
    bool openingShell() const { return openingShell_; }
    // "Datenbank konnte nicht geladen werden:", a line break and the reason.
    QString errorText() const { return errorText_; }
    QString damagedCopyPath() const { return damagedCopyPath_; }
    bool recovered() const { return recovered_; }
    QString salvageSummary() const { return salvageSummary_; }

Q_SIGNALS:
    void pageChanged();
    void openingShellChanged();
    void recoveryChanged();

private:
    // Checks `user.db`; true when the start has to wait for the user.
    bool holdForDamagedUserDb();
    void showError(const QString& reason);
    void openDatabases();
    void update();
    void finishOpening();
    void stopWatchingFrames();
    // While the shell stands (the page is Shell and no busy page stands in
    // for it), the listeners that keep the saved workspace current are
    // registered; leaving the shell, or this controller's end, ends them.
    void followShell();

    Providers& providers_;
    bool started_ = false;
    Page page_ = Splash;
    QString errorText_;
    QString damagedCopyPath_;
    bool recovered_ = false;
    QString salvageSummary_;
    bool openingShell_ = false;
    // Between the busy page's first frame being prepared and sent out.
    bool openingFramePrepared_ = false;
    QPointer<QQuickWindow> openingWindow_;
    QMetaObject::Connection framePrepared_;
    QMetaObject::Connection frameSent_;
    QTimer openingFallback_;
    // The generation of the persistence listeners set up for the standing shell.
    std::optional<quint64> persistenceSet_;
};

} // namespace kalimor
