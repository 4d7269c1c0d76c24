// The user database over real files: damage found at start, the copy kept
// aside, the fresh database that carries what can still be read, the journal
// settings, and notes that survive a process killed while it writes.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <vector>

#include "app/data/db.h"
#include "app/data/kalimor_db.h"
#include "app/data/user_db_recovery.h"
#include "tests/fixtures/user_db_damage.h"

using namespace kalimor;
using namespace kalimor::test;

namespace {

class UserDbRecovery : public ::testing::Test {
public:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }

    QString path() const { return temp.filePath(QStringLiteral("user.db")); }
    QStringList copiesInFolder() const
    {
        return QDir(temp.path()).entryList({QStringLiteral("*beschaedigt*")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir temp;
};

const QDateTime kDamageTime(QDate(2026, 12, 17), QTime(17, 5, 12));

std::set<qint64> noteIds(Database& db)
{
    std::set<qint64> ids;
    db.prepare(QStringLiteral("SELECT id FROM notes")).forEach([&](const Row& row) { ids.insert(row.int64("id")); });
    return ids;
}

QString pragmaText(Database& db, const QString& pragma)
{
    Statement st = db.prepare(QStringLiteral("PRAGMA ") + pragma);
    return st.step() ? st.row().textAt(0) : QString();
}

qint64 pragmaNumber(Database& db, const QString& pragma)
{
    Statement st = db.prepare(QStringLiteral("PRAGMA ") + pragma);
    return st.step() ? st.row().int64At(0) : -1;
}

} // namespace

TEST_F(UserDbRecovery, ASoundOrMissingFileHasNoDamage)
{
    EXPECT_EQ(findUserDbDamage(path()), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(path())) << "the check creates no file";

    fillUserDb(path(), 300);
    EXPECT_EQ(findUserDbDamage(path()), std::nullopt);
    EXPECT_TRUE(copiesInFolder().isEmpty());
}

TEST_F(UserDbRecovery, ADamagedNotesPageIsFoundCopiedAndSalvaged)
{
    const UserDbRows written = fillUserDb(path(), 600);
    const int lostWithThePage = damageMiddleNotesPage(path());
    ASSERT_GT(lostWithThePage, 0);
    const QByteArray damaged = fileBytes(path());

    const std::optional<QString> finding = findUserDbDamage(path());
    ASSERT_TRUE(finding.has_value());
    EXPECT_FALSE(finding->isEmpty());
    EXPECT_EQ(fileBytes(path()), damaged) << "the check changes nothing";
    // A journal beside the damaged file (one SQLite could not play back)
    // goes with the copy, and must not be played into the fresh file.
    {
        QFile journal(path() + QStringLiteral("-journal"));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write(QByteArray(512, 'J'));
    }

    const QString copy = keepDamagedCopy(path(), kDamageTime);
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("user-beschaedigt-20261217-170512.db"));
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(path()).absolutePath());
    EXPECT_EQ(fileBytes(copy), damaged);
    EXPECT_EQ(fileBytes(copy + QStringLiteral("-journal")), QByteArray(512, 'J'));
    for (const QString& file : {copy, copy + QStringLiteral("-journal")}) {
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << file.toStdString();
    }
    // Nothing is replaced by finding the damage or by copying it.
    EXPECT_EQ(fileBytes(path()), damaged);

    const SalvageCounts carried = replaceWithSalvage(path());
    EXPECT_EQ(carried.notes, written.notes - lostWithThePage);
    EXPECT_EQ(carried.highlights, written.highlights);
    EXPECT_EQ(carried.annotations, written.annotations);
    EXPECT_EQ(carried.bookmarks, written.bookmarks);
    EXPECT_EQ(carried.readingPositions, written.readingPositions);
    EXPECT_FALSE(QFileInfo::exists(path() + QStringLiteral("-journal")));
    EXPECT_FALSE(QFileInfo::exists(path() + QStringLiteral(".neu")));
    EXPECT_EQ(fileBytes(copy), damaged) << "the copy stays as it was";

    // The fresh file is sound, opens as the program opens it, and holds the
    // readable notes with their texts and ids.
    EXPECT_EQ(findUserDbDamage(path()), std::nullopt);
    Database fresh = KalimorDb::openUserDb(path());
    EXPECT_EQ(pragmaText(fresh, QStringLiteral("integrity_check")), QStringLiteral("ok"));
    int checked = 0;
    fresh.prepare(QStringLiteral("SELECT id, ayah, text FROM notes")).forEach([&](const Row& row) {
        EXPECT_EQ(row.int64("id"), row.integer("ayah"));
        EXPECT_TRUE(row.text("text").startsWith(QStringLiteral("Notiz %1 ").arg(row.integer("ayah"))));
        ++checked;
    });
    EXPECT_EQ(checked, carried.notes);
    Statement note = fresh.prepare(QStringLiteral("SELECT note FROM annotations WHERE doc_key = 'book:1:3'"));
    ASSERT_TRUE(note.step());
    EXPECT_EQ(note.row().optionalTextAt(0), QStringLiteral("Randnotiz 3"));
    // New notes go after the carried ones, not over an id of the old file.
    fresh.exec(QStringLiteral("INSERT INTO notes (surah, ayah, text) VALUES (1, 1, 'neu')"));
    EXPECT_EQ(fresh.lastInsertId(), written.notes + 1);
}

