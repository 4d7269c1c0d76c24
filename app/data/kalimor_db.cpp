#include "app/data/kalimor_db.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThread>

#include <sqlite3.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/core/edge.h"
#include "app/data/content_stamp.h"
#include "app/data/schema.h"
#include "app/data/user_db_recovery.h"
#include "app/l10n/strings.h"
#include "app/platform/private_files.h"

namespace kalimor {

namespace {

// The name under which the one-time copy of `text_marks` is recorded.
const QString kLegacyMarksMigration = QStringLiteral("text_marks_to_annotations");

std::runtime_error failure(const QString& message)
{
    return std::runtime_error(message.toStdString());
}

// The reason Qt gives for a failed file operation is English system text:
// it goes to the log, and the user reads which file it was.
std::runtime_error fileFailure(const QString& message, const QString& systemReason)
{
    qWarning().noquote() << "open databases:" << message << systemReason;
    return failure(message);
}

// Streams `from` into `to` through a temporary file that replaces `to` only
// once everything is written and flushed, so a crash never leaves a half
// written database under the real name.
void copyAsset(const QString& from, const QString& to)
{
    const QString unreadable =
        QStringLiteral("Die Inhaltsdatenbank „%1“ kann nicht gelesen werden.").arg(QFileInfo(from).fileName());
    const QString unwritable = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(to);
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw fileFailure(unreadable, in.errorString());
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        throw fileFailure(unwritable, out.errorString());
    constexpr qint64 chunk = qint64(1) << 20;
    QByteArray buffer(int(chunk), Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), chunk);
        if (n < 0)
            throw fileFailure(unreadable, in.errorString());
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n)
            throw fileFailure(unwritable, out.errorString());
    }
    if (!out.commit())
        throw fileFailure(QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden.").arg(to), out.errorString());
}

// One content database: copied when needed, then opened read-only. The copy
// is kept only when it has the asset's length and, where the asset carries a
// stamp, the same stamp; an asset from a builder without stamps can only be
// judged by its length.
Database prepareContentDb(const QString& assetsDir, const QString& dbDir, const QString& fileName)
{
    const QString asset = QDir(assetsDir).filePath(QStringLiteral("db/") + fileName);
    const QFileInfo assetInfo(asset);
    if (!assetInfo.isFile())
        throw failure(QStringLiteral("Die Inhaltsdatenbank „%1“ fehlt im Programmpaket (%2).").arg(fileName, asset));
    const QString target = QDir(dbDir).filePath(fileName);
    const QFileInfo targetInfo(target);
    bool current = targetInfo.isFile() && targetInfo.size() == assetInfo.size();
    if (current) {
        if (const std::optional<QString> shipped = readContentStamp(asset))
            current = readContentStamp(target) == shipped;
    }
    if (!current)
        copyAsset(asset, target);
    try {
        return Database::open(target, Database::Mode::readOnly);
    } catch (const DbError& e) {
        throw fileFailure(QStringLiteral("Die Inhaltsdatenbank „%1“ kann nicht geöffnet werden.").arg(target),
                          e.sqliteMessage());
    }
}

struct ContentDbs {
    std::vector<Database> dbs; // quran, library, tafsir, dict
    QString error;
};

KalimorDb assemble(std::vector<Database>& content, Database user)
{
    return KalimorDb{std::move(content[0]), std::move(content[1]), std::move(content[2]), std::move(content[3]),
                     std::move(user)};
}

bool exists(Database& db, const QString& sql)
{
    Statement st = db.prepare(sql);
    return st.step() && st.row().int64At(0) == 1;
}

void migrateLegacyMarks(Database& user)
{
    {
        Statement done = user.query(QStringLiteral("SELECT EXISTS(SELECT 1 FROM migrations WHERE name = ?1)"),
                                    kLegacyMarksMigration);
        if (done.step() && done.row().int64At(0) == 1)
            return;
    }
    const bool hasAnnotations = exists(user, QStringLiteral("SELECT EXISTS(SELECT 1 FROM annotations)"));
    const bool hasLegacy = exists(user, QStringLiteral("SELECT EXISTS(SELECT 1 FROM text_marks)"));
    // Old rows without a key or text could never be shown; copying them would
    // break the NOT NULL columns of `annotations` and with them every start.
    // The copy and its record go in together: either both are there or neither,
    // so a crash in between cannot copy the rows twice.
    inTransaction(
        user,
        [&] {
            if (!hasAnnotations && hasLegacy)
                user.prepare(QStringLiteral("INSERT INTO annotations (doc_key, kind, color, snippet, note, created_at) "
                                            "SELECT doc_key, 'highlight', 'gold', snippet, NULL, created_at "
                                            "FROM text_marks WHERE doc_key IS NOT NULL AND snippet IS NOT NULL "
                                            "ORDER BY id"))
                    .run();
            user.query(QStringLiteral("INSERT INTO migrations (name, applied_at) VALUES (?1, ?2)"),
                       kLegacyMarksMigration, QDateTime::currentMSecsSinceEpoch())
                .run();
        },
        QStringLiteral("BEGIN IMMEDIATE"));
}

