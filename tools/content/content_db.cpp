#include "tools/content/content_db.h"

#include "app/data/content_stamp.h"
#include "app/data/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace kalimor::content {

ContentDb::ContentDb(const QString& outDir, const QString& name)
    : name_(name)
    , finalPath_(QDir(outDir).filePath(name + QStringLiteral(".db")))
    , tempPath_(QDir(outDir).filePath(name + QStringLiteral(".db.tmp")))
{
    if (!QDir().mkpath(outDir))
        throw std::runtime_error("cannot create the output folder " + outDir.toStdString());
    // A temp file left by a build that was killed is stale; start from nothing.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(tempPath_ + QLatin1String(suffix));
    db_ = Database::open(tempPath_, Database::Mode::readWriteCreate);
    // The file is private to this build until it is renamed, and a crash only
    // costs a rebuild: no journal, no syncs while writing.
    db_->exec(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA foreign_keys = ON;"));
    db_->exec(schemaSql(name));
    db_->exec(QStringLiteral("BEGIN"));
}

ContentDb::~ContentDb()
{
    if (!finished_) {
        db_.reset();
        QFile::remove(tempPath_);
    }
}

std::vector<std::pair<QString, qint64>> tableRowCounts(Database& db)
{
    std::vector<std::pair<QString, QString>> tables; // name, sql
    db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid"))
        .forEach([&](const Row& row) { tables.emplace_back(row.text("name"), row.optionalText("sql").value_or(QString())); });
    QStringList virtualTables;
    for (const auto& [name, sql] : tables) {
        if (sql.startsWith(QLatin1String("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive))
            virtualTables << name;
    }
    std::vector<std::pair<QString, qint64>> counts;
    for (const auto& [name, sql] : tables) {
        const bool shadow = std::any_of(virtualTables.cbegin(), virtualTables.cend(), [&](const QString& vt) {
            return name.startsWith(vt + QLatin1Char('_'));
        });
        if (shadow || name.startsWith(QLatin1String("sqlite_")))
            continue;
        // Table names come from the database's own catalogue, never from input.
        const qint64 n = db.query(QStringLiteral("SELECT count(*) AS n FROM \"%1\"").arg(name))
                             .first([](const Row& row) { return row.int64("n"); })
                             .value_or(0);
        counts.emplace_back(name, n);
    }
    return counts;
}

DbManifest ContentDb::finish()
{
    Database& db = *db_;
    db.exec(QStringLiteral("COMMIT"));

    // Merge each full-text index into one segment: smaller and faster to query.
    QStringList ftsTables;
    db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE 'CREATE VIRTUAL TABLE%'"))
        .forEach([&](const Row& row) { ftsTables << row.text("name"); });
    for (const QString& table : ftsTables)
        db.exec(QStringLiteral("INSERT INTO \"%1\" (\"%1\") VALUES ('optimize')").arg(table));

    DbManifest manifest;
    manifest.file = name_ + QStringLiteral(".db");
    manifest.rows = tableRowCounts(db);
    // Stamped after the last change to the content, before the statistics
    // and the compaction, which only describe and rearrange it.
    manifest.stamp = writeContentStamp(db);
    db.exec(QStringLiteral("ANALYZE; VACUUM;"));
    db_.reset();

    // The file stays under its temporary name: the whole set is moved into
    // place together (content_set.h).
    finished_ = true;
    manifest.bytes = QFileInfo(tempPath_).size();
    return manifest;
}

} // namespace kalimor::content
