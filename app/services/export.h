#pragma once

// The two ways the user's notes and markings leave the application: a
// readable Markdown file of every verse note and every marking, grouped by
// where they were made, and a backup copy of the whole user database. Both ask
// for the target with the platform's save dialog.

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace kalimor {

class Repo;
class SaveDialog;

// How an export or a backup ended: the path written, a cancelled dialog, or a
// failure with a German message that the notes centre shows after
// "Export fehlgeschlagen: ". The message names the file and the cause in the
// user's words; the system's own wording goes to the log only.
struct SaveOutcome {
    enum class Status { saved, cancelled, failed };
    Status status = Status::cancelled;
    QString path;  // when saved
    QString error; // when failed

    static SaveOutcome saved(const QString& path) { return {Status::saved, path, {}}; }
    static SaveOutcome cancelled() { return {}; }
    static SaveOutcome failed(const QString& error) { return {Status::failed, {}, error}; }
};
using SaveDone = std::function<void(const SaveOutcome&)>;

// The date of the file names and of the export text: yyyy-MM-dd.
QString exportDateStamp(const QDate& date);

// The readable name of the place a marking belongs to, or nothing for keys
// that name no place the export can label (commentary paragraphs, encyclopedia
// parts, verse texts in tafsir entries, broken keys). Never throws.
std::optional<QString> sourceLabel(Repo& repo, const QString& docKey);

// The whole export text: every verse note (newest first) and every marking
// (newest first, grouped by source label in order of first appearance).
QString buildNotesMarkdown(Repo& repo, const QDate& exportDate = QDate::currentDate());

// Asks for a target ("Kalimor-Notizen-<date>.md") and writes the export there
// atomically: a failed write leaves any file that was there as it was. A
// target inside the application's database folder is refused, as for the
// backup. A link at the target is followed to its end (a dangling one too),
// and the file is written there; a loop of links is refused.
void exportNotesMarkdown(Repo& repo, SaveDialog& dialog, SaveDone done);

// Asks for a target ("Kalimor-Sicherung-<date>.db") and writes a compacted
// copy of user.db there. The copy is made in a new file beside the target and
// renamed over it only once it is complete, so a failure leaves an old file at
// the target untouched. A target inside the application's database folder is
// refused: the backup must never land on, or beside, the live databases.
void backupUserDb(Repo& repo, SaveDialog& dialog, SaveDone done);

} // namespace kalimor
