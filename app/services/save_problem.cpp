#include "app/services/save_problem.h"

#include <cerrno>

#include <sqlite3.h>

#include "app/data/db.h"
#include "app/l10n/strings.h"

namespace kalimor {

SaveProblem problemOfErrno(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    // The file outgrew what this place lets one file hold (a size limit, an
    // old FAT stick): to the user, as much a lack of room as a full disk.
    case EFBIG:
        return SaveProblem::noSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveProblem::noPermission;
    case ENOENT:
    case ENOTDIR:
        return SaveProblem::noFolder;
    default:
        return SaveProblem::unexpected;
    }
}

SaveProblem problemOfFileError(QFileDevice::FileError error, int osError)
{
    if (error == QFileDevice::ResourceError)
        return SaveProblem::noSpace;
    if (error == QFileDevice::PermissionsError)
        return SaveProblem::noPermission;
    return problemOfErrno(osError);
}

SaveProblem problemOfDbError(const DbError& error)
{
    switch (error.code()) {
    case SQLITE_FULL:
        return SaveProblem::noSpace;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return SaveProblem::noPermission;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return problemOfErrno(error.systemErrno());
    default:
        return SaveProblem::unexpected;
    }
}

QString problemText(SaveProblem problem)
{
    switch (problem) {
    case SaveProblem::noSpace: return S::saveNoSpace();
    case SaveProblem::noPermission: return S::saveNoPermission();
    case SaveProblem::noFolder: return S::saveNoFolder();
    case SaveProblem::unexpected: break;
    }
    return S::saveUnexpected();
}

} // namespace kalimor
