#pragma once

// One content build as a whole. Every database and the manifest are written
// under a temporary name beside their place and moved into place together
// once all of them are complete: a build that fails at any step leaves the
// previous set exactly as it was, never new databases beside old ones.

#include "tools/content/build_context.h"
#include "tools/content/content_db.h"
#include "tools/content/manifest.h"

#include <QString>

#include <stdexcept>
#include <utility>
#include <vector>

namespace kalimor::content {

struct BuildStep {
    const char* name; // the schema name: "quran", "library", "tafsir", "dict"
    void (*build)(ContentDb&, const BuildContext&);
};

// The four databases in the order they are built.
const std::vector<BuildStep>& contentBuildSteps();

// A build that stopped: `step` names where ("tafsir.db", "manifest", "install"),
// what() adds the cause.
class BuildFailed : public std::runtime_error {
public:
    BuildFailed(QString step, const std::exception& cause);
    const QString& step() const { return step_; }

private:
    QString step_;
};

// Runs `steps` into `outDir`, writes the manifest and installs the whole set.
// Throws BuildFailed; the files of the previous build are then unchanged and
// no temporary file is left.
BuildManifest buildContentSet(const QString& outDir, const BuildContext& ctx,
                              const std::vector<BuildStep>& steps = contentBuildSteps());

// Moves each staged file (first) over its final path (second), all or none:
// when one move fails, the files already moved are put back as they were and
// the error is thrown. Each final path is replaced in one rename, so a reader
// never finds it missing or half written. A crash between two renames can
// still leave a mixed set; the window is a few system calls long.
void installTogether(const std::vector<std::pair<QString, QString>>& moves);

} // namespace kalimor::content
