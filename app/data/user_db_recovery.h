#pragma once

// A damaged `user.db` found at start, and the way out of it. The file holds
// what the user wrote and nothing else has a copy, so damage is never
// repaired in place: the file is first copied aside unchanged, and only when
// the user asks for it is it replaced by a fresh database that carries every
// row SQLite can still read.

#include <QDateTime>
#include <QString>

#include <optional>

namespace kalimor {

class DbError;

// `<appSupportDir>/db/user.db`, the one place the user's database lives.
QString userDbPathIn(const QString& appSupportDir);

// Whether SQLite's error says the file itself is broken (a malformed page,
// a file that is no database), as opposed to a file it cannot reach.
bool isDamage(const DbError& error);

// Opens the existing `user.db` at `path` and runs SQLite's quick check: the
// check's first finding, or SQLite's message when the file cannot even be
// read as a database; nullopt for a sound file and for a missing one. An
// opening that fails for another reason (no rights, a locked file) throws
// the DbError, since it says nothing about the file's pages. The opening
// rolls back a journal left by a crash, as any opening would.
std::optional<QString> findUserDbDamage(const QString& path);

// Copies the file at `path`, with its `-journal` and `-wal` when present,
// to `<name>-beschaedigt-<yyyyMMdd-HHmmss>.db` beside it (`-2`, `-3` ...
// added when that name is taken; an existing copy is never written over).
// The copies are readable by the user alone. Returns the copy's path;
// throws std::runtime_error, with a German message, when a copy cannot be
// made (whatever was made of it is removed again).
QString keepDamagedCopy(const QString& path, const QDateTime& now);

// What a salvage carried over into the fresh database.
struct SalvageCounts {
    int notes = 0;
    int highlights = 0;       // verse highlights
    int annotations = 0;      // text markings, with or without a note
    int bookmarks = 0;
    int readingPositions = 0;
};

// Replaces the damaged `user.db` at `path` by a fresh one: its schema, then
// every row of its tables that can still be read from the damaged file (a
// row or a page that fails is skipped). The fresh file is built beside it
// and takes the name only when complete, after the damaged file's journal
// files are removed. Throws when the fresh file cannot be written; the
// damaged file is then still in place.
SalvageCounts replaceWithSalvage(const QString& path);

} // namespace kalimor
