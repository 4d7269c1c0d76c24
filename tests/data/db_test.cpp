/*
 * Runs the SQLite wrapper and the schema scripts against real SQLite, in memory where a connection
 * is enough and in temporary folders where files, open modes or fixture content matter. Data takes
 * one path through the tests: a Database hands out a Statement, step() moves it onto a row, and
 * row() reads the columns by name or index. The first tests pin the strict reading and binding
 * rules that the later ones lean on. The schema tests then run the shipped scripts and check that
 * the full-text indexes follow the tables they describe.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "app/data/db.h"
#include "app/data/schema.h"
#include "tests/fixtures/fixture_builder.h"

using namespace kalimor;

namespace {

// One row with a column for each kind the readers tell apart: integer, text, real and NULL. An
// in-memory database lives only as long as its connection, so the returned object owns the data
// and has to outlive the statements made from it.
Database sampleDb()
{
    Database db = Database::openMemory();
    db.exec(QStringLiteral("CREATE TABLE t (i INTEGER, s TEXT, r REAL, n INTEGER);"
                           "INSERT INTO t VALUES (7, 'sieben', 2.5, NULL);"));
    return db;
}

} // namespace

TEST(Row, StrictTypeChecks)
{
    Database db = sampleDb();
    struct Case {
        const char* name;
        std::function<void(const Row&)> read;
        // True when the read must throw DbTypeError. The lambdas of the other cases check the
        // value themselves, so such a case tests both the value and that nothing is thrown.
        bool typeError;
    };
    // Widening is allowed in one direction only: the integer 7 reads as the real 7.0, but the real
    // 2.5 does not read as an integer. The optional readers excuse NULL and nothing else, so a
    // wrong type or an absent column still throws from them.
    const Case cases[] = {
        {"int64 of an integer", [](const Row& r) { EXPECT_EQ(r.int64("i"), 7); }, false},
        {"text of a text", [](const Row& r) { EXPECT_EQ(r.text("s"), QStringLiteral("sieben")); }, false},
        {"real of a real", [](const Row& r) { EXPECT_DOUBLE_EQ(r.real("r"), 2.5); }, false},
        {"real of an integer", [](const Row& r) { EXPECT_DOUBLE_EQ(r.real("i"), 7.0); }, false},
        {"optional text of NULL", [](const Row& r) { EXPECT_EQ(r.optionalText("n"), std::nullopt); }, false},
        {"optional int64 of NULL", [](const Row& r) { EXPECT_EQ(r.optionalInt64("n"), std::nullopt); }, false},
        {"optional int64 of a value", [](const Row& r) { EXPECT_EQ(r.optionalInt64("i"), 7); }, false},
        {"int64 of NULL", [](const Row& r) { (void)r.int64("n"); }, true},
        {"text of NULL", [](const Row& r) { (void)r.text("n"); }, true},
        {"real of NULL", [](const Row& r) { (void)r.real("n"); }, true},
        {"int64 of a text", [](const Row& r) { (void)r.int64("s"); }, true},
        {"text of an integer", [](const Row& r) { (void)r.text("i"); }, true},
        {"optional text of an integer", [](const Row& r) { (void)r.optionalText("i"); }, true},
        {"int64 of a real", [](const Row& r) { (void)r.int64("r"); }, true},
        {"a missing column", [](const Row& r) { (void)r.optionalText("absent"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own statement, and step() has to come before row(), since there is no
        // current row until the first step.
        Statement st = db.prepare(QStringLiteral("SELECT * FROM t"));
        ASSERT_TRUE(st.step());
        if (c.typeError)
            EXPECT_THROW(c.read(st.row()), DbTypeError);
        else
            EXPECT_NO_THROW(c.read(st.row()));
    }
}

TEST(Row, FirstOfTwoEqualNamesWins)
{
    Database db = Database::openMemory();
    // The name lookup settles on the leftmost match, so "id" gives 1. The second column of that
    // name stays reachable by its zero-based index.
    Statement st = db.prepare(QStringLiteral("SELECT 1 AS id, 2 AS id, 'x' AS title"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.row().int64("id"), 1);
    EXPECT_EQ(st.row().int64At(1), 2);
}

TEST(Statement, BindsEveryKindPositionally)
{
    Database db = Database::openMemory();
    // Columns declared without a type have no affinity, so SQLite keeps each value in the kind it
    // was bound as. A typed column could convert a wrongly bound value and hide the mistake.
    db.exec(QStringLiteral("CREATE TABLE v (a, b, c, d, e, f)"));
    const std::optional<QString> none;
    const std::optional<int> some = 3;
    // The shifted value is 1099511627776, too wide for 32 bits, so binding it through a plain int
    // would show in column b. An empty optional is stored as NULL and a filled one as the value it
    // holds.
    db.query(QStringLiteral("INSERT INTO v VALUES (?, ?, ?, ?, ?, ?)"), 1, std::int64_t(1) << 40, 0.5,
             QStringLiteral("ünï ✓ عربي"), none, some)
        .run();
    // The table is new, so its first row gets rowid 1.
    EXPECT_EQ(db.lastInsertId(), 1);
    Statement st = db.prepare(QStringLiteral("SELECT * FROM v"));
    ASSERT_TRUE(st.step());
    const Row r = st.row();
    EXPECT_EQ(r.int64("a"), 1);
    EXPECT_EQ(r.int64("b"), std::int64_t(1) << 40);
    EXPECT_DOUBLE_EQ(r.real("c"), 0.5);
    EXPECT_EQ(r.text("d"), QStringLiteral("ünï ✓ عربي"));
    EXPECT_TRUE(r.isNull("e"));
    EXPECT_EQ(r.int64("f"), 3);
    // Stepping past the only row reports the end with false and does not throw.
    EXPECT_FALSE(st.step());
}

TEST(Database, ReusesAFreeStatementAndCompilesAnotherWhileOneIsInUse)
{
    Database db = sampleDb();
    const QString sql = QStringLiteral("SELECT i FROM t WHERE i = ?");
    // The counter is compared with this starting value, so the test does not depend on how many
    // statements the setup compiled.
    const int before = db.statementsCompiled();
    // The statement goes out of scope at the end of each pass and becomes free again. Three passes
    // with the same text therefore add one compilation, not three.
    for (int i = 0; i < 3; ++i) {
        Statement st = db.query(sql, 7);
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.row().int64("i"), 7);
    }
    EXPECT_EQ(db.statementsCompiled(), before + 1);

    // The same text while the first is still stepping: a second statement,
    // and neither disturbs the other.
    Statement outer = db.query(sql, 7);
    ASSERT_TRUE(outer.step());
    {
        // The outer statement has taken the free one from the loop, so this call has to compile a
        // second. Were the two to share one, binding 8 would move the outer one off its row. The
        // table holds only 7, so the inner query finds nothing.
        Statement inner = db.query(sql, 8);
        EXPECT_FALSE(inner.step());
    }
    EXPECT_EQ(outer.row().int64("i"), 7);
    EXPECT_EQ(db.statementsCompiled(), before + 2);

    // A reused statement starts with no bindings left over.
    outer = db.prepare(QStringLiteral("SELECT ? IS NULL AS unbound"));
    ASSERT_TRUE(outer.step());
    // SQLite treats a parameter that was never bound as NULL, so the expression yields 1.
    EXPECT_EQ(outer.row().int64("unbound"), 1);
}

TEST(Database, ErrorsCarrySqliteMessageAndCode)
{
    Database db = sampleDb();
    // A try block instead of EXPECT_THROW, because the fields of the exception are checked too.
    // FAIL() ends the test if nothing was thrown.
    try {
        // Table names are resolved when the statement is compiled, so the error comes from
        // prepare() and no step is needed.
        db.prepare(QStringLiteral("SELECT * FROM missing"));
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), SQLITE_ERROR);
        EXPECT_EQ(e.sqliteMessage(), QStringLiteral("no such table: missing"));
        EXPECT_NE(std::string(e.what()).find("no such table: missing"), std::string::npos);
    }
    db.exec(QStringLiteral("CREATE TABLE u (k TEXT PRIMARY KEY)"));
    db.query(QStringLiteral("INSERT INTO u VALUES (?)"), QStringLiteral("x")).run();
    try {
        db.query(QStringLiteral("INSERT INTO u VALUES (?)"), QStringLiteral("x")).run();
        FAIL() << "no error";
    } catch (const DbError& e) {
        // SQLite keeps the general code in the low byte of the extended one: 1555 & 255 is 19,
        // SQLITE_CONSTRAINT. code() gives the general kind of failure, extendedCode() says that it
        // was the primary key.
        EXPECT_EQ(e.code(), SQLITE_CONSTRAINT);
        EXPECT_EQ(e.extendedCode(), SQLITE_CONSTRAINT_PRIMARYKEY);
    }
    EXPECT_THROW(db.exec(QStringLiteral("CREATE TABLE u (k)")), DbError);
    // A prepared statement holds exactly one SQL statement. Text left over after the first is an
    // error and is not silently dropped; scripts of several statements go through exec().
    EXPECT_THROW(db.prepare(QStringLiteral("SELECT 1; SELECT 2")), DbError);
}

TEST(Database, OpenModes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.db"));
    // The file does not exist yet, and read-only mode must not create it.
    EXPECT_THROW(Database::open(path, Database::Mode::readOnly), DbError);
    {
        Database rw = Database::open(path, Database::Mode::readWriteCreate);
        rw.exec(QStringLiteral("CREATE TABLE a (x); INSERT INTO a VALUES (1); INSERT INTO a VALUES (2);"));
        // Counts the rows of the latest INSERT, not of the whole script: two rows went in, but the
        // last statement added one. The inner scope then closes this writer before the file is
        // opened read-only.
        EXPECT_EQ(rw.changes(), 1);
    }
    Database ro = Database::open(path, Database::Mode::readOnly);
    Statement st = ro.prepare(QStringLiteral("SELECT COUNT(*) AS n FROM a"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.row().int64("n"), 2);
    // Opening and reading work in this mode, so the refusal comes only when a write is run, with
    // SQLite's own code for it.
    try {
        ro.exec(QStringLiteral("INSERT INTO a VALUES (3)"));
        FAIL() << "a read-only database took a write";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), SQLITE_READONLY);
    }
}

TEST(Schema, EveryScriptRunsOnAFreshConnection)
{
    for (const QString& name : {QStringLiteral("quran"), QStringLiteral("library"), QStringLiteral("tafsir"),
                                QStringLiteral("dict"), QStringLiteral("user")}) {
        SCOPED_TRACE(name.toStdString());
        // A new database for each script shows that none of them needs tables made by another.
        Database db = Database::openMemory();
        EXPECT_NO_THROW(db.exec(schemaSql(name)));
    }
    // An unknown name, here one shaped like a path, is refused by schemaSql() itself, without a
    // database being involved.
    EXPECT_THROW(schemaSql(QStringLiteral("../etc")), std::invalid_argument);
}

TEST(Schema, TriggersFillTheFullTextTables)
{
    QTemporaryDir dir;
    const auto db = kalimor::test::FixtureDbs::buildAndOpen(dir.path());
    // Gives the first column of the first row as text, and keeps two empty outcomes apart:
    // "<null>" for a NULL value, an empty string for no row. The queries passed in build text with
    // || or group_concat, which suits the strict text reader; numbers have to be joined into a
    // string first.
    const auto scalar = [](Database& d, const QString& sql) {
        Statement st = d.prepare(sql);
        return st.step() ? st.row().optionalTextAt(0).value_or(QStringLiteral("<null>")) : QString();
    };
    // Both sides are written as "indexed/total". With five verses of which four were indexed, 4/5
    // would be compared with 5/5, and the failure message would show both counts.
    EXPECT_EQ(scalar(db->quran, QStringLiteral("SELECT (SELECT COUNT(*) FROM ayah_fts) || '/' || (SELECT COUNT(*) FROM ayahs)")),
              scalar(db->quran, QStringLiteral("SELECT (SELECT COUNT(*) FROM ayahs) || '/' || (SELECT COUNT(*) FROM ayahs)")));
    // A query without vowels finds the vowelled verse, identified by its columns.
    EXPECT_EQ(scalar(db->quran, QStringLiteral("SELECT group_concat(surah || ':' || ayah) FROM ayah_fts "
                                               "WHERE ayah_fts MATCH 'الحمد'")),
              QStringLiteral("1:2"));
    EXPECT_EQ(scalar(db->quran, QStringLiteral("SELECT group_concat(trans_key || ' ' || surah || ':' || ayah) FROM trans_fts "
                                               "WHERE trans_fts MATCH 'kursi' ORDER BY rowid")),
              QStringLiteral("en_sahih 2:255"));
    // The translation column holds German when it is not blank, else English.
    struct Case {
        qint64 hadith;
        const char* translation;
    };
    // The three rows cover the choice in order: German present, English as the fallback, and
    // neither. In the last case the column holds empty text and not NULL, on which text() would
    // throw.
    for (const Case& c : {Case{10, "Die Taten sind nach den Absichten."}, Case{11, "Islam is built upon five."},
                          Case{13, ""}}) {
        SCOPED_TRACE(c.hadith);
        Statement st = db->library.query(QStringLiteral("SELECT translation, book_id FROM hadiths_fts WHERE hadith_id = ?"),
                                         c.hadith);
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.row().text("translation"), QString::fromUtf8(c.translation));
        EXPECT_EQ(st.row().int64("book_id"), 2);
    }
    EXPECT_EQ(scalar(db->library, QStringLiteral("SELECT group_concat(section_id) FROM sections_fts "
                                                 "WHERE sections_fts MATCH 'الظهر'")),
              QStringLiteral("2"));
}

// The library's full-text tables read their text from views over sections and
// hadiths instead of keeping a copy: the index must follow every change of
// those rows: words of the old text are no longer found, those of the new are.
TEST(Schema, LibraryIndexFollowsItsRowsWithoutACopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("library.db"));
    kalimor::test::FixtureDbs::buildLibrary(path);
    // Opened for writing, because the test changes rows of the built file further down and watches
    // the index follow.
    Database db = Database::open(path, Database::Mode::readWriteCreate);
    const auto scalar = [&db](const QString& sql) {
        Statement st = db.prepare(sql);
        return st.step() ? st.row().optionalTextAt(0).value_or(QStringLiteral("<null>")) : QString();
    };
    // The full-text table takes commands through a column named like the table itself, so %1
    // appears twice. The check returns no rows: a damaged index shows only as an SQL error, which
    // exec() turns into an exception.
    const auto integrityHolds = [&db] {
        for (const char* table : {"sections_fts", "hadiths_fts"})
            EXPECT_NO_THROW(db.exec(QStringLiteral("INSERT INTO %1 (%1) VALUES ('integrity-check')")
                                        .arg(QString::fromLatin1(table))))
                << table;
    };
    // A full-text table that stores its own text keeps it in a companion table ending in _content.
    // With neither present, group_concat runs over no rows and gives NULL, which the helper spells
    // "<null>".
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(name) FROM sqlite_master WHERE name IN "
                                    "('sections_fts_content', 'hadiths_fts_content')")),
              QStringLiteral("<null>"));
    integrityHolds();

    // snippet() re-reads the text from the view: the Arabic side of a
    // bilingual section is found and shown as stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT section_id || ' ' || book_id || ' ' || "
                                    "snippet(sections_fts, 0, '<', '>', '…', 18) FROM sections_fts "
                                    "WHERE sections_fts MATCH 'الزوال'")),
              QString::fromUtf8("2 1 Das Mittagsgebet folgt dem Zenit.\nصلاة الظهر بعد <الزوال>"));

    // Three kinds of change, each of which has to reach the index: a text replaced, one language
    // of a section set to NULL, and a whole row deleted.
    db.exec(QStringLiteral("UPDATE hadiths SET german = 'Ein neuer Wortlaut.' WHERE id = 10"));
    db.exec(QStringLiteral("UPDATE sections SET content_ar = NULL WHERE id = 2"));
    db.exec(QStringLiteral("DELETE FROM sections WHERE id = 31"));
    integrityHolds();
    struct Case {
        const char* table;
        const char* query;
        const char* ids; // "<null>" when nothing matches
    };
    // Section 2 loses its Arabic side only, so its Arabic word must be gone while "Mittagsgebet"
    // still finds it. For hadith 10 the old German wording must be gone and the new one found.
    for (const Case& c : {Case{"hadiths_fts", "Absichten", "<null>"}, Case{"hadiths_fts", "Wortlaut", "10"},
                          Case{"hadiths_fts", "intentions", "<null>"}, Case{"sections_fts", "الزوال", "<null>"},
                          Case{"sections_fts", "Mittagsgebet", "2"}, Case{"sections_fts", "Kalif", "<null>"}}) {
        SCOPED_TRACE(c.query);
        const QString table = QString::fromLatin1(c.table);
        // The two tables name their id column differently, so the name is chosen to match the
        // table.
        const QString idColumn = table == QLatin1String("hadiths_fts") ? QStringLiteral("hadith_id")
                                                                       : QStringLiteral("section_id");
        // Table and column names cannot be bound as parameters, so they are put into the text from
        // the fixed cases above. The search word is bound; ?1 is SQLite's numbered parameter and
        // is left alone by arg(), which replaces only % markers.
        Statement st = db.query(QStringLiteral("SELECT group_concat(%1) FROM %2 WHERE %2 MATCH ?1").arg(idColumn, table),
                                QString::fromUtf8(c.query));
        // An aggregate without GROUP BY gives one row even when nothing matches, so the step
        // succeeds and a NULL value stands for no hit.
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.row().optionalTextAt(0).value_or(QStringLiteral("<null>")), QString::fromUtf8(c.ids));
    }
}
