#pragma once

// One window per user and data folder: a second start hands over to the
// running program, which brings its window to the front, and ends; it never
// opens `user.db` and the preference file beside the first, where each would
// write its whole workspace over the other's.
//
// The running program listens on a local socket in the user's runtime folder.
// A start first asks there; when no one answers, it removes the socket file a
// crashed run left behind and listens itself. A lock file beside the socket
// makes that ask-then-listen one step, so two starts at the same moment cannot
// both end up listening.

#include <QObject>
#include <QString>

class QLocalServer;

namespace kalimor {

// The socket's path for the program whose data lives in `dataFolder`:
// `<runtimeFolder>/kalimor-<key>` (the runtime folder is $XDG_RUNTIME_DIR),
// or `<temp>/kalimor-<uid>-<key>` without one, `key` being drawn from the
// data folder's path: a start on other files is another program.
QString singleInstancePath(const QString& dataFolder, const QString& runtimeFolder);

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        first,      // no one else runs: this start listens now
        handedOver, // a running program was asked to come forward
        failed,     // neither: the socket could not be made (logged)
    };

    explicit SingleInstance(QString path, QObject* parent = nullptr);
    ~SingleInstance() override;

    Claim claim();

Q_SIGNALS:
    // A later start asked this one to come forward.
    void activationRequested();

private:
    bool askRunning() const;
    void accept();

    QString path_;
    QLocalServer* server_ = nullptr;
};

} // namespace kalimor
