#include "app/data/content_stamp.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStringList>

namespace kalimor {

namespace {

const QString kStampTable = QString::fromLatin1(kContentStampTable);

QString quotedIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Feeds one row per line. quote() writes every value as an SQL literal that
// carries its storage class (NULL, a number, '…' with doubled quotes, X'…'),
// so distinct rows never give the same line.
void hashRows(QCryptographicHash& hash, Database& db, const QString& sql)
{
    db.prepare(sql).forEach([&](const Row& row) {
        hash.addData(row.textAt(0).toUtf8());
        hash.addData(QByteArrayView("\n"));
    });
}

} // namespace

QString contentDigest(Database& db)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);

    // Tables, indexes, views and triggers: a new index or trigger is a new build.
    hash.addData(QByteArrayView("schema\n"));
    db.query(QStringLiteral("SELECT quote(type) || ',' || quote(name) || ',' || quote(tbl_name) || ',' || quote(sql) "
                            "FROM sqlite_schema WHERE substr(name, 1, 7) <> 'sqlite_' AND tbl_name <> ?1 "
                            "ORDER BY type, name"),
             kStampTable)
        .forEach([&](const Row& row) {
            hash.addData(row.textAt(0).toUtf8());
            hash.addData(QByteArrayView("\n"));
        });

    // Stored tables only: a virtual table's rows are its shadow tables' (or,
    // for an external-content index, the base table's), which are read here.
    struct Table {
        QString name;
        bool withoutRowid;
    };
    std::vector<Table> tables;
    db.query(QStringLiteral("SELECT name, wr FROM pragma_table_list WHERE schema = 'main' "
                            "AND type IN ('table', 'shadow') AND substr(name, 1, 7) <> 'sqlite_' AND name <> ?1 "
                            "ORDER BY name"),
             kStampTable)
        .forEach([&](const Row& row) { tables.push_back({row.text("name"), row.int64("wr") != 0}); });

    for (const Table& table : tables) {
        QStringList names;
        db.query(QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid"), table.name)
            .forEach([&](const Row& row) { names << quotedIdentifier(row.text("name")); });
        QStringList columns;
        for (const QString& name : names)
            columns << QStringLiteral("quote(%1)").arg(name);
        // The rowid is content too: the full-text indexes refer to rows by it.
        // A table without one is ordered by all its columns, which include its
        // unique key.
        QString order;
        if (table.withoutRowid) {
            order = names.join(QLatin1Char(','));
        } else {
            columns.prepend(QStringLiteral("quote(rowid)"));
            order = QStringLiteral("rowid");
        }
        hash.addData(QStringLiteral("table %1\n").arg(quotedIdentifier(table.name)).toUtf8());
        // Names come from the database's own catalogue, never from input.
        hashRows(hash, db,
                 QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                     .arg(columns.join(QStringLiteral(" || ',' || ")), quotedIdentifier(table.name), order));
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString writeContentStamp(Database& db)
{
    const QString stamp = contentDigest(db);
    db.exec(QStringLiteral("DROP TABLE IF EXISTS %1; CREATE TABLE %1 (stamp TEXT NOT NULL);").arg(kStampTable));
    db.query(QStringLiteral("INSERT INTO %1 (stamp) VALUES (?1)").arg(kStampTable), stamp).run();
    return stamp;
}

std::optional<QString> readContentStamp(Database& db)
{
    const bool present = db.query(QStringLiteral("SELECT EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'table' "
                                                 "AND name = ?1) AS present"),
                                  kStampTable)
                             .first([](const Row& row) { return row.int64("present") != 0; })
                             .value_or(false);
    if (!present)
        return std::nullopt;
    return db.prepare(QStringLiteral("SELECT stamp FROM %1 LIMIT 1").arg(kStampTable))
        .first([](const Row& row) { return row.optionalText("stamp"); })
        .value_or(std::nullopt);
}

std::optional<QString> readContentStamp(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    try {
        Database db = Database::open(path, Database::Mode::readOnly);
        return readContentStamp(db);
    } catch (const DbError&) {
        // Not a database, or a damaged one: it has no stamp that could match.
        return std::nullopt;
    }
}

} // namespace kalimor
