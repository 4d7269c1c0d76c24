// Times every search kind of Repo on real content databases, and the word
// lookup: the first one (which builds the word index) and a later one. Then
// the search tab's whole search, per scope, for queries that make it work
// hard: one line per case with its median and 90th percentile against the
// frame it must fit in.
//
//   search_bench [--kalimor_fixtures] [benchmark flags]
//
// The databases come from $KALIMOR_BENCH_DB_DIR, else from the assets' db
// folder; when that folder lacks any of the four content databases, or with
// --kalimor_fixtures, the test fixtures are built into a temporary folder.
// Without flags of its own each benchmark runs five times and the median is
// reported with the other aggregates.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/core/asset_paths.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "app/data/search_match.h"
#include "app/features/library/search/search_results.h"
#include "tests/fixtures/search_fixture_rows.h"

using namespace kalimor;

namespace {

const QStringList kContentFiles = {QStringLiteral("quran.db"), QStringLiteral("library.db"),
                                   QStringLiteral("tafsir.db"), QStringLiteral("dict.db")};

struct Setup {
    QTemporaryDir work;  // the user.db of the run, and the fixtures when built
    QString source;      // where the content databases came from
    std::shared_ptr<KalimorDb> db;
};

Setup* setup = nullptr;

bool holdsAllContent(const QString& folder)
{
    for (const QString& name : kContentFiles)
        if (!QFileInfo(QDir(folder).filePath(name)).isFile())
            return false;
    return true;
}

// Opens the content databases of `folder` without writing into it: the four
// files are linked into the work folder, where the run's own user.db lives.
std::shared_ptr<KalimorDb> openInPlace(const QString& folder, const QString& work)
{
    for (const QString& name : kContentFiles)
        if (!QFile::link(QFileInfo(QDir(folder).filePath(name)).absoluteFilePath(), QDir(work).filePath(name)))
            throw std::runtime_error("cannot link " + name.toStdString());
    return KalimorDb::openFolder(work);
}

Repo& sharedRepo()
{
    static Repo repo(setup->db);
    return repo;
}

// A query per kind that finds something in the fixtures and in the real
// content alike.
const QString kArabic = QStringLiteral("الرحمن");
const QString kTranslation = QStringLiteral("Allah");
const QString kLibrary = QString::fromUtf8("الصلاة OR Gebet OR prayer");
const QString kHadith = QString::fromUtf8("الأعمال OR intentions");
const QString kGloss = QStringLiteral("Barmherz");
const QString kRoot = QStringLiteral("rHm");
const QString kWord = QString::fromUtf8("وَالرَّحْمَةِ");

template <typename F>
void runSearch(benchmark::State& state, F&& search)
{
    Repo& repo = sharedRepo();
    size_t hits = 0;
    for (auto _ : state) {
        auto result = search(repo);
        hits = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["hits"] = double(hits);
}

void BM_searchAyahs(benchmark::State& s) { runSearch(s, [](Repo& r) { return r.searchAyahs(kArabic); }); }
void BM_searchTranslations(benchmark::State& s)
{
    runSearch(s, [](Repo& r) { return r.searchTranslations(kTranslation); });
}
void BM_searchSections(benchmark::State& s) { runSearch(s, [](Repo& r) { return r.searchSections(kLibrary, 120); }); }
void BM_searchHadiths(benchmark::State& s) { runSearch(s, [](Repo& r) { return r.searchHadiths(kHadith, 120); }); }
void BM_searchWordGlosses(benchmark::State& s) { runSearch(s, [](Repo& r) { return r.searchWordGlosses(kGloss); }); }
// What the search screen sends for words typed in today's spelling: loosely,
// with the joined particles, the rows as typed first, and how many answer.
// The most frequent words make the dearest searches.
template <typename F>
void runTyped(benchmark::State& state, const char* text, bool phrase, F&& find)
{
    const FullTextQuery query = fullTextQuery(QString::fromUtf8(text), phrase);
    Repo& repo = sharedRepo();
    int total = 0;
    for (auto _ : state) {
        auto page = find(repo, query);
        total = page.total;
        benchmark::DoNotOptimize(page);
    }
    state.counters["total"] = double(total);
}
void BM_typedAyahsAllah(benchmark::State& s)
{
    runTyped(s, "الله", false, [](Repo& r, const FullTextQuery& q) { return r.findAyahs(q); });
}
void BM_typedAyahsAmanu(benchmark::State& s)
{
    runTyped(s, "الذين آمنوا", true, [](Repo& r, const FullTextQuery& q) { return r.findAyahs(q); });
}
void BM_typedHadithsAli(benchmark::State& s)
{
    runTyped(s, "علي", false, [](Repo& r, const FullTextQuery& q) { return r.findHadiths(q, 120); });
}
void BM_typedHadithsQiyama(benchmark::State& s)
{
    runTyped(s, "يوم القيامة", true, [](Repo& r, const FullTextQuery& q) { return r.findHadiths(q, 120); });
}
void BM_typedSectionsSalat(benchmark::State& s)
{
    runTyped(s, "الصلاه", false, [](Repo& r, const FullTextQuery& q) { return r.findSections(q, 120); });
}
void BM_typedTranslationsDass(benchmark::State& s)
{
    runTyped(s, "dass", false, [](Repo& r, const FullTextQuery& q) { return r.findTranslations(q); });
}
void BM_searchRoots(benchmark::State& s) { runSearch(s, [](Repo& r) { return r.searchRoots(kRoot); }); }
// What the root search sees while a root is typed: a whole Buckwalter root,
// its first letter (the most hits), an Arabic root.
void BM_searchRootsLatin(benchmark::State& s) { runSearch(s, [](Repo& r) { return r.searchRoots(QStringLiteral("ktb")); }); }
void BM_searchRootsLetter(benchmark::State& s) { runSearch(s, [](Repo& r) { return r.searchRoots(QStringLiteral("k")); }); }
void BM_searchRootsArabic(benchmark::State& s)
{
    runSearch(s, [](Repo& r) { return r.searchRoots(QString::fromUtf8("رحم")); });
}
void BM_wordsByRoot(benchmark::State& s) { runSearch(s, [](Repo& r) { return r.wordsByRoot(kRoot, 300); }); }
void BM_lexiconForRoot(benchmark::State& s) { runSearch(s, [](Repo& r) { return r.lexiconForRoot(kRoot); }); }

void BM_rootCount(benchmark::State& state)
{
    Repo& repo = sharedRepo();
    for (auto _ : state)
        benchmark::DoNotOptimize(repo.rootCount(kRoot));
}

// Every iteration on a new Repo: each one is a first lookup (one that builds
// the word index where quran.db has no word_forms table).
void BM_lookupWordFirst(benchmark::State& state)
{
    for (auto _ : state) {
        Repo repo(setup->db);
        benchmark::DoNotOptimize(repo.lookupWord(kWord));
    }
}

void BM_lookupWordLater(benchmark::State& state)
{
    Repo& repo = sharedRepo();
    repo.lookupWord(kWord); // the index is built before the timing starts
    for (auto _ : state)
        benchmark::DoNotOptimize(repo.lookupWord(kWord));
}

BENCHMARK(BM_searchAyahs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_searchTranslations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_searchSections)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_searchHadiths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_searchWordGlosses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_typedAyahsAllah)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_typedAyahsAmanu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_typedHadithsAli)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_typedHadithsQiyama)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_typedSectionsSalat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_typedTranslationsDass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_searchRoots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_searchRootsLatin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_searchRootsLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_searchRootsArabic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_rootCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_wordsByRoot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_lexiconForRoot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_lookupWordFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_lookupWordLater)->Unit(benchmark::kMicrosecond);

