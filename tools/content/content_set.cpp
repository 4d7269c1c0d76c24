/*
 * Builds each content database in turn, stages the JSON and text manifests after them, and then
 * moves the whole list into place. Every staged file is registered in one StagedFiles list, which
 * supplies the moves for installTogether and whose destructor deletes whatever still carries a
 * staged name. Exceptions from a build step, the manifest or the install are rethrown as
 * BuildFailed with the name of the stage.
 */
#include "tools/content/content_set.h"

#include "tools/content/builders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace kalimor::content {

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// The previous file's other name while the set is installed.
QString backupOf(const QString& path)
{
    return path + QStringLiteral(".prev");
}

// Staged files that are not installed are removed when this goes out of scope.
class StagedFiles {
public:
    // After a successful install the staged names have been renamed away, so these removals find
    // nothing. They have an effect only when the build stops early.
    ~StagedFiles()
    {
        for (const auto& [staged, final] : moves_)
            QFile::remove(staged);
    }
    void add(QString staged, QString final) { moves_.emplace_back(std::move(staged), std::move(final)); }
    const std::vector<std::pair<QString, QString>>& moves() const { return moves_; }

private:
    std::vector<std::pair<QString, QString>> moves_;
};

void writeStaged(StagedFiles& staged, const QString& finalPath, const QByteArray& bytes)
{
    const QString path = finalPath + QStringLiteral(".tmp");
    // Registered before the file is opened, so a write that fails halfway still has its partial
    // file removed.
    staged.add(path, finalPath);
    QFile file(path);
    // The explicit flush makes an error in writing out buffered data show up here, where it can
    // stop the build, instead of in the destructor, which cannot report it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace

const std::vector<BuildStep>& contentBuildSteps()
{
    static const std::vector<BuildStep> steps{
        {"quran", buildQuranDb}, {"library", buildLibraryDb}, {"tafsir", buildTafsirDb}, {"dict", buildDictDb}};
    return steps;
}

// The base class is initialised before step_, so the message is composed from `step` before the
// string is moved away.
BuildFailed::BuildFailed(QString step, const std::exception& cause)
    : std::runtime_error("step " + step.toStdString() + " failed: " + cause.what()), step_(std::move(step))
{
}

BuildManifest buildContentSet(const QString& outDir, const BuildContext& ctx, const std::vector<BuildStep>& steps)
{
    BuildManifest manifest;
    StagedFiles staged;
    QElapsedTimer total;
    total.start();
    for (const BuildStep& step : steps) {
        const QString file = QString::fromLatin1(step.name) + QStringLiteral(".db");
        try {
            QElapsedTimer timer;
            timer.start();
            ctx.log->info(QStringLiteral("== %1").arg(file));
            // Declared inside the try block, so it is destroyed before the next step starts, and
            // on an exception before BuildFailed leaves the function.
            ContentDb db(outDir, QString::fromLatin1(step.name));
            step.build(db, ctx);
            manifest.databases.push_back(db.finish());
            // Until finish() returns, the temporary file is ContentDb's to remove; from here on
            // the staged list looks after it.
            staged.add(db.stagedPath(), db.finalPath());
            ctx.log->info(QStringLiteral("   %1 done in %2 s").arg(file).arg(timer.elapsed() / 1000.0, 0, 'f', 1));
        } catch (const std::exception& e) {
            throw BuildFailed(file, e);
        }
    }
    // Read only after the loop, because the steps add to the log while they run. The manifest must
    // be complete before it is rendered below, so its seconds leave out the manifest and the
    // install.
    manifest.missingSources = ctx.log->missingSources();
    manifest.warnings = ctx.log->warnings();
    manifest.seconds = total.elapsed() / 1000.0;
    try {
        writeStaged(staged, QDir(outDir).filePath(QStringLiteral("manifest.json")), manifestJson(manifest));
        writeStaged(staged, QDir(outDir).filePath(QStringLiteral("manifest.txt")), manifestText(manifest).toUtf8());
    } catch (const std::exception& e) {
        throw BuildFailed(QStringLiteral("manifest"), e);
    }
    try {
        installTogether(staged.moves());
    } catch (const std::exception& e) {
        throw BuildFailed(QStringLiteral("install"), e);
    }
    return manifest;
}

void installTogether(const std::vector<std::pair<QString, QString>>& moves)
{
    // The previous files stay reachable under a second name (a hard link, so
    // the final name is never without a file) until every new one is in place.
    std::vector<std::pair<QString, bool>> done; // final path, whether it had a previous file
    // Undoes the finished moves, newest first. Renaming the backup over the final path restores
    // the old file in one step; a path that had no file before is simply removed. Errors are
    // ignored so that the original failure is the one reported.
    const auto rollBack = [&] {
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            std::error_code ignored;
            if (it->second)
                fs::rename(pathOf(backupOf(it->first)), pathOf(it->first), ignored);
            else
                fs::remove(pathOf(it->first), ignored);
        }
    };
    for (const auto& [staged, final] : moves) {
        std::error_code error;
        const bool hadPrevious = fs::exists(pathOf(final));
        if (hadPrevious) {
            // A hard link cannot be created over an existing name, so a leftover backup has to go
            // first. If there is none, the removal is no error.
            fs::remove(pathOf(backupOf(final)), error); // left by a build that was killed
            fs::create_hard_link(pathOf(final), pathOf(backupOf(final)), error);
        }
        // Skipped when the backup link could not be made, since without it the old file could not
        // be restored.
        if (!error)
            fs::rename(pathOf(staged), pathOf(final), error);
        if (error) {
            std::error_code ignored;
            // The failed move is not yet in `done`, so rollBack() does not touch it. Its final
            // path still holds the old file, and only the extra name is dropped. A separate error
            // code keeps `error` intact for the message.
            if (hadPrevious)
                fs::remove(pathOf(backupOf(final)), ignored);
            rollBack();
            throw std::runtime_error("cannot move " + staged.toStdString() + " to " + final.toStdString() + ": " +
                                     error.message());
        }
        done.emplace_back(final, hadPrevious);
    }
    // The backups go only once every move has succeeded; dropping one earlier would leave
    // rollBack() nothing to restore from.
    for (const auto& [final, hadPrevious] : done) {
        std::error_code ignored;
        if (hadPrevious)
            fs::remove(pathOf(backupOf(final)), ignored);
    }
}

} // namespace kalimor::content
