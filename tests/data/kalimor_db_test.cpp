/*
 * Plays starts of the program in temporary folders and checks what KalimorDb::open returns and
 * what it leaves on disk. Content databases are copied from the assets and kept or replaced by
 * length and stamp, while user.db is created or brought up to date in place. To tell a kept copy
 * from a replaced one, the tests mark the copies between two starts and look for the mark
 * afterwards. The last tests go one level up, to the DataProviders cells that publish the opened
 * databases and the Repo. Results arrive through the event loop, so the tests have to let it run.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/data/content_stamp.h"
#include "app/data/data_providers.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "app/data/schema.h"
#include "tests/fixtures/fixture_builder.h"

using namespace kalimor;
using kalimor::test::FixtureDbs;

namespace {

// The order matters: freshCopies() pairs these names by index with the handles quran, library,
// tafsir and dict.
const QStringList kContentFiles{QStringLiteral("quran.db"), QStringLiteral("library.db"), QStringLiteral("tafsir.db"),
                                QStringLiteral("dict.db")};

// What one start delivered: a null db means that opening failed, and error then holds the reason.
struct OpenResult {
    std::shared_ptr<KalimorDb> db;
    QString error;
};

// A shipped assets folder and an application-support folder, as a start of
// the program sees them.
class StartUp : public ::testing::Test {
public:
    // Only the assets are built. The support folder is merely named, so a first start has to
    // create it.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        assetsDir = temp.filePath(QStringLiteral("assets"));
        supportDir = temp.filePath(QStringLiteral("support"));
        FixtureDbs::build(QDir(assetsDir).filePath(QStringLiteral("db")));
    }

    QString dbDir() const { return QDir(supportDir).filePath(QStringLiteral("db")); }
    // Also used for user.db, which lives beside the content copies but has no asset to be copied
    // from.
    QString copyOf(const QString& file) const { return QDir(dbDir()).filePath(file); }
    QString assetOf(const QString& file) const { return QDir(assetsDir).filePath(QStringLiteral("db/") + file); }

    // Turns the asynchronous opening into a plain call. The callback fills a local optional, and
    // qWaitFor() keeps the event loop running until that has happened or 20 seconds have passed.
    OpenResult open()
    {
        QObject context;
        std::optional<OpenResult> result;
        KalimorDb::open(supportDir, assetsDir, &context,
                        [&](std::shared_ptr<KalimorDb> db, QString error) { result = OpenResult{db, error}; });
        // The callback must not run inside open() itself: a caller may count on finishing its own
        // setup before the result comes.
        EXPECT_FALSE(result) << "the result came before the event loop ran";
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        // After a timeout the optional is still empty, so a failed result is made up here and the
        // caller's own check on db reports it.
        return result.value_or(OpenResult{nullptr, QStringLiteral("timed out")});
    }

    // Marks a copy so that a later copy from the asset shows: the header's
    // user version changes, the length and the stamp do not.
    void mark(const QString& file)
    {
        // The connection closes at the end of this function, so the mark is in the file and
        // nothing is held open when the next start looks at it.
        Database db = Database::open(copyOf(file), Database::Mode::readWriteCreate);
        db.exec(QStringLiteral("PRAGMA user_version = 42"));
    }
    void markAll()
    {
        for (const QString& f : kContentFiles)
            mark(f);
    }
    // Runs `sql` on a file with a connection of its own (fixture SQL, no input).
    static void change(const QString& path, const QString& sql)
    {
        Database db = Database::open(path, Database::Mode::readWriteCreate);
        db.exec(sql);
    }
    static qint64 sizeOf(const QString& path) { return QFileInfo(path).size(); }
    // Returns -1 when there is no row, which is neither the 0 of an unmarked file nor the 42 of a
    // marked one.
    static int userVersion(Database& db)
    {
        Statement st = db.prepare(QStringLiteral("PRAGMA user_version"));
        return st.step() ? int(st.row().int64At(0)) : -1;
    }
    // Files of the database folder whose content equals their asset.
    std::set<QString> freshCopies(KalimorDb& db)
    {
        // The built assets have user version 0, so a 0 means that the file came from its asset
        // after the marking. If a start replaced only the third copy, the versions read 42, 42, 0,
        // 42 and the set holds just "tafsir.db".
        std::set<QString> out;
        Database* handles[] = {&db.quran, &db.library, &db.tafsir, &db.dict};
        for (int i = 0; i < 4; ++i)
            if (userVersion(*handles[i]) == 0)
                out.insert(kContentFiles[i]);
        return out;
    }
    void copyAllAssets()
    {
        QDir().mkpath(dbDir());
        for (const QString& f : kContentFiles) {
            // QFile::copy() refuses to overwrite an existing file, so an older copy has to go
            // first.
            QFile::remove(copyOf(f));
            // A failed ASSERT leaves only this helper; the calling test is marked as failed but
            // runs on.
            ASSERT_TRUE(QFile::copy(assetOf(f), copyOf(f)));
        }
    }
    // Expects a query with an integer in its first column. The -1 for a missing row cannot be
    // taken for a real count.
    static qint64 count(Database& db, const QString& sql)
    {
        Statement st = db.prepare(sql);
        return st.step() ? st.row().int64At(0) : -1;
    }

    // Public like the rest of the fixture, because the case lambdas reach members through a
    // StartUp&, which protected access would refuse even inside a TEST_F body. The temporary
    // folder is deleted together with the fixture.
    QTemporaryDir temp;
    QString assetsDir;
    QString supportDir;
};

// Built from kContentFiles and therefore defined after it: globals of one source file are
// initialised from top to bottom.
const std::set<QString> kAll{kContentFiles.begin(), kContentFiles.end()};

// Collects the warnings logged while it lives.
class LoggedWarnings {
public:
    // The list is shared by all instances, so it is emptied here; otherwise warnings of an earlier
    // collector could satisfy a later check. Two collectors alive at once would for the same
    // reason share and clear one list.
    LoggedWarnings() : previous_(qInstallMessageHandler(&LoggedWarnings::handle)) { lines().clear(); }
    // Puts back the handler that was active before, so messages of later tests go where they went.
    ~LoggedWarnings() { qInstallMessageHandler(previous_); }
    bool contains(const QString& text) const
    {
        return std::any_of(lines().begin(), lines().end(), [&](const QString& line) { return line.contains(text); });
    }
    // Qt takes a plain function pointer as handler, with no object attached, so the lines are kept
    // in a static that handle() can reach.
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    // While a collector lives, messages of other kinds are dropped: they are neither stored nor
    // passed on to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            lines().append(message);
    }
    QtMessageHandler previous_;
};

} // namespace

// A copy is kept when it has its asset's length and stamp, and only then
// (an asset without a stamp is judged by its length alone).
TEST_F(StartUp, CopyRule)
{
    // Every case but the first starts from copies of the assets, marked.
    const auto installed = [](StartUp& t) {
        // Copy first, then mark: copying afterwards would replace the marked files. From here on,
        // a copy without the mark was made by the start under test.
        t.copyAllAssets();
        t.markAll();
    };
    const QString otherStamp(64, QLatin1Char('0'));
    struct Case {
        const char* name;
        // Runs after both folders have been reset and before the start, and sets up what that
        // start finds.
        std::function<void(StartUp&)> before;
        std::set<QString> fresh; // copies equal to their asset afterwards
    };
    const Case cases[] = {
        {"first start", [](StartUp&) {}, kAll},
        {"copies of the shipped build are kept", installed, {}},
        {"a copy of another build with the same length is replaced",
         [&](StartUp& t) {
             installed(t);
             // Only the stamp's text is changed, so the file keeps its length and the stamp alone
             // can give the copy away.
             change(t.copyOf(QStringLiteral("tafsir.db")),
                    QStringLiteral("UPDATE content_stamp SET stamp = '%1'").arg(otherStamp));
         },
         {QStringLiteral("tafsir.db")}},
        {"a copy from before the stamps is replaced",
         [&](StartUp& t) {
             installed(t);
             // Dropping the table frees pages inside the file without shortening it, so the length
             // still matches. A stamp that cannot be read has to count as a different one.
             change(t.copyOf(QStringLiteral("dict.db")), QStringLiteral("DROP TABLE content_stamp"));
         },
         {QStringLiteral("dict.db")}},
        {"a damaged copy of the same length is replaced",
         [&](StartUp& t) {
             installed(t);
             QFile file(t.copyOf(QStringLiteral("quran.db")));
             // WriteOnly empties the file, then as many bytes as the asset has are written. The
             // length agrees but the content is no database, so the failed attempt to read a stamp
             // must lead to a new copy and not to a failed start.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(int(sizeOf(t.assetOf(QStringLiteral("quran.db")))), 'x'));
         },
         {QStringLiteral("quran.db")}},
        {"a truncated copy: only that one is copied",
         [&](StartUp& t) {
             installed(t);
             QFile file(t.copyOf(QStringLiteral("library.db")));
             // Half the length is enough to reject this copy; the other three keep their marks.
             ASSERT_TRUE(file.resize(file.size() / 2));
         },
         {QStringLiteral("library.db")}},
        {"a missing copy among kept ones",
         [&](StartUp& t) {
             installed(t);
             QFile::remove(t.copyOf(QStringLiteral("dict.db")));
         },
         {QStringLiteral("dict.db")}},
        {"an asset without a stamp keeps a copy of its length",
         [&](StartUp& t) {
             installed(t);
             // The asset is changed here, not the copy. With no stamp to compare against, the
             // equal length decides, so nothing is copied and the expected set is empty.
             change(t.assetOf(QStringLiteral("tafsir.db")), QStringLiteral("DROP TABLE content_stamp"));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases alter copies and in one instance an asset, so both folders are reset each time.
        // Otherwise a case would start from what the one before it left.
        QDir(supportDir).removeRecursively();
        FixtureDbs::build(QDir(assetsDir).filePath(QStringLiteral("db")));
        c.before(*this);
        // Only the missing and the truncated copy differ in length: the
        // other cases are decided by the stamp.
        for (const QString& f : kContentFiles) {
            // A check on the setup itself: a case that changed the length by accident would pass
            // for the wrong reason. Missing copies are skipped, and library.db is left out because
            // one case truncates it.
            if (QFileInfo::exists(copyOf(f)) && f != QLatin1String("library.db")) {
                ASSERT_EQ(sizeOf(copyOf(f)), sizeOf(assetOf(f))) << f.toStdString();
            }
        }

        const OpenResult result = open();
        ASSERT_TRUE(result.db) << result.error.toStdString();
        EXPECT_EQ(freshCopies(*result.db), c.fresh);
        // Kept or replaced, each copy ends up as long as its asset. The folder then holds five
        // files: the four content copies and user.db.
        for (const QString& f : kContentFiles)
            EXPECT_EQ(sizeOf(copyOf(f)), sizeOf(assetOf(f))) << f.toStdString();
        // No temporary file is left beside the copies.
        EXPECT_EQ(QDir(dbDir()).entryList(QDir::Files).size(), 5) << QDir(dbDir()).entryList(QDir::Files).join(' ').toStdString();
    }
}

// Two builds of the same sources, one of them with one row changed: the
// compacted files keep their size, the stamps tell them apart.
TEST_F(StartUp, ARebuiltContentSetIsCopiedOnceAndAnUnchangedOneNever)
{
    const QString assetDbDir = QDir(assetsDir).filePath(QStringLiteral("db"));
    {
        // The inner scope drops the result and with it this handle on the databases, before the
        // copies are marked and the next start looks at them.
        const OpenResult first = open();
        ASSERT_TRUE(first.db) << first.error.toStdString();
        EXPECT_EQ(freshCopies(*first.db), kAll);
    }
    markAll();

    // Building the same content again must give the same lengths and stamps. If something that
    // varies from build to build entered the stamp, the marks would be lost here.
    FixtureDbs::build(assetDbDir);
    {
        const OpenResult unchanged = open();
        ASSERT_TRUE(unchanged.db) << unchanged.error.toStdString();
        EXPECT_EQ(freshCopies(*unchanged.db), std::set<QString>{}) << "an unchanged rebuild is not copied";
    }

    FixtureDbs::build(assetDbDir);
    {
        Database asset = Database::open(assetOf(QStringLiteral("quran.db")), Database::Mode::readWriteCreate);
        asset.exec(QStringLiteral("UPDATE surahs SET name_de = 'Die Öffnende' WHERE id = 1"));
        // The stamp does not follow the update by itself. Without this call the asset would still
        // carry the old stamp at the same length, and the start would keep the outdated copy.
        writeContentStamp(asset);
    }
    // The equal length is a precondition of the test: if it differed, the copy would be replaced
    // for that reason and the stamp would not be tested.
    ASSERT_EQ(sizeOf(assetOf(QStringLiteral("quran.db"))), sizeOf(copyOf(QStringLiteral("quran.db"))));
    {
        const OpenResult changed = open();
        ASSERT_TRUE(changed.db) << changed.error.toStdString();
        EXPECT_EQ(freshCopies(*changed.db), std::set<QString>{QStringLiteral("quran.db")});
        // Reads through the Repo to show that the changed row itself arrived, not just a file
        // without the mark.
        EXPECT_EQ(Repo(changed.db).surahs().front().nameDe, QStringLiteral("Die Öffnende"));
    }

    // The assets stay as they are this time. If the copied file did not match its asset's stamp,
    // this start would copy it again and remove the mark.
    markAll();
    const OpenResult again = open();
    ASSERT_TRUE(again.db) << again.error.toStdString();
    EXPECT_EQ(freshCopies(*again.db), std::set<QString>{}) << "the changed build is copied once";
    EXPECT_EQ(Repo(again.db).surahs().front().nameDe, QStringLiteral("Die Öffnende"));
}

TEST_F(StartUp, FirstStartCreatesTheUserDatabase)
{
    const OpenResult result = open();
    ASSERT_TRUE(result.db) << result.error.toStdString();
    // A reference into the opened databases, valid only while result keeps them alive.
    Database& user = result.db->user;
    for (const char* table : {"notes", "highlights", "text_marks", "reading_positions", "bookmarks", "annotations"})
        EXPECT_EQ(count(user, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                                  .arg(QLatin1String(table))),
                  1)
            << table;
    EXPECT_EQ(count(user, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('highlights') WHERE name = 'color'")), 1);
    // The content copies are read-only.
    EXPECT_THROW(result.db->quran.exec(QStringLiteral("DELETE FROM surahs")), DbError);
    // A second start runs the schema and the failing colour statement again.
    const OpenResult again = open();
    ASSERT_TRUE(again.db) << again.error.toStdString();
}

TEST_F(StartUp, OldUserDatabaseGetsTheColourColumn)
{
    QDir().mkpath(dbDir());
    {
        // The table is made by hand without a color column and already holds a row, so the column
        // has to be added to a table with data in it.
        Database old = Database::open(copyOf(QStringLiteral("user.db")), Database::Mode::readWriteCreate);
        old.exec(QStringLiteral("CREATE TABLE highlights (surah INTEGER, ayah INTEGER, PRIMARY KEY (surah, ayah));"
                                "INSERT INTO highlights VALUES (2, 255);"));
    }
    const OpenResult result = open();
    ASSERT_TRUE(result.db) << result.error.toStdString();
    // The old row survives, and its new column is left NULL: the colour is not filled in on disk.
    EXPECT_EQ(count(result.db->user, QStringLiteral("SELECT COUNT(*) FROM highlights WHERE color IS NULL")), 1);
    Repo repo(result.db);
    // The Repo supplies "emerald" when it reads a NULL colour, so old highlights show up without
    // being rewritten.
    EXPECT_EQ(repo.highlightColorsForSurah(2), (std::map<int, QString>{{255, QStringLiteral("emerald")}}));
}

TEST_F(StartUp, LegacyMarksAreMigratedOnce)
{
    QDir().mkpath(dbDir());
    {
        // A user.db of an older version: no record of migrations yet.
        Database old = Database::open(copyOf(QStringLiteral("user.db")), Database::Mode::readWriteCreate);
        // The current schema is run first and its migrations table then dropped, which leaves the
        // other tables in place but no trace of an earlier migration.
        old.exec(schemaSql(QStringLiteral("user")));
        old.exec(QStringLiteral("DROP TABLE migrations;"
                                "INSERT INTO text_marks (doc_key, snippet, created_at) VALUES ('section:1', 'eins', 100);"
                                "INSERT INTO text_marks (doc_key, snippet, created_at) VALUES ('section:1', 'zwei', 200);"
                                "INSERT INTO text_marks (doc_key, snippet, created_at) VALUES ('hadith:3:ar', 'drei', 300);"));
    }
    {
        const OpenResult result = open();
        ASSERT_TRUE(result.db) << result.error.toStdString();
        Statement st = result.db->user.prepare(
            QStringLiteral("SELECT doc_key, kind, color, snippet, note, created_at FROM annotations ORDER BY id"));
        // text() throws on NULL, so reading the rows this way also proves that the migrated fields
        // are filled. Only note may be empty and is read as optional.
        const auto rows = st.collect([](const Row& r) {
            return std::tuple(r.text("doc_key"), r.text("kind"), r.text("color"), r.text("snippet"),
                              r.optionalText("note"), r.int64("created_at"));
        });
        using R = std::tuple<QString, QString, QString, QString, std::optional<QString>, std::int64_t>;
        // The old table had no kind or colour in these rows, so the migration supplies "highlight"
        // and "gold". Two marks with the same key stay two rows, and the order and times are
        // carried over.
        const std::vector<R> expected{
            {QStringLiteral("section:1"), QStringLiteral("highlight"), QStringLiteral("gold"), QStringLiteral("eins"), std::nullopt, 100},
            {QStringLiteral("section:1"), QStringLiteral("highlight"), QStringLiteral("gold"), QStringLiteral("zwei"), std::nullopt, 200},
            {QStringLiteral("hadith:3:ar"), QStringLiteral("highlight"), QStringLiteral("gold"), QStringLiteral("drei"), std::nullopt, 300},
        };
        EXPECT_EQ(rows, expected);
        // The old rows are copied, not moved. The source stays full, so an empty source cannot be
        // what prevents a second migration.
        EXPECT_EQ(count(result.db->user, QStringLiteral("SELECT COUNT(*) FROM text_marks")), 3);
        // The user deletes every marking.
        result.db->user.exec(QStringLiteral("DELETE FROM annotations"));
    }
    const OpenResult next = open();
    ASSERT_TRUE(next.db) << next.error.toStdString();
    // Three old marks and no annotations is just how it looked before the first start. Only the
    // record of the finished migration keeps the deleted markings from coming back.
    EXPECT_EQ(count(next.db->user, QStringLiteral("SELECT COUNT(*) FROM annotations")), 0);
    EXPECT_EQ(count(next.db->user, QStringLiteral("SELECT COUNT(*) FROM text_marks")), 3);
}

TEST_F(StartUp, LegacyRowsWithoutKeyOrTextDoNotStopTheStart)
{
    QDir().mkpath(dbDir());
    {
        Database old = Database::open(copyOf(QStringLiteral("user.db")), Database::Mode::readWriteCreate);
        old.exec(schemaSql(QStringLiteral("user")));
        // Two rows lack the snippet or the key and come before the complete one, so a migration
        // that gave up at the first of them would not reach "gut".
        old.exec(QStringLiteral("DROP TABLE migrations;"
                                "INSERT INTO text_marks (doc_key, snippet, created_at) VALUES ('section:1', NULL, 1);"
                                "INSERT INTO text_marks (doc_key, snippet, created_at) VALUES (NULL, 'ohne', 2);"
                                "INSERT INTO text_marks (doc_key, snippet, created_at) VALUES ('section:1', 'gut', 3);"));
    }
    const OpenResult result = open();
    ASSERT_TRUE(result.db) << result.error.toStdString();
    // The two counts belong together: the complete row arrived, and nothing else did.
    EXPECT_EQ(count(result.db->user, QStringLiteral("SELECT COUNT(*) FROM annotations WHERE snippet = 'gut'")), 1);
    EXPECT_EQ(count(result.db->user, QStringLiteral("SELECT COUNT(*) FROM annotations")), 1);
}

TEST_F(StartUp, NothingIsMigratedWhenAnnotationsExist)
{
    QDir().mkpath(dbDir());
    {
        Database old = Database::open(copyOf(QStringLiteral("user.db")), Database::Mode::readWriteCreate);
        old.exec(schemaSql(QStringLiteral("user")));
        // There is no migration record here either, so the existing annotation alone must hold
        // back the old mark.
        old.exec(QStringLiteral(
            "DROP TABLE migrations;"
            "INSERT INTO annotations (doc_key, snippet, created_at) VALUES ('section:9', 'neu', 5);"
            "INSERT INTO text_marks (doc_key, snippet, created_at) VALUES ('section:1', 'alt', 1);"));
    }
    const OpenResult result = open();
    ASSERT_TRUE(result.db) << result.error.toStdString();
    EXPECT_EQ(count(result.db->user, QStringLiteral("SELECT COUNT(*) FROM annotations")), 1);
    EXPECT_EQ(count(result.db->user, QStringLiteral("SELECT COUNT(*) FROM annotations WHERE snippet = 'alt'")), 0);
}

TEST_F(StartUp, MissingAssetFailsWithItsReason)
{
    // The third of the four content files is removed, which lets the test see both what was
    // prepared before the failure and what was not reached.
    ASSERT_TRUE(QFile::remove(assetOf(QStringLiteral("tafsir.db"))));
    const OpenResult result = open();
    EXPECT_FALSE(result.db);
    EXPECT_TRUE(result.error.contains(QStringLiteral("tafsir.db"))) << result.error.toStdString();
    // The databases before it were prepared in order; none after it.
    EXPECT_TRUE(QFileInfo::exists(copyOf(QStringLiteral("library.db"))));
    // Preparation stops at the failing file, so neither the content database after it nor user.db
    // is touched.
    EXPECT_FALSE(QFileInfo::exists(copyOf(QStringLiteral("dict.db"))));
    EXPECT_FALSE(QFileInfo::exists(copyOf(QStringLiteral("user.db"))));
}

TEST_F(StartUp, AContentCopyThatCannotBeWrittenIsNamedInGerman)
{
    // A folder where the copy should go.
    ASSERT_TRUE(QDir().mkpath(copyOf(QStringLiteral("quran.db"))));
    const OpenResult result = open();
    EXPECT_FALSE(result.db);
    // The whole message is compared, including the full path, since this text is what the caller
    // gets to show.
    EXPECT_EQ(result.error,
              QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(copyOf(QStringLiteral("quran.db"))));
}

TEST_F(StartUp, UnwritableDatabaseFolderFails)
{
    // A file where the folder should be.
    QFile blocker(supportDir);
    // Opening for writing creates an empty file at the support path, and no db folder can be made
    // beneath a file.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const OpenResult result = open();
    EXPECT_FALSE(result.db);
    // Only some reason is required here, not a particular wording.
    EXPECT_FALSE(result.error.isEmpty());
}

TEST_F(StartUp, RepoCellsFollowTheDatabaseCell)
{
    DataProviders data(assetsDir, supportDir);

    // Creating the providers does not open the databases. Until then the two Repo cells differ in
    // how they say so: the first gives null, the second throws.
    EXPECT_EQ(data.repoProviderSafe.get(), nullptr);
    EXPECT_THROW(data.repoProvider.get(), RepoUnavailable);
    EXPECT_TRUE(data.dbProvider.get().isLoading());

    // A watcher of the database cell already finds the Repo when it runs.
    std::shared_ptr<Repo> seenByListener;
    // Registered before watchDb(), so it sees the change from loading to data. The Repo is fetched
    // inside the callback, which gives null if the Repo cell were filled only after the listeners
    // had run.
    Subscription sub = data.dbProvider.listen([&](const auto&, const auto& next) {
        if (next.hasData())
            seenByListener = data.repoProviderSafe.get();
    });
    data.watchDb();
    data.watchDb(); // opening runs once
    ASSERT_TRUE(QTest::qWaitFor([&] { return !data.dbProvider.get().isLoading(); }, 20000));
    ASSERT_TRUE(data.dbProvider.get().hasData()) << data.dbProvider.get().error.toStdString();
    ASSERT_NE(data.repoProviderSafe.get(), nullptr);
    // These checks compare addresses, not contents: each way to the Repo has to lead to the same
    // object.
    EXPECT_EQ(data.repoProviderSafe.get(), data.repoProvider.shared());
    EXPECT_EQ(&data.repoProvider.get(), data.repoProviderSafe.get().get());
    EXPECT_EQ(seenByListener, data.repoProviderSafe.get());
    EXPECT_EQ(data.repoProvider.get().surahs().size(), 4u);
}

TEST_F(StartUp, RepoProviderFailsWithTheOpeningError)
{
    ASSERT_TRUE(QFile::remove(assetOf(QStringLiteral("quran.db"))));
    DataProviders data(assetsDir, supportDir);
    data.watchDb();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !data.dbProvider.get().isLoading(); }, 20000));
    EXPECT_TRUE(data.dbProvider.get().hasError());
    EXPECT_EQ(data.repoProviderSafe.get(), nullptr);
    // The exception has to carry the opening error's text, so whoever asks for the Repo learns
    // which file failed. indexOf() gives -1 when the name is not in it.
    try {
        data.repoProvider.get();
        FAIL() << "no error";
    } catch (const RepoUnavailable& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("quran.db")), -1) << e.what();
    }
}

// A listener of the database cell that throws, once the databases are open
// and when opening fails: the failure is logged and the process goes on.
TEST_F(StartUp, AListenerThatThrowsDoesNotEndTheProcess)
{
    struct Case {
        const char* name;
        bool assetMissing;
    };
    // The failing case has to be last, because the asset it removes is not built again.
    for (const Case& c : {Case{"opened", false}, Case{"failed", true}}) {
        SCOPED_TRACE(c.name);
        QDir(supportDir).removeRecursively();
        if (c.assetMissing) {
            ASSERT_TRUE(QFile::remove(assetOf(QStringLiteral("dict.db"))));
        }
        DataProviders data(assetsDir, supportDir);
        Subscription sub = data.dbProvider.listen([](const auto&, const auto& next) {
            // It throws on the final state only, whether that is data or an error.
            if (!next.isLoading())
                throw std::runtime_error("listener broke");
        });
        // One collector per pass: it starts with an empty list, so the second case cannot pass on
        // the warning of the first.
        const LoggedWarnings warnings;
        data.watchDb();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !data.dbProvider.get().isLoading(); }, 20000));
        // The cell keeps its result although the listener threw, and the Repo cell is filled or
        // left null to match.
        EXPECT_EQ(data.dbProvider.get().hasData(), !c.assetMissing);
        EXPECT_EQ(data.repoProviderSafe.get() != nullptr, !c.assetMissing);
        // The queued report has returned, and the event loop still runs.
        QTest::qWait(10);
        EXPECT_TRUE(warnings.contains(QStringLiteral("listener broke"))) << LoggedWarnings::lines().join('\n').toStdString();
    }
}