TEST_F(UserDbRecovery, EveryKindOfDamageIsFoundAndTheFreshFileIsSound)
{
    struct Case {
        const char* name;
        void (*damage)(const QString&);
        bool someNotesReadable;
    };
    const Case cases[] = {
        {"a page of notes overwritten", [](const QString& p) { damageMiddleNotesPage(p); }, true},
        {"header overwritten", overwriteHeader, false},
        {"cut short", cutShort, true},
        {"no database at all", [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(QByteArray(8192, 'z'));
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("user.db"));
        fillUserDb(file, 600);
        c.damage(file);
        const QByteArray damaged = fileBytes(file);

        EXPECT_TRUE(findUserDbDamage(file).has_value());
        const QString copy = keepDamagedCopy(file, kDamageTime);
        EXPECT_EQ(fileBytes(copy), damaged);

        const SalvageCounts carried = replaceWithSalvage(file);
        if (c.someNotesReadable) {
            EXPECT_GT(carried.notes, 0);
            EXPECT_LT(carried.notes, 600);
        } else {
            EXPECT_EQ(carried.notes, 0);
        }
        EXPECT_EQ(findUserDbDamage(file), std::nullopt);
        Database fresh = KalimorDb::openUserDb(file);
        EXPECT_EQ(noteIds(fresh).size(), size_t(carried.notes));
        EXPECT_EQ(fileBytes(copy), damaged);
    }
}

TEST_F(UserDbRecovery, ALaterCopyNeverOverwritesAnEarlierOne)
{
    fillUserDb(path(), 50);
    overwriteHeader(path());
    const QByteArray first = fileBytes(path());
    const QString firstCopy = keepDamagedCopy(path(), kDamageTime);

    // The same second again, with other bytes: a name of its own.
    QFile(path()).remove();
    fillUserDb(path(), 80);
    cutShort(path());
    const QByteArray second = fileBytes(path());
    ASSERT_NE(first, second);
    const QString secondCopy = keepDamagedCopy(path(), kDamageTime);
    EXPECT_EQ(QFileInfo(secondCopy).fileName(), QStringLiteral("user-beschaedigt-20261217-170512-2.db"));
    EXPECT_EQ(fileBytes(firstCopy), first);
    EXPECT_EQ(fileBytes(secondCopy), second);

    // A name whose journal alone is left over is taken as well: the journal
    // would otherwise be read as the new copy's.
    QFile stray(QDir(temp.path()).filePath(QStringLiteral("user-beschaedigt-20261217-170512-3.db-journal")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    const QString thirdCopy = keepDamagedCopy(path(), kDamageTime);
    EXPECT_EQ(QFileInfo(thirdCopy).fileName(), QStringLiteral("user-beschaedigt-20261217-170512-4.db"));
    EXPECT_EQ(copiesInFolder().size(), 4);
}

TEST_F(UserDbRecovery, AFreshFileThatCannotBeMadeLeavesTheDamagedOneInPlace)
{
    fillUserDb(path(), 100);
    damageMiddleNotesPage(path());
    const QByteArray damaged = fileBytes(path());
    // A folder with something in it where the fresh file would be built.
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("user.db.neu/inhalt")));
    EXPECT_THROW(replaceWithSalvage(path()), std::runtime_error);
    EXPECT_EQ(fileBytes(path()), damaged);
    EXPECT_TRUE(findUserDbDamage(path()).has_value());
}

TEST_F(UserDbRecovery, TheOpeningKeepsEveryCommitThroughACrashAndAPowerCut)
{
    struct Case {
        const char* name;
        const char* before; // what another program may have left set
    };
    const Case cases[] = {
        {"a new file", nullptr},
        {"a file left in WAL mode", "PRAGMA journal_mode = WAL"},
        {"a file left with a journal kept", "PRAGMA journal_mode = PERSIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("user.db"));
        if (c.before) {
            Database other = Database::open(file, Database::Mode::readWriteCreate);
            other.exec(QString::fromLatin1(c.before));
        }
        Database user = KalimorDb::openUserDb(file);
        EXPECT_EQ(pragmaText(user, QStringLiteral("journal_mode")), QStringLiteral("delete"));
        EXPECT_EQ(pragmaNumber(user, QStringLiteral("synchronous")), 2) << "FULL";
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
    }
}

// The writer is killed ten times, each time two notes later than before,
// while it keeps writing, so that the kill lands at other points of a
// commit: every note it reported as saved is there afterwards and the file
// is whole.
TEST(KilledWriter, EveryReportedNoteSurvivesTenKills)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("user.db"));
    std::set<qint64> reported;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        writer.start(QString::fromLocal8Bit(KALIMOR_USER_DB_WRITER), {file});
        ASSERT_TRUE(writer.waitForStarted(5000));
        const int killAfter = 1 + round * 2;
        QByteArray out;
        while (out.count('\n') < killAfter) {
            ASSERT_TRUE(writer.waitForReadyRead(5000)) << writer.readAllStandardError().toStdString();
            out += writer.readAllStandardOutput();
        }
        writer.kill(); // SIGKILL
        ASSERT_TRUE(writer.waitForFinished(5000));
        EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
        // What was printed before the kill was committed before it.
        out += writer.readAllStandardOutput();
        const qsizetype complete = out.lastIndexOf('\n');
        for (const QByteArray& line : out.left(complete).split('\n'))
            reported.insert(line.toLongLong());
    }
    ASSERT_GE(reported.size(), size_t(100));

    EXPECT_EQ(findUserDbDamage(file), std::nullopt);
    Database user = Database::open(file, Database::Mode::readWriteCreate);
    EXPECT_EQ(pragmaText(user, QStringLiteral("integrity_check")), QStringLiteral("ok"));
    const std::set<qint64> stored = noteIds(user);
    std::vector<qint64> missing;
    std::set_difference(reported.begin(), reported.end(), stored.begin(), stored.end(), std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << missing.size() << " reported notes are gone, the first " << missing.front();
}
