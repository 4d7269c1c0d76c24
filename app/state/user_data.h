#pragma once

// The one writer of the user's own data: verse notes, highlights, bookmarks,
// markings and reading positions. It calls Repo's writers and then moves the
// change counters that the write concerns, so that every list showing that
// data reloads. No screen calls Repo's writers or bumps a counter itself.
//
// Which counters move:
//   verse note added or deleted            notes
//   verse highlight toggled                highlight
//   verse bookmark toggled or removed      bookmark
//   marking added without a note           marks
//   marking added with a note              marks, notes
//   a marking's note set or changed        marks, notes
//   marking deleted, markings erased       marks (also when one carried a note)
//   reading position saved                 none
//
// Errors of the database reach the caller unchanged, and no counter moves
// for a write that failed.

#include <QString>

#include <exception>
#include <optional>

#include "app/data/repo.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

// Why a write of user data failed, in words the user can act on ("Kein
// Speicherplatz mehr frei"); never the database's own English text.
QString writeFailureCause(const std::exception& failure);

class UserData {
public:
    // `repo` gives the open Repo (it throws while the databases are not open).
    UserData(std::function<Repo&()> repo, WorkspaceProviders& workspace);

    qint64 addNote(int surah, int ayah, const QString& text);
    void deleteNote(qint64 id);

    // Whether the verse is highlighted afterwards.
    bool toggleHighlight(int surah, int ayah);

    // Whether the verse is bookmarked afterwards.
    bool toggleAyahBookmark(int surah, int ayah, const std::optional<QString>& label);
    void removeAyahBookmark(int surah, int ayah);

    // The new marking's id; -1 (and no counter moved) when the snippet is blank.
    qint64 addMarking(const QString& docKey, const QString& snippet, const QString& color, const QString& kind,
                      const std::optional<QString>& note = std::nullopt);
    void setMarkingNote(qint64 id, const QString& note);
    void removeMarking(qint64 id);
    void eraseMarkings(const QString& docKey, const QString& selection);

    void saveReadingPosition(const QString& docKey, int position);

private:
    std::function<Repo&()> repo_;
    WorkspaceProviders& w_;
};

} // namespace kalimor