// Why `user.db` could not be opened, in the user's words: SQLite folds most
// failures into a few codes, and the errno behind an I/O failure tells a
// full disk from a missing right.
QString userDbFailureReason(const DbError& e)
{
    if (isDamage(e))
        return S::userDbBroken();
    if (e.code() == SQLITE_FULL || e.systemErrno() == ENOSPC || e.systemErrno() == EDQUOT)
        return S::userDbDiskFull();
    if (e.code() == SQLITE_READONLY || e.code() == SQLITE_PERM || e.systemErrno() == EACCES ||
        e.systemErrno() == EPERM || e.systemErrno() == EROFS)
        return S::userDbReadOnly();
    if (e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED)
        return S::userDbLocked();
    return S::userDbIoFailure();
}

} // namespace

Database KalimorDb::openUserDb(const QString& path)
{
    // Created private before SQLite opens it, so its journal follows; a
    // journal an earlier version left behind is set apart. A mode that cannot
    // be set is no reason to keep the user from their notes.
    if (!ensurePrivateFile(path))
        qWarning().noquote() << "openUserDb: cannot make" << path << "private";
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        if (!keepPrivateIfPresent(path + QLatin1String(companion)))
            qWarning().noquote() << "openUserDb: cannot make" << path + QLatin1String(companion) << "private";
    }
    Database user = Database::open(path, Database::Mode::readWriteCreate);
    // The rollback journal with a flush at every commit: a note that was
    // saved stays saved through a killed process and a power cut alike (a
    // WAL that is flushed only at checkpoints keeps the first, not the
    // second), and between writes the file is whole on its own, so a backup
    // that copies `user.db` alone misses nothing. The user's writes are few
    // and small, so the wait for the disk is not felt. Set on every start,
    // since either setting may have been changed by another program.
    user.exec(QStringLiteral("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL"));
    user.exec(schemaSql(QStringLiteral("user")));
    // Databases of old versions lack the colour column; on every later start
    // the column exists and the statement fails, which is expected.
    try {
        user.exec(QStringLiteral("ALTER TABLE highlights ADD COLUMN color TEXT"));
    } catch (const DbError&) {
    }
    migrateLegacyMarks(user);
    return user;
}

std::shared_ptr<KalimorDb> KalimorDb::openFolder(const QString& dbDir)
{
    std::vector<Database> content;
    for (const QString& name : contentDatabaseNames())
        content.push_back(Database::open(QDir(dbDir).filePath(name + QStringLiteral(".db")), Database::Mode::readOnly));
    Database user = openUserDb(QDir(dbDir).filePath(QStringLiteral("user.db")));
    return std::make_shared<KalimorDb>(assemble(content, std::move(user)));
}

void KalimorDb::open(const QString& appSupportDir, const QString& assetsDir, QObject* context, Done done)
{
    // `done` runs in a queued slot and writes the database cell, whose
    // listeners may throw: nothing of that may reach the event loop, which
    // would end the process.
    const auto report = [done](std::shared_ptr<KalimorDb> db, const QString& error) {
        atEdgeVoid("open databases: report", [&] { done(std::move(db), error); });
    };
    const auto fail = [&](const QString& message) {
        QMetaObject::invokeMethod(
            context, [report, message] { report(nullptr, message); }, Qt::QueuedConnection);
    };
    // The database folder.
    if (appSupportDir.trimmed().isEmpty())
        return fail(QStringLiteral("Der Ordner für die Programmdaten ist nicht verfügbar."));
    // Both private: the folder holds the user's database and its backups.
    const QString dbDir = QDir(appSupportDir).filePath(QStringLiteral("db"));
    if (!ensurePrivateFolder(appSupportDir) || !ensurePrivateFolder(dbDir))
        return fail(QStringLiteral("Der Datenbankordner „%1“ kann nicht angelegt werden.").arg(dbDir));

    // The content databases are prepared off the GUI thread: a copy can take
    // a while. They are prepared one after the other.
    auto result = std::make_shared<ContentDbs>();
    QThread* worker = QThread::create([result, assetsDir, dbDir] {
        try {
            for (const QString& name : contentDatabaseNames())
                result->dbs.push_back(prepareContentDb(assetsDir, dbDir, name + QStringLiteral(".db")));
        } catch (const std::exception& e) {
            result->error = QString::fromUtf8(e.what());
            result->dbs.clear();
        }
    });
    QPointer<QObject> guard(context);
    QObject::connect(worker, &QThread::finished, context, [worker, result, dbDir, report] {
        worker->deleteLater();
        if (!result->error.isEmpty())
            return report(nullptr, result->error);
        std::shared_ptr<KalimorDb> db;
        QString error;
        const QString userPath = QDir(dbDir).filePath(QStringLiteral("user.db"));
        try {
            Database user = openUserDb(userPath);
            db = std::make_shared<KalimorDb>(assemble(result->dbs, std::move(user)));
        } catch (const DbError& e) {
            // SQLite's own words, with the statement, are for the log only.
            logEdgeFailure("open databases: user.db", &e);
            error = S::userDbOpenFailed(userPath, userDbFailureReason(e));
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        report(std::move(db), error);
    });
    // Without a receiver left the thread still has to be cleaned up.
    QObject::connect(worker, &QThread::finished, worker, [worker, guard] {
        if (!guard)
            worker->deleteLater();
    });
    worker->start();
}

} // namespace kalimor
