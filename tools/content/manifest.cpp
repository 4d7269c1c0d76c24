/*
 * Renders one BuildManifest in two forms, aligned text for people and JSON for programs. Both
 * functions walk the databases and their row counts and return the result without writing it
 * anywhere. The text adds a sum of the sizes, which the JSON leaves to its reader.
 */
#include "tools/content/manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kalimor::content {

namespace {

QString megabytes(qint64 bytes)
{
    // Binary megabytes with one decimal: 1572864 bytes give "1.5 MB".
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

} // namespace

QString manifestText(const BuildManifest& m)
{
    QString out;
    qint64 total = 0;
    for (const DbManifest& db : m.databases) {
        total += db.bytes;
        // A negative field width pads on the right, so names are left-aligned; "library.db" fills
        // the ten columns exactly. The row counts below use a positive width and line up on the
        // right.
        out += QStringLiteral("%1  %2 (%3 bytes)\n").arg(db.file, -10).arg(megabytes(db.bytes)).arg(db.bytes);
        out += QStringLiteral("    %1 %2\n").arg(QStringLiteral("stamp"), -20).arg(db.stamp);
        for (const auto& [table, rows] : db.rows)
            out += QStringLiteral("    %1 %2\n").arg(table, -20).arg(rows, 9);
    }
    out += QStringLiteral("total       %1\n").arg(megabytes(total));
    out += QStringLiteral("built in    %1 s\n").arg(m.seconds, 0, 'f', 1);
    out += QStringLiteral("notes       %1\n").arg(m.warnings);
    out += QStringLiteral("missing     %1\n")
               .arg(m.missingSources.isEmpty() ? QStringLiteral("none") : m.missingSources.join(QStringLiteral(", ")));
    return out;
}

QByteArray manifestJson(const BuildManifest& m)
{
    QJsonArray dbs;
    for (const DbManifest& db : m.databases) {
        // QJsonObject keeps its keys sorted, so the tables appear by name here, whatever their
        // order in `rows`.
        QJsonObject tables;
        for (const auto& [table, rows] : db.rows)
            tables.insert(table, rows);
        dbs.append(QJsonObject{{QStringLiteral("file"), db.file}, {QStringLiteral("bytes"), db.bytes},
                               {QStringLiteral("stamp"), db.stamp}, {QStringLiteral("tables"), tables}});
    }
    const QJsonObject root{{QStringLiteral("databases"), dbs},
                           {QStringLiteral("missing_sources"), QJsonArray::fromStringList(m.missingSources)},
                           {QStringLiteral("notes"), m.warnings},
                           {QStringLiteral("seconds"), m.seconds}};
    return QJsonDocument(root).toJson();
}

} // namespace kalimor::content
