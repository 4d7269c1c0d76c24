#pragma once

#include <QString>
#include <QStringList>

namespace kalimor {

// The SQL script that creates one database: "quran", "library", "tafsir",
// "dict" or "user". The scripts are compiled in from app/data/schema/*.sql, the
// one source that the content builder and the test fixtures share. Throws
// std::invalid_argument for any other name.
QString schemaSql(const QString& database);

// The names of the four content databases, in the order they are prepared.
const QStringList& contentDatabaseNames();

} // namespace kalimor
