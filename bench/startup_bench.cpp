// startup_bench [RUNS]
//
// Process start to the first painted frame, in one run: the host program
// `kalimor` with a saved workspace (one Quran tab at surah 2, the context verse
// 2:255, the context panel open) and a signed-in, onboarded local account,
// beside `startup_floor`, a minimal Qt Quick window of the same size. Both
// programs sit in this program's folder and print their first frame through
// KALIMOR_REPORT_FIRST_FRAME (runner/first_frame_report.h).
//
// Each run gets the same fresh home folder: the records are written once, the
// first start (which copies the content databases) is timed and reported on
// its own, and the warm starts after it copy nothing. Peak memory is the
// child's ru_maxrss from wait4. Under the offscreen platform both programs
// get one 1512 x 982 screen; under a display they open on its screen.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Writes the account and the saved workspace into the user's own preference
// store through the program's writers, run in a child under the benchmark's
// home folder so that the store's path is the one the host program finds.
int prepare(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kalimor"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalimor"));
    SettingsPreferenceStore preferences;

    AccountNotifier account(preferences, nullptr);
    account.signIn(QStringLiteral("bench@example.org"), QStringLiteral("bench"));
    account.finishOnboarding();

    QuranProviders quran;
    WorkspaceProviders workspace(quran);
    workspace.tabsProvider.openQuran(2, QStringLiteral("Al-Baqara"), 255);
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
    record.activeId = workspace.tabsProvider.get().activeId;
    record.tabs = workspace.tabsProvider.get().tabs;
    Persistence(preferences).save(record);

    const AccountState& state = account.current();
    const bool ok = state.signedIn && state.onboardingDone && Persistence(preferences).load().has_value();
    if (!ok)
        std::fprintf(stderr, "startup_bench: the prepared records did not read back\n");
    return ok ? 0 : 1;
}

struct Start {
    double ms = 0;          // fork to the reported first frame
    long maxRssKb = 0;      // the child's peak resident memory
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
    return Start{static_cast<double>(reportedNs - t0) / 1e6, usage.ru_maxrss, size};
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
    if (argc > 1 && std::string(argv[1]) == kPrepareFlag)
        return prepare(argc, argv);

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
    {
        const pid_t pid = fork();
        if (pid == 0) {
            execl(self.c_str(), self.c_str(), kPrepareFlag, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "startup_bench: preparing the home folder failed\n");
            return 1;
        }
    }

    // The first start copies the content databases into the fresh home.
    const auto first = spawn(host, log);
    if (!first) {
        std::fprintf(stderr, "startup_bench: the first start of kalimor gave no first frame\n");
        printLog(log);
        return 1;
    }

    std::vector<double> shellMs, floorMs, shellKb, floorKb;
    std::string shellSize, floorSize;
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
        shellSize = s->size;
        floorSize = f->size;
    }

    const double shell = median(shellMs);
    const double floorTime = median(floorMs);
    const double ratio = shell / floorTime;
    std::printf("startup: %d warm starts each, medians, window %s (floor %s)\n", runs, shellSize.c_str(),
                floorSize.c_str());
    std::printf("startup shell (Quran tab 2:255, context panel open): %.1f ms to first frame, peak %.1f MB\n", shell,
                median(shellKb) / 1024.0);
    std::printf("startup floor (one Rectangle):                       %.1f ms to first frame, peak %.1f MB\n",
                floorTime, median(floorKb) / 1024.0);
    std::printf("startup ratio shell/floor: %.2f (target within 2.00: %s)\n", ratio, ratio <= 2.0 ? "met" : "missed");
    std::printf("startup first start (with the content copy): %.1f ms to first frame, %.1f ms over a warm start,"
                " peak %.1f MB\n",
                first->ms, first->ms - shell, static_cast<double>(first->maxRssKb) / 1024.0);
    return 0;
}
