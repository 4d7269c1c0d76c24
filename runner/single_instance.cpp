#include "runner/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

namespace kalimor {

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");

// Generous: a running program busy building its shell still answers within
// this time, because the kernel accepts the connection for it.
constexpr int kAnswerMs = 3000;
constexpr int kLockMs = 10000;

} // namespace

QString singleInstancePath(const QString& dataFolder, const QString& runtimeFolder)
{
    const QByteArray key = QCryptographicHash::hash(QDir::cleanPath(dataFolder).toUtf8(), QCryptographicHash::Sha1)
                               .toHex()
                               .left(12);
    if (!runtimeFolder.isEmpty() && QFileInfo(runtimeFolder).isDir())
        return QDir(runtimeFolder).filePath(QStringLiteral("kalimor-") + QString::fromLatin1(key));
    // The shared temporary folder: the user id keeps users apart.
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("kalimor-%1-%2").arg(::getuid()).arg(QString::fromLatin1(key)));
}

SingleInstance::SingleInstance(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

SingleInstance::~SingleInstance()
{
    // Closing removes the socket file, so the next start need not judge it.
    if (server_)
        server_->close();
}

SingleInstance::Claim SingleInstance::claim()
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockMs)) {
        qWarning().noquote() << "SingleInstance: the lock" << lock.fileName() << "stays taken; starting without it";
        return Claim::failed;
    }
    if (askRunning())
        return Claim::handedOver;
    // No one answered: whatever socket file is there was left by a run that
    // ended without closing it.
    QLocalServer::removeServer(path_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path_)) {
        qWarning().noquote() << "SingleInstance: cannot listen on" << path_ << ":" << server_->errorString();
        delete server_;
        server_ = nullptr;
        return Claim::failed;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return Claim::first;
}

bool SingleInstance::askRunning() const
{
    if (!QFileInfo::exists(path_))
        return false;
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    socket.write(kActivate);
    const bool sent = socket.waitForBytesWritten(kAnswerMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The request may come in parts, or already be there.
        const auto read = [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kActivate)
                Q_EMIT activationRequested();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();
    }
}

} // namespace kalimor
