// The host program as a process: ended by the system, the modes of the files
// it writes, and one window per user. What is tested lives in the process (its
// signal handlers, the umask it starts under, its socket), so each case starts
// a process in a home of its own: this test program again, running the host
// as `kalimor` does (`--host <role>`), or the built `kalimor` itself.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickView>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/app_root.h"
#include "app/data/db.h"
#include "app/platform/qt_services.h"
#include "app/state/account/account.h"
#include "app/state/persistence.h"
#include "app/state/providers.h"
#include "app/theme/app_theme.h"
#include "runner/host_main.h"
#include "runner/single_instance.h"

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kalimor {
namespace {

// Starting the program copies the content databases and loads every view: on
// a loaded machine that takes a while.
constexpr int kStartMs = 120000;
constexpr int kExitMs = 60000;

const char* const kContentDbs[] = {"quran.db", "library.db", "tafsir.db", "dict.db"};

// The saved theme in a preference file, as the program reads it back.
QString storedTheme(const QString& preferencePath)
{
    if (!QFile::exists(preferencePath))
        return {};
    const SettingsPreferenceStore store(preferencePath);
    const std::optional<QString> text = store.getString(QStringLiteral("workspace.v1"));
    if (!text)
        return {};
    return QJsonDocument::fromJson(text->toUtf8()).object().value(QStringLiteral("theme")).toString();
}

// ---------------------------------------------------------------------------
// The host, as the child process runs it.

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Signs in locally when needed; once the shell listens to the saved cells,
// changes the theme and sends `signalNumber` to itself while the change waits
// for its quiet time. Says what it changed and what the file held then.
int hostQuitBySignal(int argc, char** argv, int signalNumber)
{
    const auto loop = [signalNumber](QGuiApplication& app, QQuickView& view, AppRoot& root) {
        view.show();
        Providers& providers = root.providers();
        AccountNotifier& account = providers.accountProvider.notifier();
        if (!account.signedIn()) {
            account.signIn(QStringLiteral("leser@beispiel.de"), QStringLiteral("leser"));
            account.finishOnboarding();
        }
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            if (persistenceListenerCount(providers) == 0)
                return;
            poll.stop();
            const AppTheme next = providers.appThemeProvider.get() == AppTheme::dark ? AppTheme::light : AppTheme::dark;
            providers.appThemeProvider.set(next);
            const QString preferences = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                        + QStringLiteral("/preferences.ini");
            say(QStringLiteral("changed %1 stored %2").arg(appThemeName(next), storedTheme(preferences)));
            ::kill(::getpid(), signalNumber);
        });
        poll.start(20);
        return app.exec();
    };
    return runHost(argc, argv, HostRole::program, loop);
}

// Shows the window minimised, says "ready", and says "front" when something
// brings it back.
int hostAwaitFront(int argc, char** argv)
{
    return runHost(argc, argv, HostRole::program, [](QGuiApplication& app, QQuickView& view, AppRoot&) {
        bool minimised = false;
        QObject::connect(&view, &QWindow::windowStateChanged, &app, [&](Qt::WindowState state) {
            if (state & Qt::WindowMinimized) {
                if (!minimised)
                    say(QStringLiteral("ready"));
                minimised = true;
            } else if (minimised) {
                say(QStringLiteral("front"));
            }
        });
        view.show();
        view.showMinimized();
        return app.exec();
    });
}

int hostChild(int argc, char** argv)
{
    const QByteArray role = argv[2];
    if (role == "quit-by-term")
        return hostQuitBySignal(argc, argv, SIGTERM);
    if (role == "quit-by-int")
        return hostQuitBySignal(argc, argv, SIGINT);
    if (role == "await-front")
        return hostAwaitFront(argc, argv);
    std::fprintf(stderr, "unknown host role %s\n", role.constData());
    return 2;
}

// ---------------------------------------------------------------------------
// The parent's side.

// A home of its own, with the folders the desktop names by XDG variables.
class Home {
public:
    Home()
    {
        for (const char* sub : {"config", "data", "runtime"})
            QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
        ::chmod(QFile::encodeName(runtime()).constData(), 0700);
    }

