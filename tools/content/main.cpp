// kalimor-content --sources DIR --npm DIR --out DIR
//
// Builds quran.db, tafsir.db, library.db and dict.db from the unpacked source
// archives and the npm packages, writes manifest.json and manifest.txt next to
// them and prints the manifest. A missing source leaves its tables empty and
// is named in the output; any other failure ends the build with status 1 and
// leaves the databases of the previous build in place.

#include "tools/content/builders.h"
#include "tools/content/manifest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <exception>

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
    BuildContext ctx{parser.value(sources), parser.value(npm), &log};
    const QString outDir = parser.value(out);
    BuildManifest manifest;
    QElapsedTimer total;
    total.start();
    try {
        using Builder = void (*)(ContentDb&, const BuildContext&);
        const std::pair<const char*, Builder> steps[] = {
            {"quran", buildQuranDb}, {"library", buildLibraryDb}, {"tafsir", buildTafsirDb}, {"dict", buildDictDb}};
        for (const auto& [name, build] : steps) {
            QElapsedTimer timer;
            timer.start();
            log.info(QStringLiteral("== %1.db").arg(QLatin1String(name)));
            ContentDb db(outDir, QString::fromLatin1(name));
            build(db, ctx);
            manifest.databases.push_back(db.finish());
            log.info(QStringLiteral("   %1.db done in %2 s").arg(QLatin1String(name)).arg(timer.elapsed() / 1000.0, 0, 'f', 1));
        }
        manifest.missingSources = log.missingSources();
        manifest.warnings = log.warnings();
        manifest.seconds = total.elapsed() / 1000.0;
        writeManifest(outDir, manifest);
    } catch (const std::exception& e) {
        err << "kalimor-content: " << e.what() << "\n";
        return 1;
    }
    QTextStream(stdout) << "== manifest\n" << manifestText(manifest);
    return 0;
}
