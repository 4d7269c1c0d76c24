// kalimor-content --sources DIR --npm DIR --out DIR
//
// Builds quran.db, library.db, tafsir.db and dict.db from the unpacked source
// archives and the npm packages, writes manifest.json and manifest.txt next to
// them and prints the manifest. A missing source leaves its tables empty and
// is named in the output. Any other failure ends the build with status 1,
// names the step that failed and leaves the whole set of the previous build in
// place: the new files are moved in only once all of them are complete.

#include "tools/content/content_set.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace kalimor::content;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalimor-content"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the four content databases."));
    parser.addHelpOption();
    const QCommandLineOption sources(QStringLiteral("sources"), QStringLiteral("Folder of the unpacked source archives."), QStringLiteral("dir"));
    const QCommandLineOption npm(QStringLiteral("npm"), QStringLiteral("The node_modules folder of the npm packages."), QStringLiteral("dir"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder the databases are written to."), QStringLiteral("dir"));
    parser.addOptions({sources, npm, out});
    parser.process(app);
    QTextStream err(stderr);
    if (!parser.isSet(out)) {
        err << "kalimor-content: --out is required\n";
        return 2;
    }

    BuildLog log;
    const BuildContext ctx{parser.value(sources), parser.value(npm), &log};
    const QString outDir = parser.value(out);
    BuildManifest manifest;
    try {
        manifest = buildContentSet(outDir, ctx);
    } catch (const BuildFailed& e) {
        err << "kalimor-content: " << e.what() << "\n"
            << "kalimor-content: nothing was installed; the previous content in " << outDir << " is unchanged\n";
        return 1;
    }
    QTextStream(stdout) << "== manifest\n" << manifestText(manifest);
    return 0;
}
