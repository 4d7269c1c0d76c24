// Times the command palette on the real content, per keystroke, two ways:
//   - its hit list alone: "Barmherzigkeit", "love" and "الرحمن" typed letter
//     by letter, each prefix one computation of the list over a Repo, with the
//     word gloss search's own share beside it;
//   - in the assembled program (started as the journey tests start it), from
//     the key event to the painted frame that shows the list of that prefix,
//     the same words typed into the open palette.
// Each line gives its figure, its goal and whether it was met.
//
//   palette_bench [db dir] [--runs N]
//
// The databases of the first part come from the argument, else
// $KALIMOR_BENCH_DB_DIR, else the build tree's assets; the program of the
// second part opens the build tree's own. Without them it says so and exits
// 0. The content files are linked into a temporary folder, where the run's
// own user.db lives, so nothing is written beside them. Nothing here fails
// on a slow machine.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QQuickView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/core/asset_paths.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "app/features/shell/palette/command_palette.h"
#include "app/features/shell/palette/palette_results.h"
#include "bench/shell_stage.h"

using namespace kalimor;

namespace {

const QStringList kContentFiles = {QStringLiteral("quran.db"), QStringLiteral("library.db"),
                                   QStringLiteral("tafsir.db"), QStringLiteral("dict.db")};
constexpr int kDefaultRuns = 20;
// Typing in the whole program is slower to repeat than a computation.
constexpr int kShellRunsDivisor = 4;
// A keystroke's list is painted in the frame after the key: 60 Hz.
constexpr double kFrameGoalMs = 16;
constexpr double kFraction = 0.9;

const QStringList& words()
{
    static const QStringList list = {QStringLiteral("Barmherzigkeit"), QStringLiteral("love"),
                                     QString::fromUtf8("الرحمن")};
    return list;
}

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

const char* verdict(bool met)
{
    return met ? "met" : "missed";
}

void typeWord(Repo& repo, const PaletteCatalog& catalog, const QString& word, int runs)
{
    std::vector<double> all;
    std::vector<double> glosses;
    std::vector<double> worstOfPrefix(word.size(), 0);
    int hits = 0;
    for (int run = 0; run < runs; ++run) {
        for (qsizetype n = 1; n <= word.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            const auto list = paletteResults(&repo, catalog, word.left(n));
            const double ms = elapsedMs(timer);
            all.push_back(ms);
            worstOfPrefix[n - 1] = std::max(worstOfPrefix[n - 1], ms);
            hits = static_cast<int>(list.size());
            // The same search the list makes for its word rows, alone.
            timer.restart();
            repo.searchWordGlosses(word.left(n).trimmed(), PaletteCaps::words);
            glosses.push_back(elapsedMs(timer));
        }
    }
    const auto slowest = std::max_element(worstOfPrefix.begin(), worstOfPrefix.end()) - worstOfPrefix.begin();
    const double p90 = bench::percentile(all, kFraction);
    std::printf("palette %s: list median %.2f ms, p90 %.2f ms, worst %.2f ms per keystroke, of which the word gloss "
                "search median %.2f ms (%lld keystrokes x %d runs; slowest prefix \"%s\"; %d hits for the whole word) "
                "(goal p90 <= %.0f ms with its painting): %s\n",
                word.toUtf8().constData(), bench::median(all), p90, *std::max_element(all.begin(), all.end()),
                bench::median(glosses), static_cast<long long>(word.size()), runs,
                word.left(slowest + 1).toUtf8().constData(), hits, kFrameGoalMs, verdict(p90 <= kFrameGoalMs));
}

int measureData(const QString& dbDir, int runs)
{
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
        // Read once, as the palette reads it once for an opening; the first
        // call warms the page cache, which the palette's own first keystroke
        // pays once.
        const PaletteCatalog catalog = PaletteCatalog::read(repo);
        paletteResults(&repo, catalog, QString());
        for (const QString& word : words())
            typeWord(repo, catalog, word, runs);
    } catch (const std::exception& e) {
        std::printf("palette benchmark: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Types `word` into the open palette, one key event per letter, and times
// each from the event to the first painted frame that shows the list of the
// text typed so far. False when the palette did not open or a list never
// came.
bool typeInShell(bench::ShellStage& stage, const QString& word, std::vector<double>& out)
{
    test::Journey& j = stage.journey();
    j.key(Qt::Key_K, Qt::ControlModifier);
    CommandPaletteState* palette = nullptr;
    if (!test::Journey::waitFor([&] { return (palette = stage.palette()) && !palette->pending(); }, 3000))
        return false;
    // The opening fade is over before the first key, as for a user who
    // looks before typing.
    stage.settle();
    QString builtFor;
    int framesAtBuild = 0;
    int frames = 0;
    const auto countFrames = QObject::connect(&j.window(), &QQuickWindow::frameSwapped, palette, [&] { ++frames; },
                                              Qt::DirectConnection);
    const auto built = QObject::connect(palette, &CommandPaletteState::hitsChanged, palette, [&] {
        builtFor = palette->text();
        framesAtBuild = frames;
    });
    bool complete = true;
    for (qsizetype n = 1; n <= word.size() && complete; ++n) {
        const QString typed = word.left(n);
        QElapsedTimer timer;
        timer.start();
        // `frames` counts the frame being checked: a list built before it is
        // in it.
        const std::optional<double> ms = stage.actUntilPainted(
            [&] { j.type(word.mid(n - 1, 1)); },
            [&] { return palette->text() == typed && !palette->pending() && builtFor == typed && frames > framesAtBuild; },
            timer);
        if (ms)
            out.push_back(*ms);
        complete = ms.has_value();
    }
    QObject::disconnect(countFrames);
    QObject::disconnect(built);
    j.key(Qt::Key_Escape);
    complete = test::Journey::waitFor([&] { return !stage.palette(); }, 3000) && complete;
    stage.settle();
    return complete;
}

int measureShell(int runs)
{
    std::unique_ptr<bench::ShellStage> stage = bench::ShellStage::open("palette benchmark");
    if (!stage)
        return 1;
    for (const QString& word : words()) {
        std::vector<double> ms;
        bool complete = true;
        for (int run = 0; run < runs && complete; ++run)
            complete = typeInShell(*stage, word, ms);
        if (!complete) {
            std::printf("palette key to painted list, %s: the list of a keystroke was never painted\n",
                        word.toUtf8().constData());
            continue;
        }
        const double p90 = bench::percentile(ms, kFraction);
        std::printf("palette key to painted list, %s: median %.1f ms, p90 %.1f ms, worst %.1f ms (%lld keystrokes x "
                    "%d runs; goal p90 <= %.0f ms): %s\n",
                    word.toUtf8().constData(), bench::median(ms), p90, *std::max_element(ms.begin(), ms.end()),
                    static_cast<long long>(word.size()), runs, kFrameGoalMs, verdict(p90 <= kFrameGoalMs));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::shellBenchMain(argc, argv, [] {
        QString dbDir = qEnvironmentVariable("KALIMOR_BENCH_DB_DIR");
        int runs = kDefaultRuns;
        const QStringList args = QCoreApplication::arguments();
        for (qsizetype i = 1; i < args.size(); ++i) {
            if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
                runs = std::max(1, args[++i].toInt());
            else
                dbDir = args[i];
        }
        if (dbDir.isEmpty())
            dbDir = QDir(defaultAssetsDir()).filePath(QStringLiteral("db"));
        if (const int failed = measureData(dbDir, runs))
            return failed;
        if (!QFileInfo(QDir(defaultAssetsDir()).filePath(QStringLiteral("db/quran.db"))).isFile()) {
            std::printf("palette benchmark: no content databases in the build tree, no key-to-frame figures\n");
            return 0;
        }
        return measureShell(std::max(1, runs / kShellRunsDivisor));
    });
}
