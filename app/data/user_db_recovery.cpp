#include "app/data/user_db_recovery.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/data/db.h"
#include "app/data/schema.h"
#include "app/l10n/strings.h"
#include "app/platform/private_files.h"

namespace kalimor {

namespace {

// The companions a copy takes along: a rollback journal or a WAL may hold
// committed rows the main file lacks. The shared-memory index is rebuilt
// from the WAL and not worth keeping.
const char* const kKeptCompanions[] = {"-journal", "-wal"};
const char* const kAllCompanions[] = {"-journal", "-wal", "-shm"};

enum class CopyResult { copied, nameTaken, failed };

// Writes `from` to a new file `to`, created 0600 and never over an existing
// one (O_EXCL), then flushed to the disk: the copy is the only untouched
// record of the damaged file once the user starts anew.
CopyResult copyToNewFile(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return CopyResult::failed;
    const int fd = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? CopyResult::nameTaken : CopyResult::failed;
    bool ok = true;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        for (qint64 done = 0; done < n;) {
            const ssize_t w = ::write(fd, buffer.constData() + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    // The umask can only take rights away from 0600: set the mode whole, so
    // that the user can always read the copy.
    ok = ok && ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        QFile::remove(to);
        return CopyResult::failed;
    }
    return CopyResult::copied;
}

bool syncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool exists(const QString& path)
{
    // QFileInfo::exists follows links; a dangling link still takes a name.
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

std::vector<QString> columnsOf(Database& db, const QString& table, const QString& schema)
{
    return db.query(QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2)"), table, schema)
        .collect([](const Row& row) { return row.textAt(0); });
}

// The rowids of `table` in the damaged file that a scan reaches: from the
// front until the first unreadable page, then from the back towards it, so
// only the rows between two damaged places are lost.
std::set<std::int64_t> readableRowids(Database& db, const QString& table)
{
    std::set<std::int64_t> ids;
    const QString scan = QStringLiteral("SELECT rowid FROM damaged.%1 NOT INDEXED ORDER BY rowid ").arg(quoted(table));
    try {
        Statement forward = db.prepare(scan + QStringLiteral("ASC"));
        while (forward.step())
            ids.insert(forward.row().int64At(0));
    } catch (const DbError&) {
    }
    try {
        Statement backward = db.prepare(scan + QStringLiteral("DESC"));
        while (backward.step()) {
            if (!ids.insert(backward.row().int64At(0)).second)
                break; // met the forward scan
        }
    } catch (const DbError&) {
    }
    return ids;
}

// Copies each readable row of `table` from the damaged file into the fresh
// one, one row per statement so that a row whose cells fail is skipped
// alone. The column names are the fresh schema's own, taken where the
// damaged file has them too (an old file may lack a later column). Returns
// the rows carried.
int copyReadableRows(Database& db, const QString& table)
{
    QStringList shared;
    try {
        const std::vector<QString> old = columnsOf(db, table, QStringLiteral("damaged"));
        for (const QString& column : columnsOf(db, table, QStringLiteral("main"))) {
            if (std::find(old.begin(), old.end(), column) != old.end())
                shared.append(quoted(column));
        }
    } catch (const DbError&) {
        return 0; // the damaged file's schema cannot be read
    }
    if (shared.isEmpty())
        return 0;
    const QString columns = shared.join(QStringLiteral(", "));
    const QString copy = QStringLiteral("INSERT OR IGNORE INTO main.%1 (%2) SELECT %2 FROM damaged.%1 NOT INDEXED "
                                        "WHERE rowid = ?1")
                             .arg(quoted(table), columns);
    int carried = 0;
    for (const std::int64_t id : readableRowids(db, table)) {
        try {
            db.query(copy, id).run();
            carried += db.changes();
        } catch (const DbError&) {
        }
    }
    return carried;
}

void removeCompanions(const QString& path)
{
    for (const char* companion : kAllCompanions) {
        const QString file = path + QLatin1String(companion);
        if (exists(file) && !QFile::remove(file))
            throw std::runtime_error(S::userDbCannotReplace(path).toStdString());
    }
}

} // namespace

QString userDbPathIn(const QString& appSupportDir)
{
    return QDir(QDir(appSupportDir).filePath(QStringLiteral("db"))).filePath(QStringLiteral("user.db"));
}

bool isDamage(const DbError& error)
{
    return error.code() == SQLITE_CORRUPT || error.code() == SQLITE_NOTADB;
}

std::optional<QString> findUserDbDamage(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    try {
        Database db = Database::open(path, Database::Mode::readWriteCreate);
        // One finding is enough to know; a full list of a badly broken file
        // would take long for nothing.
        Statement check = db.prepare(QStringLiteral("PRAGMA quick_check(1)"));
        if (!check.step())
            return QStringLiteral("quick_check gave no result");
        const QString verdict = check.row().textAt(0);
        if (verdict == QLatin1String("ok"))
            return std::nullopt;
        return verdict;
    } catch (const DbError& e) {
        if (isDamage(e))
            return e.sqliteMessage();
        throw;
    }
}

QString keepDamagedCopy(const QString& path, const QDateTime& now)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QString stem = info.completeBaseName() + QStringLiteral("-beschaedigt-") +
                         now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const auto fail = [&] { return std::runtime_error(S::userDbCopyFailed(dir.path()).toStdString()); };
    // A name is free only when neither the copy nor a companion of an earlier
    // copy holds it; the exclusive creation settles a race with another start.
    for (int n = 1; n < 1000; ++n) {
        const QString target = dir.filePath(stem + (n > 1 ? u'-' + QString::number(n) : QString()) + suffix);
        bool taken = exists(target);
        for (const char* companion : kKeptCompanions)
            taken = taken || exists(target + QLatin1String(companion));
        if (taken)
            continue;
        const CopyResult main = copyToNewFile(path, target);
        if (main == CopyResult::nameTaken)
            continue;
        if (main == CopyResult::failed)
            throw fail();
        for (const char* companion : kKeptCompanions) {
            const QString from = path + QLatin1String(companion);
            if (!QFileInfo(from).isFile())
                continue;
            if (copyToNewFile(from, target + QLatin1String(companion)) != CopyResult::copied) {
                for (const char* made : kKeptCompanions)
                    QFile::remove(target + QLatin1String(made));
                QFile::remove(target);
                throw fail();
            }
        }
        syncPath(dir.path(), O_RDONLY | O_DIRECTORY);
        return target;
    }
    throw fail();
}

SalvageCounts replaceWithSalvage(const QString& path)
{
    // A leftover of an attempt that was cut short is never the user's data:
    // the damaged file stayed under its name until the fresh one was whole.
    const QString fresh = path + QStringLiteral(".neu");
    QFile::remove(fresh);
    for (const char* companion : kAllCompanions)
        QFile::remove(fresh + QLatin1String(companion));
    if (!ensurePrivateFile(fresh))
        throw std::runtime_error(S::userDbCannotReplace(path).toStdString());

    SalvageCounts counts;
    try {
        Database db = Database::open(fresh, Database::Mode::readWriteCreate);
        // The fresh file is not the live database yet: each row commits on its
        // own without waiting for the disk, and the whole file is flushed once
        // at the end, before it takes the name.
        db.exec(QStringLiteral("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF"));
        db.exec(schemaSql(QStringLiteral("user")));
        // The colour column the opening adds to old databases, so that the
        // fresh schema is the one a current database has.
        try {
            db.exec(QStringLiteral("ALTER TABLE highlights ADD COLUMN color TEXT"));
        } catch (const DbError&) {
        }
        // A file cut short fails its first read (its header counts pages the
        // file lacks) unless the schema checks are relaxed; the connection
        // only reads the damaged file and never changes a schema.
        db.exec(QStringLiteral("PRAGMA writable_schema = ON"));
        bool attached = true;
        try {
            db.query(QStringLiteral("ATTACH DATABASE ?1 AS damaged"), path).run();
        } catch (const DbError&) {
            attached = false; // nothing of it can be read: the fresh file stays empty
        }
        if (attached) {
            const std::vector<QString> tables =
                db.prepare(QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table' "
                                          "AND name NOT LIKE 'sqlite_%' ORDER BY name"))
                    .collect([](const Row& row) { return row.textAt(0); });
            for (const QString& table : tables) {
                const int carried = copyReadableRows(db, table);
                if (table == QLatin1String("notes"))
                    counts.notes = carried;
                else if (table == QLatin1String("highlights"))
                    counts.highlights = carried;
                else if (table == QLatin1String("annotations"))
                    counts.annotations = carried;
                else if (table == QLatin1String("bookmarks"))
                    counts.bookmarks = carried;
                else if (table == QLatin1String("reading_positions"))
                    counts.readingPositions = carried;
            }
            db.exec(QStringLiteral("DETACH DATABASE damaged"));
        }
        db.exec(QStringLiteral("PRAGMA writable_schema = OFF"));
        db.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    } catch (const DbError&) {
        QFile::remove(fresh);
        throw std::runtime_error(S::userDbCannotReplace(path).toStdString());
    }
    if (!syncPath(fresh, O_RDONLY)) {
        QFile::remove(fresh);
        throw std::runtime_error(S::userDbCannotReplace(path).toStdString());
    }
    // The damaged file's journal goes first: left beside the fresh file it
    // would be played back into it at the next opening. The copy kept aside
    // has it.
    removeCompanions(path);
    if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0)
        throw std::runtime_error(S::userDbCannotReplace(path).toStdString());
    syncPath(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
    return counts;
}

} // namespace kalimor
