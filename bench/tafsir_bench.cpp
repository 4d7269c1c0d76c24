// Times the tafsir tab's load of a whole surah on the real content: the
// entries of surah 2 (286 verses, the longest) of an English commentary
// ("sundrel_en", with structured blocks) and of an Arabic one
// ("muyassar_ar"), as the tab loads them when it opens and at every change of
// surah or commentary, with the shown form of the first entries, those the
// opened page shows. The "_allBodies" runs make the shown form of every
// entry, as a scroll through the whole surah does in passing.
//
//   tafsir_bench [benchmark flags]
//
// The databases come from $KALIMOR_BENCH_DB_DIR, else from the assets' db
// folder. Without them it says so and exits 0. Without flags of its own each
// benchmark runs five times and the median is reported with the other
// aggregates.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/core/asset_paths.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "app/features/study/tafsir/tafsir_tab.h"

using namespace kalimor;

namespace {

const QStringList kContentFiles = {QStringLiteral("quran.db"), QStringLiteral("library.db"),
                                   QStringLiteral("tafsir.db"), QStringLiteral("dict.db")};

std::shared_ptr<KalimorDb> database;

Repo& sharedRepo()
{
    static Repo repo(database);
    return repo;
}

// More than a 982 px page shows of surah 2 when it opens.
constexpr qsizetype kFirstShown = 3;

void loadSurah(benchmark::State& state, const QString& key, int surah, bool allBodies = false)
{
    Repo& repo = sharedRepo();
    const std::vector<Surah> surahs = repo.surahs();
    const int ayahCount = surah >= 1 && surah <= int(surahs.size()) ? surahs[surah - 1].ayahCount : 0;
    qsizetype entries = 0;
    for (auto _ : state) {
        QList<TafsirEntry> page = loadTafsirEntries(repo, key, surah, ayahCount);
        entries = page.size();
        const qsizetype shown = allBodies ? page.size() : std::min(page.size(), kFirstShown);
        for (qsizetype i = 0; i < shown; ++i)
            benchmark::DoNotOptimize(page[i].body());
        benchmark::DoNotOptimize(page);
    }
    state.counters["entries"] = double(entries);
}

void BM_loadSurah2_sundrel_en(benchmark::State& s) { loadSurah(s, QStringLiteral("sundrel_en"), 2); }
void BM_loadSurah2_muyassar_ar(benchmark::State& s) { loadSurah(s, QStringLiteral("muyassar_ar"), 2); }
void BM_loadSurah2_sundrel_en_allBodies(benchmark::State& s) { loadSurah(s, QStringLiteral("sundrel_en"), 2, true); }

BENCHMARK(BM_loadSurah2_sundrel_en)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_loadSurah2_muyassar_ar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_loadSurah2_sundrel_en_allBodies)->Unit(benchmark::kMillisecond);

bool hasFlag(const std::vector<char*>& args, const char* prefix)
{
    for (char* a : args)
        if (std::strncmp(a, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (!hasFlag(args, "--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!hasFlag(args, "--benchmark_report_aggregates_only") && !hasFlag(args, "--benchmark_display_aggregates_only"))
        args.push_back(aggregates);

    QString folder = qEnvironmentVariable("KALIMOR_BENCH_DB_DIR");
    if (folder.isEmpty())
        folder = QDir(defaultAssetsDir()).filePath(QStringLiteral("db"));
    for (const QString& name : kContentFiles) {
        if (!QFileInfo(QDir(folder).filePath(name)).isFile()) {
            std::printf("tafsir_bench: no content databases in %s\n", qPrintable(folder));
            return 0;
        }
    }
    // The content files are linked into a work folder, where the run's own
    // user.db lives, so nothing is written beside them.
    QTemporaryDir work;
    try {
        for (const QString& name : kContentFiles)
            if (!QFile::link(QFileInfo(QDir(folder).filePath(name)).absoluteFilePath(), QDir(work.path()).filePath(name)))
                throw std::runtime_error("cannot link " + name.toStdString());
        database = KalimorDb::openFolder(work.path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tafsir_bench: cannot open the databases: %s\n", e.what());
        return 1;
    }
    std::printf("tafsir_bench: content databases from %s\n", qPrintable(QDir(folder).absolutePath()));
    std::fflush(stdout);

    int benchArgc = int(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    database.reset();
    return 0;
}
