#pragma once

// The manifest written next to the databases: for each database its size, its
// stamp and the rows of each table, the sources that were missing and the
// build time.

#include "tools/content/content_db.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kalimor::content {

struct BuildManifest {
    std::vector<DbManifest> databases;
    QStringList missingSources;
    int warnings = 0;
    double seconds = 0;
};

// A readable table of the manifest, as printed and stored in manifest.txt.
QString manifestText(const BuildManifest& manifest);
// The same as JSON, as stored in manifest.json.
QByteArray manifestJson(const BuildManifest& manifest);

} // namespace kalimor::content
