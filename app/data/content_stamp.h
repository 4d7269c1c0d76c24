#pragma once

// The stamp of a built content database: a digest of its schema and of every
// row it holds, stored in the database itself. Start-up compares the stamp of
// a shipped asset with that of the installed copy, because the file size
// cannot tell two builds apart: the builder compacts every database, so its
// size is a whole number of pages and most content fixes keep it.

#include <QString>

#include <optional>

#include "app/data/db.h"

namespace kalimor {

// The table that holds the stamp, one row, alike in all four content
// databases. It describes the file rather than its content, so it lives in no
// schema script and is left out of the digest.
inline constexpr const char* kContentStampTable = "content_stamp";

// Hex SHA-256 over the schema (every object but SQLite's own and the stamp
// table) and every row of every stored table, the full-text shadow tables
// included, in a fixed order. Two databases with the same content have the same
// digest whatever build or file layout made them.
QString contentDigest(Database& db);

// Computes the digest and stores it as the database's stamp, replacing any
// earlier one. Returns the stamp.
QString writeContentStamp(Database& db);

// The stored stamp; nothing when the database has none (built before stamps
// existed).
std::optional<QString> readContentStamp(Database& db);

// The stamp of the database file at `path`, opened read-only for the question;
// nothing when the file is missing, is not a database or has no stamp.
std::optional<QString> readContentStamp(const QString& path);

} // namespace kalimor
