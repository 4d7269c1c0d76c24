// The preference file over real files: a damaged file is copied aside as it
// was (0600, never over an earlier copy) and replaced by the lines that read
// well, so a damaged workspace line costs neither the sign-in nor the other
// keys; a whole file is left alone. A write that fails is retried from the
// event loop, keeps every value readable and in memory, and is told to the
// listener once per run with its cause.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/platform/qt_services.h"

namespace kalimor {
namespace {

const QString kAccountKey = QStringLiteral("account.v1");
const QString kWorkspaceKey = QStringLiteral("workspace.v1");
const QString kAccount = QStringLiteral(
    R"({"onboardingDone":true,"signedIn":true,"name":"Jörg Öztürk","email":"j@beispiel.de","prefLang":"de"})");
const QString kWorkspace = QStringLiteral(
    R"({"theme":"light","tabs":[{"id":"q1","kind":"quran","title":"Sure 1 ٱلْفَاتِحَة; a=b, [c]","surah":1}]})");

// Longest wait for the retries to run out, with room for a busy machine.
int retriesMs()
{
    int total = 0;
    for (const int delay : SettingsPreferenceStore::kRetryDelaysMs)
        total += delay;
    return total + 2000;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// What the file on disk holds, read by a QSettings of its own: one on the
// same path would share the store's values in memory.
QVariant onDisk(const QString& path, const QString& key)
{
    static int reads = 0;
    const QString copy = path + QStringLiteral(".read-%1").arg(++reads);
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return {};
    const QVariant value = QSettings(copy, QSettings::IniFormat).value(key);
    QFile::remove(copy);
    return value;
}

QSettings::Status diskStatus(const QString& path)
{
    const QString copy = path + QStringLiteral(".status");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return QSettings::AccessError;
    const QSettings::Status status = QSettings(copy, QSettings::IniFormat).status();
    QFile::remove(copy);
    return status;
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class PreferenceFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path() const { return dir_.filePath(QStringLiteral("preferences.ini")); }

    // The file as the store writes it: the account, the workspace and a number.
    QByteArray writtenFile()
    {
        {
            SettingsPreferenceStore store(path());
            store.setString(kAccountKey, kAccount);
            store.setString(kWorkspaceKey, kWorkspace);
            store.setInt(QStringLiteral("zoom"), 3);
        }
        return readAll(path());
    }

    QStringList copies() const
    {
        return QDir(dir_.path()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir_;
};

// The line of `file` that holds `key`.
QByteArray lineOf(const QByteArray& file, const QString& key)
{
    for (const QByteArray& line : file.split('\n')) {
        if (line.startsWith(key.toLatin1() + '='))
            return line;
    }
    return {};
}

struct DamageCase {
    const char* name;
    std::function<QByteArray(const QByteArray&)> damage;
    bool workspaceKept;
};

TEST_F(PreferenceFileTest, DamagedFileIsCopiedAsideAndItsReadableLinesKept)
{
    const QByteArray whole = writtenFile();
    const QByteArray workspaceLine = lineOf(whole, kWorkspaceKey);
    ASSERT_FALSE(workspaceLine.isEmpty());
    ASSERT_FALSE(lineOf(whole, kAccountKey).isEmpty());

    const QList<DamageCase> cases = {
        {"a garbage line in the middle", [](const QByteArray& f) {
             QByteArray out = f;
             return out.insert(out.indexOf('\n', out.indexOf("account.v1")) + 1, QByteArray("\xff\xfe\x01 garbage\n"));
         }, true},
        {"garbage bytes with a line break inside the workspace line", [&](const QByteArray& f) {
             QByteArray broken = workspaceLine;
             broken.insert(30, QByteArray("\x00\xff\n\x13junk=", 9));
             return QByteArray(f).replace(workspaceLine, broken);
         }, false},
        {"cut inside the workspace line", [&](const QByteArray& f) {
             const qsizetype at = f.indexOf(workspaceLine) + workspaceLine.size() / 2;
             return f.left(at);
         }, false},
        {"cut after the last line's text, before its break", [](const QByteArray& f) { return f.chopped(1); }, true},
        {"invalid UTF-8 in the account's name", [](const QByteArray& f) {
             return QByteArray(f).replace("J\xc3\xb6rg", "J\xc3(rg");
         }, true},
        {"a section header without its bracket", [](const QByteArray& f) { return QByteArray("[General\n") + f; }, true},
        {"NUL bytes before the first line", [](const QByteArray& f) { return QByteArray(8, '\0') + f; }, true},
    };

    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& old : copies())
            QFile::remove(dir_.filePath(old));
        const QByteArray damaged = c.damage(whole);
        writeAll(path(), damaged);

        SettingsPreferenceStore store(path());
        const QStringList made = copies();
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(store.damagedCopyPath(), dir_.filePath(made.front()));
        EXPECT_EQ(readAll(store.damagedCopyPath()), damaged);
        EXPECT_EQ(modeOf(store.damagedCopyPath()), 0600);

        // The account line reads whatever else broke; invalid UTF-8 costs one letter, not the sign-in.
        const std::optional<QString> account = store.getString(kAccountKey);
        ASSERT_TRUE(account);
        EXPECT_TRUE(account->contains(QStringLiteral("\"signedIn\":true")));
        EXPECT_EQ(store.getString(kWorkspaceKey).has_value(), c.workspaceKept);
        if (c.workspaceKept) {
            EXPECT_EQ(store.getString(kWorkspaceKey), kWorkspace);
        }

        // The mended file is clean: QSettings reads it without complaint and
        // the next start neither copies nor rewrites it.
        const QByteArray mended = readAll(path());
        EXPECT_NE(mended, damaged);
        EXPECT_EQ(diskStatus(path()), QSettings::NoError);
        SettingsPreferenceStore next(path());
        EXPECT_TRUE(next.damagedCopyPath().isEmpty());
        EXPECT_EQ(copies().size(), 1);
        EXPECT_EQ(readAll(path()), mended);
    }
}

TEST_F(PreferenceFileTest, WholeFileIsLeftAsItIs)
{
    const QByteArray whole = writtenFile();
    SettingsPreferenceStore store(path());
    EXPECT_TRUE(store.damagedCopyPath().isEmpty());
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_EQ(readAll(path()), whole);
    EXPECT_EQ(store.getString(kWorkspaceKey), kWorkspace);
    EXPECT_EQ(store.getInt(QStringLiteral("zoom")), 3);
}

TEST_F(PreferenceFileTest, EachDamagedStartKeepsItsOwnCopy)
{
    const QByteArray whole = writtenFile();
    const QByteArray first = whole + "first damage\n";
    const QByteArray second = whole + "second damage\n";
    writeAll(path(), first);
    { SettingsPreferenceStore store(path()); }
    writeAll(path(), second);
    { SettingsPreferenceStore store(path()); }

    const QStringList made = copies();
    ASSERT_EQ(made.size(), 2);
    QList<QByteArray> kept;
    for (const QString& name : made)
        kept.append(readAll(dir_.filePath(name)));
    EXPECT_TRUE(kept.contains(first));
    EXPECT_TRUE(kept.contains(second));
}

TEST_F(PreferenceFileTest, RecordNotedDamagedCopiesTheFileOnce)
{
    // The file reads well; its reader found the record inside unusable.
    writtenFile();
    SettingsPreferenceStore store(path());
    store.setString(kWorkspaceKey, QStringLiteral("{\"theme\":"));
    const QByteArray before = readAll(path());

    store.noteDamaged(kWorkspaceKey);
    store.noteDamaged(kWorkspaceKey);
    ASSERT_EQ(copies().size(), 1);
    EXPECT_EQ(readAll(store.damagedCopyPath()), before);

    EXPECT_FALSE(store.takeDamaged(kAccountKey));
    EXPECT_TRUE(store.takeDamaged(kWorkspaceKey));
    EXPECT_FALSE(store.takeDamaged(kWorkspaceKey));
}

// --- failing writes ----------------------------------------------------

// Lets no file of this process grow past `bytes` while it lives, the signal
// ignored so that the write fails with EFBIG instead of ending the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { lift(); }
    void lift()
    {
        if (lifted_)
            return;
        lifted_ = true;
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit saved_{};
    void (*signal_)(int) = nullptr;
    bool lifted_ = false;
};

struct Told {
    QList<int> errors;
    std::function<bool(int)> listener()
    {
        return [this](int error) {
            errors.append(error);
            return true;
        };
    }
};

TEST_F(PreferenceFileTest, FailingWriteIsToldOnceWithItsCause)
{
    struct FailureCase {
        const char* name;
        bool needsNonRoot;
        int expectedErrno;
        // Makes writes fail; the returned function undoes it.
        std::function<std::function<void()>(const QString& file)> breakWrites;
    };
    const QList<FailureCase> cases = {
        {"read-only file", true, EACCES, [](const QString& file) {
             QFile::setPermissions(file, QFileDevice::ReadOwner);
             return std::function<void()>([file] { QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
         }},
        {"read-only folder", true, EACCES, [](const QString& file) {
             const QString folder = QFileInfo(file).absolutePath();
             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             return std::function<void()>([folder] {
                 QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
             });
         }},
        {"file size limit", false, EFBIG, [](const QString&) {
             auto limit = std::make_shared<FileSizeLimit>(64);
             return std::function<void()>([limit] { limit->lift(); });
         }},
    };

    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && geteuid() == 0)
            continue; // permissions do not stop root; the size limit stands for them
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("config"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/preferences.ini");

        SettingsPreferenceStore store(file);
        Told told;
        store.setWriteFailureListener(told.listener());
        store.setString(kAccountKey, kAccount);
        const std::function<void()> mend = c.breakWrites(file);

        store.setString(kWorkspaceKey, kWorkspace);
        // Nothing is told at once: the retries come first.
        EXPECT_TRUE(told.errors.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !told.errors.isEmpty(); }, retriesMs()));
        EXPECT_EQ(told.errors, QList<int>{c.expectedErrno});

        // A second failing write is retried as well, and not told again.
        store.setInt(QStringLiteral("zoom"), 4);
        QTest::qWait(retriesMs());
        EXPECT_EQ(told.errors.size(), 1);
        EXPECT_EQ(store.getString(kWorkspaceKey), kWorkspace);
        EXPECT_EQ(store.getInt(QStringLiteral("zoom")), 4);

        // Once writes work again, the next one carries everything kept.
        mend();
        store.setString(QStringLiteral("later"), QStringLiteral("x"));
        EXPECT_EQ(onDisk(file, kAccountKey).toString(), kAccount);
        EXPECT_EQ(onDisk(file, kWorkspaceKey).toString(), kWorkspace);
        EXPECT_EQ(onDisk(file, QStringLiteral("zoom")).toInt(), 4);
        EXPECT_EQ(onDisk(file, QStringLiteral("later")).toString(), QStringLiteral("x"));
    }
}

TEST_F(PreferenceFileTest, RetryWritesOnceTheCauseIsGone)
{
    SettingsPreferenceStore store(path());
    Told told;
    store.setWriteFailureListener(told.listener());
    store.setString(kAccountKey, kAccount);
    {
        FileSizeLimit limit(64);
        store.setString(kWorkspaceKey, kWorkspace);
    }
    // No new write: the retry alone puts the record on disk, and nobody is told.
    ASSERT_TRUE(QTest::qWaitFor([&] { return onDisk(path(), kWorkspaceKey).toString() == kWorkspace; }, retriesMs()));
    QTest::qWait(SettingsPreferenceStore::kRetryDelaysMs.back());
    EXPECT_TRUE(told.errors.isEmpty());
    EXPECT_EQ(onDisk(path(), kAccountKey).toString(), kAccount);
}

TEST_F(PreferenceFileTest, FailureNobodyCouldTellWaitsForTheNextListener)
{
    // The folder's place is taken by a file: no write can succeed, root or not.
    const QString blocker = dir_.filePath(QStringLiteral("config"));
    writeAll(blocker, "not a folder\n");
    SettingsPreferenceStore store(blocker + QStringLiteral("/preferences.ini"));

    int refused = 0;
    store.setWriteFailureListener([&](int) {
        ++refused;
        return false; // the shell that listened is gone
    });
    store.setString(kAccountKey, kAccount);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused == 1; }, retriesMs()));

    Told told;
    store.setWriteFailureListener(told.listener());
    EXPECT_EQ(told.errors, QList<int>{ENOTDIR});
    store.setWriteFailureListener(told.listener());
    store.setString(kWorkspaceKey, kWorkspace);
    QTest::qWait(retriesMs());
    EXPECT_EQ(told.errors.size(), 1);
    EXPECT_EQ(store.getString(kAccountKey), kAccount);
}

} // namespace
} // namespace kalimor