// The search tab: what one search costs the screen, from the query to the
// rows it lists, on the Repo the screen keeps (its caches warm). The queries:
// an English word with many hits, a German one, a word with few hits, one
// with none, two Arabic words. The goal is judged on the time that passed;
// the thread's processor time beside it shows what a busy machine added.
constexpr double kTabGoalMs = 16.0; // one frame at 60 Hz
constexpr int kTabWarmUp = 2;
constexpr int kTabRuns = 15;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void reportSearchTab()
{
    const char* queries[] = {"love", "Geduld", "Spinne", "Zyxwvut", "الذين آمنوا"};
    Repo& repo = sharedRepo();
    for (const SearchScope scope : kSearchScopes) {
        for (const char* query : queries) {
            const QString text = QString::fromUtf8(query);
            std::vector<double> ms;
            std::vector<double> cpu;
            int rows = 0;
            bool failed = false;
            for (int i = 0; i < kTabWarmUp + kTabRuns; ++i) {
                const double cpuStart = threadCpuMs();
                const auto start = std::chrono::steady_clock::now();
                const SearchOutcome outcome = runSearch(repo, text, scope, false);
                const QList<SearchRow> listed = buildSearchRows(outcome);
                const auto end = std::chrono::steady_clock::now();
                const double cpuEnd = threadCpuMs();
                rows = int(listed.size());
                failed = outcome.failed;
                if (i >= kTabWarmUp) {
                    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
                    cpu.push_back(cpuEnd - cpuStart);
                }
            }
            std::sort(ms.begin(), ms.end());
            std::sort(cpu.begin(), cpu.end());
            const double median = ms[ms.size() / 2];
            const double p90 = ms[std::min(ms.size() - 1, ms.size() * 9 / 10)];
            std::printf("search tab %s \"%s\": median %.1f ms, p90 %.1f ms (processor %.1f ms), %d rows%s "
                        "(goal <= %.0f ms): %s\n",
                        qPrintable(searchScopeKey(scope)), query, median, p90, cpu[cpu.size() / 2], rows,
                        failed ? ", failed" : "", kTabGoalMs, median <= kTabGoalMs && !failed ? "met" : "missed");
            std::fflush(stdout);
        }
    }
}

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

    std::vector<char*> args;
    bool forceFixtures = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--kalimor_fixtures") == 0)
            forceFixtures = true;
        else
            args.push_back(argv[i]);
    }
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (!hasFlag(args, "--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!hasFlag(args, "--benchmark_report_aggregates_only") && !hasFlag(args, "--benchmark_display_aggregates_only"))
        args.push_back(aggregates);

    Setup s;
    setup = &s;
    if (!s.work.isValid()) {
        std::fprintf(stderr, "search_bench: cannot create a temporary folder\n");
        return 1;
    }
    try {
        QString folder = qEnvironmentVariable("KALIMOR_BENCH_DB_DIR");
        if (folder.isEmpty())
            folder = QDir(defaultAssetsDir()).filePath(QStringLiteral("db"));
        if (!forceFixtures && holdsAllContent(folder)) {
            s.source = QDir(folder).absolutePath();
            s.db = openInPlace(folder, s.work.path());
        } else {
            s.source = QStringLiteral("test fixtures");
            s.db = test::openSearchFixture(s.work.path());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "search_bench: cannot open the databases: %s\n", e.what());
        return 1;
    }
    std::printf("search_bench: content databases from %s\n", qPrintable(s.source));
    std::fflush(stdout);

    int benchArgc = int(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportSearchTab();
    setup = nullptr;
    return 0;
}
