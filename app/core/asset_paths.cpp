/*
 * Picks the assets folder, letting a non-empty environment variable win without checking that it
 * exists.
 */
#include "app/core/asset_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kalimor {

QString defaultAssetsDir()
{
    const QString fromEnv = qEnvironmentVariable("KALIMOR_ASSETS_DIR");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    // Needs the application object to exist already.
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {appDir + QStringLiteral("/assets"), appDir + QStringLiteral("/../assets"),
                                    appDir + QStringLiteral("/../share/kalimor/assets")};
    for (const QString& c : candidates) {
        if (QFileInfo(c).isDir())
            return QDir(c).absolutePath();
    }
    // With no folder found, the path is still absolute and names <program dir>/assets.
    return QDir(candidates.front()).absolutePath();
}

} // namespace kalimor
