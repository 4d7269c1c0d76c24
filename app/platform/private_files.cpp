#include "app/platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalimor {

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// chmod only when needed, so a folder of the user's that already is private
// is not touched; a path that is not ours to change fails here.
bool setMode(const QByteArray& native, mode_t mode)
{
    struct stat info = {};
    if (::stat(native.constData(), &info) != 0)
        return false;
    if ((info.st_mode & 07777) == mode)
        return true;
    return ::chmod(native.constData(), mode) == 0;
}

} // namespace

bool ensurePrivateFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // The missing folders from the top down: each is made 0700 as it is
    // created, never passing through the umask's mode.
    QStringList missing;
    for (QString p = clean; !QFileInfo::exists(p); p = QFileInfo(p).path()) {
        missing.prepend(p);
        if (QFileInfo(p).path() == p)
            break;
    }
    for (const QString& p : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(p).constData(), kFolderMode) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(clean).isDir() && setMode(QFile::encodeName(clean), kFolderMode);
}

bool ensurePrivateFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode);
    if (fd < 0)
        return false;
    ::close(fd);
    return setMode(native, kFileMode);
}

bool keepPrivateIfPresent(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::access(native.constData(), F_OK) != 0)
        return true;
    return setMode(native, kFileMode);
}

} // namespace kalimor
