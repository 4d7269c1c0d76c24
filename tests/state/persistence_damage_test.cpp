// A saved workspace and a signed-in account in a real preference file, then
// damaged: the account is read on its own and stays signed in whatever
// happened to the workspace; a workspace that reads well is restored, and one
// that does not gives the default workspace with one notice naming the copy
// of the damaged file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include "app/features/account/startup/start_up.h"
#include "app/l10n/strings.h"
#include "app/platform/qt_services.h"
#include "app/state/account/account.h"
#include "app/state/persistence.h"

namespace kalimor {
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

WorkspaceRecord savedRecord()
{
    WorkspaceRecord record;
    record.theme = AppTheme::light;
    record.activeId = QStringLiteral("q2");
    WorkspaceTab home;
    home.id = QStringLiteral("home");
    home.title = QStringLiteral("Bibliothek");
    WorkspaceTab quran;
    quran.id = QStringLiteral("q2");
    quran.kind = TabKind::quran;
    quran.title = QStringLiteral("Die Kuh");
    quran.surah = 2;
    record.tabs = {home, quran};
    return record;
}

struct DamageCase {
    const char* name;
    // Damages the file at `path` (its store closed) or writes through `store`.
    std::function<void(const QString& path)> damage;
    bool workspaceRestored;
};

TEST(PersistenceDamage, AccountSurvivesAndADamagedWorkspaceIsResetWithANotice)
{
    const auto editLine = [](const QString& path, const char* key, const std::function<QByteArray(QByteArray)>& edit) {
        QList<QByteArray> lines = readAll(path).split('\n');
        for (QByteArray& line : lines) {
            if (line.startsWith(key))
                line = edit(line);
        }
        writeAll(path, lines.join('\n'));
    };
    const auto storeRecord = [](const QString& text) {
        return [text](const QString& path) { SettingsPreferenceStore(path).setString(Persistence::kKey, text); };
    };
    const QList<DamageCase> cases = {
        {"whole", [](const QString&) {}, true},
        {"garbage bytes on a line of their own", [&](const QString& path) {
             editLine(path, "account.v1", [](QByteArray line) { return line + "\n\x01\xfe\xff\x00 garbage"; });
         }, true},
        {"the workspace line cut short", [&](const QString& path) {
             editLine(path, "workspace.v1", [](QByteArray line) { return line.left(line.size() / 2); });
             writeAll(path, readAll(path).chopped(1)); // and the file ends there
         }, false},
        {"garbage bytes inside the workspace line", [&](const QString& path) {
             editLine(path, "workspace.v1", [](QByteArray line) { return line.insert(25, QByteArray("\x00\x1b", 2)); });
         }, false},
        {"a workspace record that is not JSON", storeRecord(QStringLiteral(R"({"theme":"light","tabs":[{"id")")), false},
        {"a workspace record that is not an object", storeRecord(QStringLiteral(R"([{"theme":"light"}])")), false},
    };

    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("preferences.ini"));
        {
            SettingsPreferenceStore store(path);
            store.setString(AccountState::kPreferenceKey,
                            AccountState::firstStart().copyWith(true, true, QStringLiteral("Jörg"),
                                                                QStringLiteral("j@beispiel.de")).toJsonText());
            Persistence(store).save(savedRecord());
        }
        c.damage(path);
        const QByteArray damaged = readAll(path);

        SettingsPreferenceStore store(path);
        const Persistence persistence(store);
        const ProviderStart start = startValuesFrom(persistence, persistence.load());

        const AccountNotifier account(store, nullptr);
        EXPECT_TRUE(account.signedIn());
        EXPECT_TRUE(account.onboardingDone());
        EXPECT_EQ(account.email(), QStringLiteral("j@beispiel.de"));

        const std::optional<QString> notice = takeWorkspaceResetNotice(store);
        if (c.workspaceRestored) {
            ASSERT_TRUE(start.workspace.tabs.initialTabs);
            EXPECT_EQ(start.workspace.tabs.initialTabs->size(), 2);
            EXPECT_EQ(start.workspace.tabs.initialActiveId, QStringLiteral("q2"));
            EXPECT_EQ(start.theme, AppTheme::light);
            EXPECT_FALSE(notice);
            continue;
        }
        EXPECT_FALSE(start.workspace.tabs.initialTabs);
        EXPECT_EQ(start.theme, AppTheme::dark);
        // The copy holds the file as it was found, before anything replaced it.
        const QString copy = store.damagedCopyPath();
        ASSERT_FALSE(copy.isEmpty());
        EXPECT_EQ(QFileInfo(copy).absolutePath(), dir.path());
        EXPECT_EQ(readAll(copy), damaged);
        EXPECT_EQ(notice, S::workspaceResetCopy().arg(copy));
        EXPECT_TRUE(notice->contains(QStringLiteral("beschädigt")));
        // Once per run: a rebuilt shell says nothing again.
        EXPECT_FALSE(takeWorkspaceResetNotice(store));
    }
}

} // namespace
} // namespace kalimor
