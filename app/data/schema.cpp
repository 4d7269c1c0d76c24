/*
 * Looks up the SQL script that creates a database among the resources compiled into the program,
 * accepting the content names and "user".
 */
#include "app/data/schema.h"

#include <QFile>

#include <stdexcept>

namespace kalimor {

const QStringList& contentDatabaseNames()
{
    static const QStringList names{QStringLiteral("quran"), QStringLiteral("library"), QStringLiteral("tafsir"),
                                   QStringLiteral("dict")};
    return names;
}

QString schemaSql(const QString& database)
{
    // Checked before the name enters the path, so a wrong name and a missing script raise
    // different exceptions.
    if (!contentDatabaseNames().contains(database) && database != QLatin1String("user"))
        throw std::invalid_argument("unknown database schema: " + database.toStdString());
    QFile file(QStringLiteral(":/schema/%1.sql").arg(database));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("schema resource missing: " + database.toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace kalimor
