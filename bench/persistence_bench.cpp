// Times what the saved workspace costs the UI thread: a run of 1,000 changes
// of saved cells (a pane drag, verse steps, tab switches) with the
// persistence listeners registered, and one flush, which writes and syncs the
// whole record in the desktop preference store: before writes waited for a
// quiet time, every one of the 1,000 changes cost that much.
//
//   persistence_bench [benchmark flags]
//
// The store is an INI file in a temporary folder. The event loop does not run
// while a benchmark does, so the quiet time never ends inside a measurement.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/platform/qt_services.h"
#include "app/state/persistence.h"
#include "app/state/providers.h"

using namespace kalimor;

namespace {

constexpr int kChanges = 1000;

// The container over a desktop store, with a workspace of a few tabs so the
// record has a realistic size, and the listeners of a shown shell.
struct Run {
    QTemporaryDir dir;
    SettingsPreferenceStore store{dir.filePath(QStringLiteral("preferences.ini"))};
    ServiceRegistry services;
    std::unique_ptr<Providers> providers;

    Run()
    {
        ProviderStart start;
        start.persistence.persistence = Persistence(store);
        providers = std::make_unique<Providers>(services, ProviderPaths{}, start);
        TabsNotifier& tabs = providers->workspace.tabsProvider;
        for (int surah = 1; surah <= 4; ++surah)
            tabs.openQuran(surah, QStringLiteral("Sure %1").arg(surah));
        tabs.openBook(3, QStringLiteral("Riyad as-Salihin"), true);
        tabs.openTafsir(QStringLiteral("muyassar"), QStringLiteral("Muyassar"), 2, 255);
        tabs.openSearch(QStringLiteral("geduld"));
        setupPersistence(*providers);
    }

    // Change `i` of a run: mostly drag steps, some verse steps, a tab switch.
    void change(int i)
    {
        WorkspaceProviders& w = providers->workspace;
        switch (i % 4) {
        case 0:
        case 1: w.leftPaneWidthProvider.set(200.0 + i % 150); break;
        case 2: w.contextAyahProvider.set(VerseRef{2, 1 + i % 280}); break;
        default: {
            const TabsState& s = w.tabsProvider.get();
            w.tabsProvider.activate(s.tabs[i % s.tabs.size()].id);
        }
        }
    }
};

void BM_thousandChanges(benchmark::State& state)
{
    Run run;
    for (auto _ : state) {
        for (int i = 0; i < kChanges; ++i)
            run.change(i);
    }
    state.SetItemsProcessed(state.iterations() * kChanges);
    flushPersistence(*run.providers);
}

void BM_oneFlush(benchmark::State& state)
{
    Run run;
    int i = 0;
    for (auto _ : state) {
        run.change(i++);
        flushPersistence(*run.providers);
    }
}

} // namespace

BENCHMARK(BM_thousandChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_oneFlush)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
