// startup_bench [RUNS]
//
// Process start to the first painted frame of the restored workspace, in one
// run: the host program `kalimor` for a returning user (a signed-in,
// onboarded local account, the context verse 2:255, the context panel open)
// whose saved workspace shows its Quran tab at surah 2 with 0, 2 or 4 tabs
// saved behind it (Sahih al-Bukhari and a tafsir of surah 2; then Sahih
// Muslim and the Sira too), beside `startup_floor`, a minimal Qt Quick window
// of the same size drawn on the same platform and renderer. Both programs sit
// in this program's folder and print their first frame through
// KALIMOR_REPORT_FIRST_FRAME (runner/first_frame_report.h); the host's is the
// first frame of the shell, with the shown tab's screen in it.
//
// The three tab counts are timed in turn, each with its own floor runs beside
// it; every ratio is taken to the median of all floor runs. The goals: the
// three saved tabs within twice the floor, and the three counts apart by less
// than 15 % of the fastest (a hidden tab costs nothing until it is shown).
//
// Each run gets the same fresh home folder: the records are written before
// each count, the first start (which copies the content databases) is timed
// and reported on its own, and the warm starts after it copy nothing. Peak
// memory is the child's ru_maxrss from wait4, and its processor time (all
// threads, to the quit after the first frame) is given beside the time to the
// frame, since a busy machine moves it less. Under the offscreen platform
// both programs get one 1512 x 982 screen; under a display they open on its
// screen.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "app/platform/qt_services.h"
#include "app/state/account/account.h"
#include "app/state/persistence.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

using namespace kalimor;

namespace {

constexpr int kDefaultRuns = 7;
constexpr int kTimeoutMs = 60000;
const char* const kPrepareFlag = "--prepare";

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The saved workspaces timed, by the number of their tabs.
constexpr int kTabCounts[] = {1, 3, 5};
constexpr double kRatioGoal = 2.0;
constexpr double kSpreadGoalPercent = 15.0;

// The books of the hidden tabs, by title as the library lists them, with
// whether each is a hadith collection.
struct SavedBook {
    const char* title;
    bool hadith;
};
constexpr SavedBook kSavedBooks[] = {
    {"Sahih al-Bukhari", true},
    {"Sahih Muslim", true},
    {"as-Sira an-Nabawiyya", false},
};

// The id of the book titled `title` in the database copies of the home
// folder (made by the first start), or nothing.
std::optional<qint64> bookIdByTitle(const QString& title)
{
    const QString dbDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/db");
    Repo repo(KalimorDb::openFolder(dbDir));
    for (const Book& b : repo.books()) {
        if (b.title == title)
            return b.id;
    }
    return std::nullopt;
}

// Opens the hidden tabs of a workspace of `count` tabs behind the Quran tab:
// Sahih al-Bukhari, the tafsir, then Sahih Muslim and the Sira.
bool openHiddenTabs(TabsNotifier& tabs, int count)
{
    for (int i = 1; i < count; ++i) {
        if (i == 2) {
            tabs.openTafsir(QStringLiteral("sundrel_en"), QStringLiteral("Ibn Kathir · Al-Baqara"), 2);
            continue;
        }
        const SavedBook& book = kSavedBooks[i == 1 ? 0 : i - 2];
        const QString title = QString::fromUtf8(book.title);
        const std::optional<qint64> id = bookIdByTitle(title);
        if (!id) {
            std::fprintf(stderr, "startup_bench: the library has no %s\n", book.title);
            return false;
        }
        tabs.openBook(static_cast<int>(*id), title, book.hadith);
    }
    return true;
}

// Writes the account and the saved workspace of `count` tabs into the user's
// own preference store through the program's writers, run in a child under
// the benchmark's home folder so that the store's path is the one the host
// program finds.
int prepare(int argc, char** argv, int count)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kalimor"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalimor"));
    SettingsPreferenceStore preferences;

    AccountNotifier account(preferences, nullptr);
    account.signIn(QStringLiteral("bench@example.org"), QStringLiteral("bench"));
    account.finishOnboarding();

    // The strip holds exactly the tabs counted, the Quran tab first (not
    // the library tab a new workspace starts with).
    WorkspaceTab quranTab;
    quranTab.id = QStringLiteral("tab1_0");
    quranTab.kind = TabKind::quran;
    quranTab.title = QStringLiteral("Al-Baqara");
    quranTab.surah = 2;
    WorkspaceStart start;
    start.tabs.initialTabs = QList<WorkspaceTab>{quranTab};
    QuranProviders quran;
    WorkspaceProviders workspace(quran, start);
    TabsNotifier& tabs = workspace.tabsProvider;
    const QString quranId = quranTab.id;
    try {
        if (!openHiddenTabs(tabs, count))
            return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: the library is not readable: %s\n", e.what());
        return 1;
    }
    // The Quran tab is the one shown; a tafsir tab's opening folds the
    // context panel, which this user keeps open.
    tabs.activate(quranId);
    workspace.contextAyahProvider.set(VerseRef{2, 255});
    workspace.contextCollapsedProvider.set(false);

    // The record as the shell would write it: every other field from the
    // cells' own start values.
    WorkspaceRecord record;
    record.script = quran.quranScriptProvider.get();
    record.layout = quran.mushafLayoutProvider.get();
    record.fontScale = quran.fontScaleProvider.get();
    record.wordAudio = quran.wordAudioEnabledProvider.get();
    record.translations = quran.selectedTranslationsProvider.get();
    record.tafsirKey = quran.tafsirKeyProvider.get();
    record.leftW = workspace.leftPaneWidthProvider.get();
    record.rightW = workspace.rightPaneWidthProvider.get();
    record.ctxMode = workspace.contextModeProvider.get();
    record.ctxAyah = workspace.contextAyahProvider.get();
    record.activeId = tabs.get().activeId;
    record.tabs = tabs.get().tabs;
    Persistence(preferences).save(record);

    const AccountState& state = account.current();
    const std::optional<QJsonObject> back = Persistence(preferences).load();
    const bool ok = state.signedIn && state.onboardingDone && back
                    && back->value(QStringLiteral("tabs")).toArray().size() == count
                    && back->value(QStringLiteral("activeId")).toString() == quranId;
    if (!ok)
        std::fprintf(stderr, "startup_bench: the prepared records did not read back\n");
    return ok ? 0 : 1;
}