    QString path() const { return dir_.path(); }
    QString runtime() const { return dir_.filePath(QStringLiteral("runtime")); }
    QString preferenceFolder() const { return dir_.filePath(QStringLiteral("config/Kalimor/Kalimor")); }
    QString preferencePath() const { return preferenceFolder() + QStringLiteral("/preferences.ini"); }
    QString dataFolder() const { return dir_.filePath(QStringLiteral("data/Kalimor/Kalimor")); }
    QString dbFolder() const { return dataFolder() + QStringLiteral("/db"); }
    QString userDbPath() const { return dbFolder() + QStringLiteral("/user.db"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Font and shader caches stay where they were: each new home would
        // otherwise rebuild them.
        if (!env.contains(QStringLiteral("XDG_CACHE_HOME")))
            env.insert(QStringLiteral("XDG_CACHE_HOME"), QDir::homePath() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("HOME"), path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // The content databases as the shipped ones, linked rather than copied, so
    // that a start need not copy them: for cases that are not about the copy.
    void linkContent() const
    {
        QDir().mkpath(dbFolder());
        const QString shipped = QStringLiteral(KALIMOR_SHIPPED_DB_DIR);
        for (const char* name : kContentDbs)
            QFile::link(shipped + u'/' + QLatin1String(name), dbFolder() + u'/' + QLatin1String(name));
    }

private:
    QTemporaryDir dir_;
};

// A started process; its output is read line by line as it comes.
class Process {
public:
    Process(const QString& program, const QStringList& args, const Home& home)
    {
        process_.setProcessEnvironment(home.environment());
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(program, args);
    }
    ~Process()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kExitMs);
        }
    }

    // The first whole line of output that starts with `prefix`, once it comes.
    std::optional<QString> waitLine(const QString& prefix, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            output_ += QString::fromUtf8(process_.readAllStandardOutput());
            for (const QString& line : output_.split(u'\n')) {
                if (line.startsWith(prefix) && output_.contains(line + u'\n'))
                    return line;
            }
            if (process_.state() == QProcess::NotRunning || clock.elapsed() > ms)
                return std::nullopt;
            process_.waitForReadyRead(100);
        }
    }

    // The exit code of a process that ended by itself (not by a signal).
    std::optional<int> waitExit(int ms)
    {
        if (!process_.waitForFinished(ms) || process_.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return process_.exitCode();
    }

    void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
    QString errors() { return QString::fromUtf8(process_.readAllStandardError()); }

private:
    QProcess process_;
    QString output_;
};

QString self()
{
    return QCoreApplication::applicationFilePath();
}

