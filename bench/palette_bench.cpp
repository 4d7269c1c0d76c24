// Times the command palette's hit list per keystroke on the real content:
// "Barmherzigkeit" and "الرحمن" typed letter by letter, each prefix one
// computation of the list, as the palette makes it on every change of its
// field. Prints, per word, the median and the worst keystroke over all runs,
// and the slowest prefix.
//
//   palette_bench [db dir] [--runs N]
//
// The databases come from the argument, else $KALIMOR_BENCH_DB_DIR, else the
// build tree's assets. Without them it says so and exits 0. The content files
// are linked into a temporary folder, where the run's own user.db lives, so
// nothing is written beside them. Nothing here fails on a slow machine.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/core/asset_paths.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "app/features/palette/palette_results.h"

using namespace kalimor;

namespace {

const QStringList kContentFiles = {QStringLiteral("quran.db"), QStringLiteral("library.db"),
                                   QStringLiteral("tafsir.db"), QStringLiteral("dict.db")};
constexpr int kDefaultRuns = 20;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void typeWord(Repo& repo, const QString& word, int runs)
{
    std::vector<double> all;
    std::vector<double> worstOfPrefix(word.size(), 0);
    int hits = 0;
    for (int run = 0; run < runs; ++run) {
        for (qsizetype n = 1; n <= word.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            const auto list = paletteResults(&repo, word.left(n));
            const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            all.push_back(ms);
            worstOfPrefix[n - 1] = std::max(worstOfPrefix[n - 1], ms);
            hits = static_cast<int>(list.size());
        }
    }
    const auto slowest = std::max_element(worstOfPrefix.begin(), worstOfPrefix.end()) - worstOfPrefix.begin();
    std::printf("palette %s: median %.2f ms, worst %.2f ms per keystroke (%lld keystrokes x %d runs; "
                "slowest prefix \"%s\"; %d hits for the whole word)\n",
                word.toUtf8().constData(), median(all), *std::max_element(all.begin(), all.end()),
                static_cast<long long>(word.size()), runs, word.left(slowest + 1).toUtf8().constData(), hits);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString dbDir = qEnvironmentVariable("KALIMOR_BENCH_DB_DIR");
    int runs = kDefaultRuns;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            dbDir = args[i];
    }
    if (dbDir.isEmpty())
        dbDir = QDir(defaultAssetsDir()).filePath(QStringLiteral("db"));
    for (const QString& name : kContentFiles) {
        if (!QFileInfo(QDir(dbDir).filePath(name)).isFile()) {
            std::printf("palette benchmark: no content databases in %s\n", dbDir.toUtf8().constData());
            return 0;
        }
    }
    QTemporaryDir work;
    for (const QString& name : kContentFiles)
        QFile::link(QFileInfo(QDir(dbDir).filePath(name)).absoluteFilePath(), QDir(work.path()).filePath(name));
    try {
        Repo repo(KalimorDb::openFolder(work.path()));
        // The first call warms the page cache; the palette's own first
        // keystroke pays this once.
        paletteResults(&repo, QString());
        typeWord(repo, QStringLiteral("Barmherzigkeit"), runs);
        typeWord(repo, QString::fromUtf8("الرحمن"), runs);
    } catch (const std::exception& e) {
        std::printf("palette benchmark: %s\n", e.what());
        return 1;
    }
    return 0;
}