struct Start {
    double ms = 0;          // fork to the reported first frame
    long maxRssKb = 0;      // the child's peak resident memory
    double cpuMs = 0;       // the child's processor time, all its threads: less moved by a busy machine
    std::string size;       // the window size it reported
};

// Spawns `program` with the first-frame report on, waits for its line and its
// exit. Nothing when it failed, timed out or printed no report; its stderr
// goes to `logPath`.
std::optional<Start> spawn(const std::string& program, const std::string& logPath)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    const long long t0 = monotonicNs();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (log >= 0)
            dup2(log, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);

    std::string text;
    long long reportedNs = 0;
    const long long deadline = t0 + static_cast<long long>(kTimeoutMs) * 1000000LL;
    for (;;) {
        const long long left = (deadline - monotonicNs()) / 1000000LL;
        if (left <= 0) {
            kill(pid, SIGKILL); // our own child, gone quiet
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char buf[512];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break; // the child closed its output: it has ended
        text.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }

    const auto at = text.find("first-frame ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    char size[64] = {};
    if (std::sscanf(text.c_str() + at, "first-frame %lld %63s", &reportedNs, size) != 2)
        return std::nullopt;
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return Start{static_cast<double>(reportedNs - t0) / 1e6, usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime),
                 size};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void setEnv(const char* name, const QString& value)
{
    setenv(name, value.toLocal8Bit().constData(), 1);
}

void printLog(const std::string& path)
{
    QFile log(QString::fromStdString(path));
    if (log.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "%s\n", log.readAll().right(4000).constData());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::string(argv[1]) == kPrepareFlag)
        return prepare(argc, argv, std::atoi(argv[2]));

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    const QString binDir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    const std::string host = (binDir + QStringLiteral("/kalimor")).toStdString();
    const std::string floorProgram = (binDir + QStringLiteral("/startup_floor")).toStdString();
    const std::string self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "startup_bench: no temporary folder\n");
        return 1;
    }
    // A home of its own: the preference store, the database copies and every
    // cache land here, never in the user's folders.
    const QString home = dir.filePath(QStringLiteral("home"));
    for (const char* sub : {"", "/.config", "/.local/share", "/.cache", "/runtime"})
        QDir().mkpath(home + QString::fromLatin1(sub));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setEnv("HOME", home);
    setEnv("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    setEnv("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    setEnv("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
    setEnv("XDG_RUNTIME_DIR", home + QStringLiteral("/runtime"));
    setenv("KALIMOR_REPORT_FIRST_FRAME", "1", 1);

    // The offscreen platform's own screen is 800 x 600, under the main
    // window's minimum; give both programs the size the shell is shown at.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == QStringLiteral("offscreen")) {
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly)
            || f.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1512,"height":982,)"
                       R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                   < 0)
            return 1;
        f.close();
        setEnv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=") + config);
    }

    const std::string log = dir.filePath(QStringLiteral("stderr.log")).toStdString();
    const auto prepareHome = [&](int count) {
        const std::string tabs = std::to_string(count);
        const pid_t pid = fork();
        if (pid == 0) {
            execl(self.c_str(), self.c_str(), kPrepareFlag, tabs.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        const bool ok = pid > 0 && waitpid(pid, &status, 0) >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok)
            std::fprintf(stderr, "startup_bench: preparing the home folder with %d tabs failed\n", count);
        return ok;
    };

    // The first start copies the content databases into the fresh home;
    // the books of the hidden tabs are looked up in those copies.
    if (!prepareHome(kTabCounts[0]))
        return 1;
    const auto first = spawn(host, log);
    if (!first) {
        std::fprintf(stderr, "startup_bench: the first start of kalimor gave no first frame\n");
        printLog(log);
        return 1;
    }

    struct Count {
        int tabs = 0;
        double ms = 0;
        double peakKb = 0;
        double cpuMs = 0;
    };
    std::vector<Count> counts;
    std::vector<double> floorMs, floorKb, floorCpu;
    std::string shellSize, floorSize;
    for (const int tabs : kTabCounts) {
        if (!prepareHome(tabs))
            return 1;
        std::vector<double> shellMs, shellKb, shellCpu;
        for (int i = 0; i < runs; ++i) {
            const auto s = spawn(host, log);
            const auto f = spawn(floorProgram, log);
            if (!s || !f) {
                std::fprintf(stderr, "startup_bench: a warm start of %s gave no first frame\n",
                             s ? "startup_floor" : "kalimor");
                printLog(log);
                return 1;
            }
            shellMs.push_back(s->ms);
            floorMs.push_back(f->ms);
            shellKb.push_back(static_cast<double>(s->maxRssKb));
            floorKb.push_back(static_cast<double>(f->maxRssKb));
            shellCpu.push_back(s->cpuMs);
            floorCpu.push_back(f->cpuMs);
            shellSize = s->size;
            floorSize = f->size;
        }
        counts.push_back({tabs, median(shellMs), median(shellKb), median(shellCpu)});
    }

    const double floorTime = median(floorMs);
    std::printf("startup: %d warm starts of each, medians, window %s (floor %s)\n", runs, shellSize.c_str(),
                floorSize.c_str());
    std::printf("startup floor (one Rectangle): %.1f ms to first frame, peak %.1f MB, processor %.1f ms\n", floorTime,
                median(floorKb) / 1024.0, median(floorCpu));
    const char* const described[] = {
        "the Quran tab 2:255, context panel open",
        "+ Sahih al-Bukhari and a tafsir hidden",
        "+ Sahih Muslim and the Sira hidden",
    };
    double fastest = counts.front().ms;
    double slowest = counts.front().ms;
    for (size_t i = 0; i < counts.size(); ++i) {
        const Count& c = counts[i];
        const double ratio = c.ms / floorTime;
        std::printf("startup shell, %d saved tab%s (%s): %.1f ms to first frame, %.2fx the floor (goal <= %.0fx):"
                    " %s, peak %.1f MB, processor %.1f ms\n",
                    c.tabs, c.tabs == 1 ? "" : "s", described[i], c.ms, ratio, kRatioGoal,
                    ratio <= kRatioGoal ? "met" : "missed", c.peakKb / 1024.0, c.cpuMs);
        fastest = std::min(fastest, c.ms);
        slowest = std::max(slowest, c.ms);
    }
    const double spread = (slowest - fastest) / fastest * 100.0;
    std::printf("startup spread over 1, 3 and 5 saved tabs: %.1f %% of the fastest (goal < %.0f %%): %s\n", spread,
                kSpreadGoalPercent, spread < kSpreadGoalPercent ? "met" : "missed");
    std::printf("startup first start (with the content copy): %.1f ms to first frame, %.1f ms over a warm start,"
                " peak %.1f MB\n",
                first->ms, first->ms - counts.front().ms, static_cast<double>(first->maxRssKb) / 1024.0);
    return 0;
}
