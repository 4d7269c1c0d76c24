/*
 * Turns each change to the user's data into one Repo write followed by a bump of the matching
 * change counters. The Repo is fetched through the stored function on every call, so none is held
 * between calls. The bump has to stand after the write: an exception from fetching or writing then
 * leaves the method first, and no list reloads for nothing. A separate helper turns such an
 * exception into a message for the user, chosen by SQLite result code.
 */
#include "app/state/user_data.h"

#include <sqlite3.h>

#include "app/l10n/strings.h"

namespace kalimor {

QString writeFailureCause(const std::exception& failure)
{
    // The pointer form of the cast gives null for an exception that is not a DbError, where the
    // reference form would throw.
    const auto* db = dynamic_cast<const DbError*>(&failure);
    if (!db)
        return S::writeFailedOther();
    switch (db->code()) {
    case SQLITE_FULL:
        return S::writeFailedDiskFull();
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return S::writeFailedLocked();
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return S::writeFailedReadOnly();
    case SQLITE_IOERR:
        // A full disk often shows first as a failed write of the journal.
        if (db->extendedCode() == SQLITE_IOERR_WRITE || db->extendedCode() == SQLITE_IOERR_FSYNC)
            return S::writeFailedDiskFull();
        return S::writeFailedOther();
    default:
        return S::writeFailedOther();
    }
}

UserData::UserData(std::function<Repo&()> repo, WorkspaceProviders& workspace)
    : repo_(std::move(repo)), w_(workspace)
{
}

qint64 UserData::addNote(int surah, int ayah, const QString& text)
{
    const qint64 id = repo_().addNote(surah, ayah, text);
    w_.notesTickProvider.bump();
    return id;
}

void UserData::deleteNote(qint64 id)
{
    repo_().deleteNote(id);
    w_.notesTickProvider.bump();
}

bool UserData::toggleHighlight(int surah, int ayah)
{
    const bool on = repo_().toggleHighlight(surah, ayah);
    // Bumped whichever way the toggle went, because clearing a highlight changes the lists as much
    // as setting one.
    w_.highlightTickProvider.bump();
    return on;
}

bool UserData::toggleAyahBookmark(int surah, int ayah, const std::optional<QString>& label)
{
    const bool on = repo_().toggleAyahBookmark(surah, ayah, label);
    w_.bookmarkTickProvider.bump();
    return on;
}

void UserData::removeAyahBookmark(int surah, int ayah)
{
    repo_().removeAyahBookmark(surah, ayah);
    w_.bookmarkTickProvider.bump();
}

qint64 UserData::addMarking(const QString& docKey, const QString& snippet, const QString& color, const QString& kind,
                            const std::optional<QString>& note)
{
    const qint64 id = repo_().addAnnotation(docKey, snippet, color, kind, note);
    if (id < 0)
        return id;
    w_.marksTickProvider.bump();
    // Asks whether a note was passed, not whether it has text: an empty string still moves the
    // notes counter.
    if (note)
        w_.notesTickProvider.bump();
    return id;
}

void UserData::setMarkingNote(qint64 id, const QString& note)
{
    repo_().setAnnotationNote(id, note);
    w_.marksTickProvider.bump();
    w_.notesTickProvider.bump();
}

void UserData::removeMarking(qint64 id)
{
    repo_().removeAnnotation(id);
    w_.marksTickProvider.bump();
}

void UserData::eraseMarkings(const QString& docKey, const QString& selection)
{
    repo_().removeAnnotationsIntersecting(docKey, selection);
    w_.marksTickProvider.bump();
}

void UserData::saveReadingPosition(const QString& docKey, int position)
{
    repo_().saveReadingPosition(docKey, position);
}

} // namespace kalimor
