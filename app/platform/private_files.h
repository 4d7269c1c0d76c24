#pragma once

// What the user writes (notes, markings, reading places, the e-mail in the
// preferences) is readable by the user alone, whatever the umask of the
// session: its folders 0700, its files 0600. Files and folders an earlier
// version made with the umask's modes are set so again at every start.
//
// SQLite gives a database's journal and WAL files the mode of the database
// file, so a private `user.db` keeps its companions private.

#include <QString>

namespace kalimor {

// Makes `path` a private folder: missing parents are created private, an
// existing folder is set to 0700 (its parents are left as they are). False
// when it cannot be created or set.
bool ensurePrivateFolder(const QString& path);

// Makes `path` a private file: created empty when missing (its folder must
// exist), set to 0600 when it exists. False when it cannot be created or set.
bool ensurePrivateFile(const QString& path);

// Sets an existing file to 0600 and leaves a missing one missing. False only
// when it exists and cannot be set.
bool keepPrivateIfPresent(const QString& path);

} // namespace kalimor
