#pragma once

// Why a file the user asked for could not be written, in words the user
// can act on. The cause reaches us in three dialects: the C library's errno,
// Qt's file error and SQLite's result code; all three end up here, so the
// export and the backup name the same cause the same way.

#include <QFileDevice>
#include <QString>

namespace kalimor {

class DbError;

enum class SaveProblem { noSpace, noPermission, noFolder, unexpected };

SaveProblem problemOfErrno(int error);
// `osError` is errno read right after the failing call: Qt reports a full
// disk as ResourceError but folds a missing right or folder into OpenError.
SaveProblem problemOfFileError(QFileDevice::FileError error, int osError);
SaveProblem problemOfDbError(const DbError& error);

// The German sentence for the toast ("Kein Speicherplatz mehr frei.").
QString problemText(SaveProblem problem);

} // namespace kalimor