mode_t modeOf(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// The umask of a desktop session, for the time of one case.
class SessionUmask {
public:
    explicit SessionUmask(mode_t mask) : saved_(::umask(mask)) {}
    ~SessionUmask() { ::umask(saved_); }

private:
    mode_t saved_;
};

// ---------------------------------------------------------------------------
// Ended by the system: the pending change is written.

struct QuitCase {
    const char* role;
    const char* name;
};

class HostQuitBySignal : public ::testing::TestWithParam<QuitCase> {};

TEST_P(HostQuitBySignal, WritesTheChangeThatWaitedForItsQuietTime)
{
    Home home;
    home.linkContent();
    Process host(self(), {QStringLiteral("--host"), QString::fromLatin1(GetParam().role)}, home);
    const std::optional<QString> changed = host.waitLine(QStringLiteral("changed "), kStartMs);
    ASSERT_TRUE(changed) << host.errors().toStdString();
    const QStringList words = changed->split(u' ');
    ASSERT_GE(words.size(), 3);
    const QString theme = words.at(1);
    // The signal came while the change was still only pending.
    EXPECT_NE(words.value(3), theme) << changed->toStdString();
    EXPECT_EQ(host.waitExit(kExitMs), 0) << "ended by the signal, not by a quit: " << host.errors().toStdString();
    EXPECT_EQ(storedTheme(home.preferencePath()), theme);
}

INSTANTIATE_TEST_SUITE_P(Signals, HostQuitBySignal,
                         ::testing::Values(QuitCase{"quit-by-term", "SIGTERM"}, QuitCase{"quit-by-int", "SIGINT"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Private files: whatever the umask, and also those an earlier version left.

struct ModesCase {
    const char* name;
    bool earlierVersion; // folders 0755 and files 0644 there before the start
};

class HostFileModes : public ::testing::TestWithParam<ModesCase> {};

TEST_P(HostFileModes, AreTheUsersAloneAfterAStartAndAWrite)
{
    Home home;
    const SessionUmask umask(022);
    if (GetParam().earlierVersion) {
        home.linkContent();
        Database::open(home.userDbPath(), Database::Mode::readWriteCreate)
            .exec(QStringLiteral("CREATE TABLE earlier (x)"));
        QDir().mkpath(home.preferenceFolder());
        QSettings(home.preferencePath(), QSettings::IniFormat).setValue(QStringLiteral("db.asset.version"), 6);
        for (const QString& folder : {home.dataFolder(), home.dbFolder(), home.preferenceFolder()})
            ASSERT_EQ(modeOf(folder), 0755u) << folder.toStdString();
        for (const QString& file : {home.userDbPath(), home.preferencePath()})
            ASSERT_EQ(modeOf(file), 0644u) << file.toStdString();
    }
    // The start writes `user.db` (its schema) and, through the sign-in and the
    // theme, the preference file.
    Process host(self(), {QStringLiteral("--host"), QStringLiteral("quit-by-term")}, home);
    ASSERT_TRUE(host.waitLine(QStringLiteral("changed "), kStartMs)) << host.errors().toStdString();
    ASSERT_EQ(host.waitExit(kExitMs), 0) << host.errors().toStdString();

    for (const QString& folder : {home.dataFolder(), home.dbFolder(), home.preferenceFolder()})
        EXPECT_EQ(modeOf(folder), 0700u) << folder.toStdString();
    for (const QString& file : {home.userDbPath(), home.preferencePath()})
        EXPECT_EQ(modeOf(file), 0600u) << file.toStdString();

    // A write under way: SQLite's journal takes the private mode of the
    // database, not the umask's.
    Database user = Database::open(home.userDbPath(), Database::Mode::readWriteCreate);
    user.exec(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO notes (surah, ayah, text) VALUES (1, 1, 'x')"));
    EXPECT_EQ(modeOf(home.userDbPath() + QStringLiteral("-journal")), 0600u);
    user.exec(QStringLiteral("ROLLBACK"));
}

INSTANTIATE_TEST_SUITE_P(Homes, HostFileModes,
                         ::testing::Values(ModesCase{"FreshHome", false}, ModesCase{"EarlierVersion", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// One window: a second start hands over and ends.

TEST(SingleInstancePath, IsPerUserAndDataFolder)
{
    const Home home;
    const QString runtime = home.runtime();
    const QString a = singleInstancePath(QStringLiteral("/home/a/.local/share/Kalimor/Kalimor"), runtime);
    const QString b = singleInstancePath(QStringLiteral("/home/b/.local/share/Kalimor/Kalimor"), runtime);
    EXPECT_TRUE(a.startsWith(runtime + QStringLiteral("/kalimor-"))) << a.toStdString();
    EXPECT_NE(a, b);
    EXPECT_EQ(a, singleInstancePath(QStringLiteral("/home/a/.local/share/Kalimor/Kalimor/"), runtime));
    // Without a runtime folder the shared temporary folder, told apart by the user id.
    const QString shared = singleInstancePath(QStringLiteral("/home/a/.local/share/Kalimor/Kalimor"), QString());
    EXPECT_TRUE(shared.startsWith(QDir::tempPath() + QStringLiteral("/kalimor-%1-").arg(::getuid())))
        << shared.toStdString();
}

// A socket file that no one listens on, as a run that was killed leaves it.
bool leaveStaleSocket(const QString& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), native.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

struct InstanceCase {
    const char* name;
    bool staleSocket;
};

class HostSingleInstance : public ::testing::TestWithParam<InstanceCase> {};

TEST_P(HostSingleInstance, ASecondStartBringsTheFirstWindowForwardAndEnds)
{
    Home home;
    home.linkContent();
    const QString socket = singleInstancePath(home.dataFolder(), home.runtime());
    if (GetParam().staleSocket) {
        ASSERT_TRUE(leaveStaleSocket(socket));
    }

    Process first(self(), {QStringLiteral("--host"), QStringLiteral("await-front")}, home);
    ASSERT_TRUE(first.waitLine(QStringLiteral("ready"), kStartMs)) << first.errors().toStdString();
    EXPECT_TRUE(QFileInfo::exists(socket));

    // The program itself, started again.
    QElapsedTimer clock;
    clock.start();
    Process second(QStringLiteral(KALIMOR_HOST_BINARY), {}, home);
    EXPECT_EQ(second.waitExit(kExitMs), 0) << second.errors().toStdString();
    // It ends before it would have built a window: far quicker than a start.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_TRUE(first.waitLine(QStringLiteral("front"), kExitMs)) << first.errors().toStdString();

    // The render tool runs beside it.
    const QString picture = home.path() + QStringLiteral("/render.png");
    Process render(QStringLiteral(KALIMOR_RENDER_BINARY), {picture, QStringLiteral("400x300"), QStringLiteral("50")},
                   home);
    EXPECT_EQ(render.waitExit(kStartMs), 0) << render.errors().toStdString();
    EXPECT_TRUE(QFileInfo(picture).size() > 0);

    // A normal end takes the socket away with it.
    first.signal(SIGTERM);
    EXPECT_EQ(first.waitExit(kExitMs), 0) << first.errors().toStdString();
    EXPECT_FALSE(QFileInfo::exists(socket));
}

INSTANTIATE_TEST_SUITE_P(Sockets, HostSingleInstance,
                         ::testing::Values(InstanceCase{"NoneBefore", false}, InstanceCase{"StaleSocket", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalimor

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--host") == 0)
        return kalimor::hostChild(argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
