#pragma once

// The home view's controller: while the databases open it shows the splash;
// a failed opening shows its error for the rest of the process; once they are
// open, the workspace shell when the account is signed in with onboarding
// done, else the first-run flow. It follows the account for the life of the
// process (a sign-out brings the first-run flow back).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/core/qml_preset.h"

class QQmlEngine;
class QJSEngine;

namespace kalimor {

class Providers;

class Bootstrap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY pageChanged)
public:
    enum Page { Splash, DatabaseError, Shell, Onboarding };
    Q_ENUM(Page)

    explicit Bootstrap(Providers& providers, QObject* parent = nullptr);
    ~Bootstrap() override;

    static Bootstrap* create(QQmlEngine*, QJSEngine*) { return QmlPreset<Bootstrap>::take(); }

    // The home view's first build: starts opening the databases and follows
    // them and the account. Later calls do nothing.
    Q_INVOKABLE void start();

    // Each build of the shell registers the listeners that keep the saved
    // workspace current, replacing those of an earlier build; its teardown
    // ends them unless a newer build has replaced them already.
    Q_INVOKABLE double shellBuilt();
    Q_INVOKABLE void shellTornDown(double persistenceSet);

    Page page() const { return page_; }
    // "Datenbank konnte nicht geladen werden:", a line break and the reason.
    QString errorText() const { return errorText_; }

Q_SIGNALS:
    void pageChanged();

private:
    void update();

    Providers& providers_;
    bool started_ = false;
    Page page_ = Splash;
    QString errorText_;
};

} // namespace kalimor
