/*
 * Checks how Repo stores and reads back what the user creates: highlights, annotations, bookmarks,
 * notes, reading positions and backups. The tests share a fixture that opens a database in a
 * temporary directory and puts a Repo on top of it. They write through Repo and read back through
 * Repo or with plain SQL on db->user; where Repo would not produce a certain row, such as a
 * damaged bookmark, they insert it with SQL. The fixture replaces the clock of Repo with a
 * counter, so lists ordered by time have one exact expected order. The last two tests belong
 * together: the schema gives times no default, so the writers must supply them.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <tuple>
#include <vector>

#include "app/data/repo.h"
#include "tests/fixtures/search_fixture_rows.h"

using namespace kalimor;

namespace {

// GoogleTest builds a new fixture object for each test, so rows and clock readings do not carry
// over from one test to the next.
class RepoUser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // missing directory or a null repo.
        ASSERT_TRUE(dir.isValid());
        db = test::openSearchFixture(dir.path());
        repo = std::make_unique<Repo>(db);
        // A clock that moves one millisecond per read, so "newest" is never a tie.
        repo->setClock([this] { return ++now; });
    }

    // The table name is joined into the SQL because SQLite cannot bind an identifier as a
    // parameter; pass fixed names only. COUNT(*) gives a row even for an empty table, so an empty
    // table yields 0 and -1 can only mean that no row came back.
    int count(const QString& table)
    {
        return db->user.query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table)
            .first([](const Row& r) { return r.integer("n"); })
            .value_or(-1);
    }
    // The two optional layers keep two cases apart: an empty outer value means there is no
    // highlight row, while a filled outer value around an empty inner one means the row exists
    // with a NULL colour.
    std::optional<std::optional<QString>> highlightColor(int surah, int ayah)
    {
        return db->user.query(QStringLiteral("SELECT color FROM highlights WHERE surah = ?1 AND ayah = ?2"), surah, ayah)
            .first([](const Row& r) { return r.optionalText("color"); });
    }
    // Keeps the order of annotationsFor, which lists the oldest first, so callers can check order
    // and content in one comparison.
    std::vector<QString> snippets(const QString& docKey)
    {
        std::vector<QString> out;
        for (const Annotation& a : repo->annotationsFor(docKey))
            out.push_back(a.snippet);
        return out;
    }

    // Members are destroyed in reverse order of declaration: repo goes first, then this hold on
    // db, and the directory with its files last. Keep dir above the other two, or the files would
    // be deleted while the database may still be open.
    QTemporaryDir dir;
    std::shared_ptr<KalimorDb> db;
    std::unique_ptr<Repo> repo;
    // The clock increments before it returns, so the first reading is 1'700'000'000'001 and each
    // stored time is greater than the value now had before the write.
    qint64 now = 1'700'000'000'000;
};

} // namespace

// Toggling knows two outcomes: a verse that reads as emerald loses its row and the call returns
// false; anything else ends up emerald and the call returns true. Gold is therefore not removed by
// one toggle; it takes a second one.
TEST_F(RepoUser, ToggleHighlightStateTable)
{
    using Color = std::optional<QString>;
    struct Case {
        const char* name;
        // Color(std::nullopt) in the table fills this outer optional with an empty colour, which
        // stands for a row holding NULL. A bare std::nullopt leaves the outer one empty. Swapping
        // the two would silently test a different case.
        std::optional<Color> before; // nullopt: no row
        bool result;
        std::optional<Color> after;
    };
    const Case cases[] = {
        {"no row: emerald", std::nullopt, true, Color(QStringLiteral("emerald"))},
        {"emerald: removed", Color(QStringLiteral("emerald")), false, std::nullopt},
        {"NULL colour reads as emerald: removed", Color(std::nullopt), false, std::nullopt},
        {"gold: becomes emerald", Color(QStringLiteral("gold")), true, Color(QStringLiteral("emerald"))},
        {"rose: becomes emerald", Color(QStringLiteral("rose")), true, Color(QStringLiteral("emerald"))},
    };
    // Each case gets its own verse, 2:1 to 2:5, so a row left by one case cannot change the start
    // of the next.
    int ayah = 0;
    for (const Case& c : cases) {
        ++ayah;
        if (c.before)
            db->user.query(QStringLiteral("INSERT INTO highlights (surah, ayah, color) VALUES (2, ?1, ?2)"), ayah,
                           *c.before)
                .run();
        EXPECT_EQ(repo->toggleHighlight(2, ayah), c.result) << c.name;
        EXPECT_EQ(highlightColor(2, ayah), c.after) << c.name;
    }
    // And back again from the first case's emerald.
    EXPECT_FALSE(repo->toggleHighlight(2, 1));
    // The first case left 2:1 emerald, so the toggle before this one deleted the row and this one
    // has to insert it anew.
    EXPECT_TRUE(repo->toggleHighlight(2, 1));
}

TEST_F(RepoUser, HighlightColorsReadNullAsEmerald)
{
    // Verse 5 is highlighted in two surahs with different colours. If the surah filter were lost,
    // the rose of 2:5 could take the place of the gold of 1:5 in a map keyed by verse alone.
    db->user.exec(QStringLiteral("INSERT INTO highlights (surah, ayah, color) VALUES (1, 2, NULL), (1, 5, 'gold'), "
                                 "(2, 5, 'rose')"));
    const std::map<int, QString> expected{{2, QStringLiteral("emerald")}, {5, QStringLiteral("gold")}};
    EXPECT_EQ(repo->highlightColorsForSurah(1), expected);
    // The row with a NULL colour still counts as a highlight, so verse 2 belongs to the set as
    // well.
    EXPECT_EQ(repo->highlightsForSurah(1), (std::set<int>{2, 5}));
    EXPECT_TRUE(repo->highlightsForSurah(3).empty());
}

TEST_F(RepoUser, AddAnnotationTrimsTheSnippetOnly)
{
    // A snippet made only of white space is empty after trimming; the call then returns -1 and
    // writes no row, which the count below confirms.
    EXPECT_EQ(repo->addAnnotation(QStringLiteral("section:1"), QStringLiteral(" \n\t "), QStringLiteral("gold"),
                                  QStringLiteral("highlight")),
              -1);
    EXPECT_EQ(count(QStringLiteral("annotations")), 0);

    // The snippet loses its outer blanks but the note keeps them. Only setAnnotationNote trims
    // notes, so the same note text can be stored differently depending on which call wrote it.
    const qint64 id = repo->addAnnotation(QStringLiteral("section:1"), QStringLiteral("  Gebet  "),
                                          QStringLiteral("blue"), QStringLiteral("underline"), QStringLiteral("  mit Rand "));
    EXPECT_GT(id, 0);
    const auto stored = repo->annotationsFor(QStringLiteral("section:1"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, id);
    EXPECT_EQ(stored[0].snippet, QStringLiteral("Gebet"));
    EXPECT_EQ(stored[0].color, QStringLiteral("blue")); // colour before kind in the arguments
    EXPECT_EQ(stored[0].kind, QStringLiteral("underline"));
    EXPECT_EQ(stored[0].note, QStringLiteral("  mit Rand "));

    const qint64 plain = repo->addAnnotation(QStringLiteral("section:1"), QStringLiteral("Morgen"),
                                             QStringLiteral("gold"), QStringLiteral("highlight"));
    // The list for one document runs from oldest to newest, so back() is the annotation just
    // added. Its note argument was left out and must read as no note, not as an empty text.
    EXPECT_EQ(repo->annotationsFor(QStringLiteral("section:1")).back().note, std::nullopt);
    EXPECT_GT(plain, id);
}

TEST_F(RepoUser, AnnotationNoteIsTrimmedAndBlankBecomesNull)
{
    const qint64 id = repo->addAnnotation(QStringLiteral("hadith:10:de"), QStringLiteral("Taten"),
                                          QStringLiteral("gold"), QStringLiteral("highlight"), QStringLiteral("alt"));
    repo->setAnnotationNote(id, QStringLiteral("  neu \n"));
    EXPECT_EQ(repo->annotationsFor(QStringLiteral("hadith:10:de")).front().note, QStringLiteral("neu"));
    repo->setAnnotationNote(id, QStringLiteral(" \t "));
    EXPECT_EQ(repo->annotationsFor(QStringLiteral("hadith:10:de")).front().note, std::nullopt);
    // Asks the column itself, because a reader that turned an empty text into std::nullopt would
    // hide the difference between '' and NULL.
    EXPECT_EQ(db->user.query(QStringLiteral("SELECT COUNT(*) AS n FROM annotations WHERE note IS NULL"))
                  .first([](const Row& r) { return r.integer("n"); }),
              1);
}

// An annotation is removed when its snippet contains the selection or the selection contains its
// snippet, compared with case and only within the given document key.
TEST_F(RepoUser, RemoveAnnotationsIntersectingTable)
{
    const QString key = QStringLiteral("section:2");
    const QString other = QStringLiteral("section:3");
    for (const char* text : {"Das Gebet am Morgen", "Ge", "gebet", "Abend"})
        repo->addAnnotation(key, QString::fromUtf8(text), QStringLiteral("gold"), QStringLiteral("highlight"));
    repo->addAnnotation(other, QStringLiteral("Gebet"), QStringLiteral("gold"), QStringLiteral("highlight"));

    // A blank selection removes nothing.
    repo->removeAnnotationsIntersecting(key, QStringLiteral("   "));
    // The blank selection needs its own early exit: trimmed, it becomes the empty text, which is
    // contained in every snippet, and a plain containment test would delete all four.
    EXPECT_EQ(snippets(key).size(), 4u);

    // "Gebet" lies in the sentence, "Ge" lies in it; "gebet" differs in case,
    // "Abend" does not overlap; the other passage is not looked at.
    repo->removeAnnotationsIntersecting(key, QStringLiteral("  Gebet "));
    // The selection is trimmed before comparing. With its blanks, "  Gebet " would not be found in
    // "Das Gebet am Morgen" and that annotation would have stayed.
    EXPECT_EQ(snippets(key), (std::vector<QString>{QStringLiteral("gebet"), QStringLiteral("Abend")}));
    EXPECT_EQ(snippets(other), std::vector<QString>{QStringLiteral("Gebet")});
}

TEST_F(RepoUser, AnnotationListsAndRemoval)
{
    const qint64 first = repo->addAnnotation(QStringLiteral("a"), QStringLiteral("eins"), QStringLiteral("gold"),
                                             QStringLiteral("highlight"));
    repo->addAnnotation(QStringLiteral("b"), QStringLiteral("zwei"), QStringLiteral("gold"), QStringLiteral("highlight"));
    repo->addAnnotation(QStringLiteral("a"), QStringLiteral("drei"), QStringLiteral("gold"), QStringLiteral("highlight"));
    // The two lists run in opposite directions: annotationsFor gives one document oldest first,
    // allAnnotations gives all documents newest first.
    EXPECT_EQ(snippets(QStringLiteral("a")), (std::vector<QString>{QStringLiteral("eins"), QStringLiteral("drei")}));
    const auto all = repo->allAnnotations();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].snippet, QStringLiteral("drei")); // newest first
    EXPECT_EQ(repo->allAnnotations(2).size(), 2u);
    repo->removeAnnotation(first);
    EXPECT_EQ(snippets(QStringLiteral("a")), std::vector<QString>{QStringLiteral("drei")});
}

TEST_F(RepoUser, AllAnnotationsDefaultsTo500AndTheExportLimitToAll)
{
    // One transaction around the loop spares SQLite a commit per insert. It relies on
    // addAnnotation not issuing a BEGIN of its own, since SQLite does not nest transactions.
    db->user.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < 520; ++i)
        repo->addAnnotation(QStringLiteral("k"), QStringLiteral("m%1").arg(i), QStringLiteral("gold"),
                            QStringLiteral("highlight"));
    db->user.exec(QStringLiteral("COMMIT"));
    const auto listed = repo->allAnnotations();
    // The 520 rows must outnumber kAnnotationsLimit for the cut to show; if the limit is raised,
    // raise the loop count too. The loop counts from 0, so the newest entry is m519, and it has to
    // survive the cut.
    ASSERT_EQ(listed.size(), size_t(Repo::kAnnotationsLimit));
    EXPECT_EQ(listed.front().snippet, QStringLiteral("m519"));
    EXPECT_EQ(repo->allAnnotations(Repo::kAllRows).size(), 520u);
}

// toggleAyahBookmark returns the new state: true when the bookmark now exists, false when it was
// removed. The verse is kept as a single text, surah and ayah joined by a colon, as in "2:255".
TEST_F(RepoUser, BookmarksToggleAndListNewestFirst)
{
    EXPECT_FALSE(repo->isAyahBookmarked(2, 255));
    EXPECT_TRUE(repo->toggleAyahBookmark(2, 255, QStringLiteral("Die Kuh 2:255")));
    EXPECT_TRUE(repo->isAyahBookmarked(2, 255));
    EXPECT_EQ(db->user.query(QStringLiteral("SELECT ref AS r FROM bookmarks")).first([](const Row& r) { return r.text("r"); }),
              QStringLiteral("2:255"));
    EXPECT_FALSE(repo->toggleAyahBookmark(2, 255, QStringLiteral("Die Kuh 2:255")));
    EXPECT_EQ(count(QStringLiteral("bookmarks")), 0);

    repo->toggleAyahBookmark(1, 1, QStringLiteral("Die Eröffnende 1:1"));
    repo->toggleAyahBookmark(112, 4, std::nullopt);
    // A row that names no verse is passed over.
    db->user.exec(QStringLiteral("INSERT INTO bookmarks (kind, ref, label, created_at) VALUES ('ayah', 'x:1', 'kaputt', 9e15)"));
    // The damaged row has the time 9e15, far beyond the clock's 1.7e12, so it would head the list
    // if it were not skipped. That 112:4 comes first shows that it is passed over and that the
    // order of the others holds.
    const auto list = repo->ayahBookmarks();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::tie(list[0].surah, list[0].ayah), std::make_tuple(112, 4));
    EXPECT_EQ(list[0].label, std::nullopt);
    EXPECT_EQ(std::tie(list[1].surah, list[1].ayah), std::make_tuple(1, 1));
    EXPECT_EQ(list[1].label, QStringLiteral("Die Eröffnende 1:1"));

    repo->removeAyahBookmark(1, 1);
    EXPECT_FALSE(repo->isAyahBookmarked(1, 1));
    EXPECT_TRUE(repo->isAyahBookmarked(112, 4));
}

// A bookmark whose reference names no verse would send the reader nowhere:
// it is left out of the list, and the good ones around it stay.
TEST_F(RepoUser, DamagedBookmarksAmongGoodOnesAreSkipped)
{
    // The entries cover missing parts, a surah outside 1 to 114, a verse below 1, signs and blanks
    // that a lenient number parser would accept, digits other than ASCII, and a number too large
    // for an int. Keep them distinct, because the table allows one bookmark per kind and
    // reference.
    const char* damaged[] = {
        "x:1", "", "2", "2:", ":255", "0:1", "115:1", "2:0", "2:-1", "+2:5", " 2:5", "2: 5",
        "٢:٥", // Arabic-Indic digits
        "99999999999999999999:1",
    };
    // Counts up with each insert, so the times follow the insert order: 112:4 gets 1, the fourteen
    // damaged references 2 to 15, 2:255 gets 16 and 1:7 the last value, 19.
    qint64 time = 0;
    const QString insert = QStringLiteral("INSERT INTO bookmarks (kind, ref, label, created_at) VALUES ('ayah', ?1, ?2, ?3)");
    db->user.query(insert, QStringLiteral("112:4"), QStringLiteral("gut"), ++time).run();
    for (const char* ref : damaged)
        db->user.query(insert, QString::fromUtf8(ref), QStringLiteral("kaputt"), ++time).run();
    db->user.query(insert, QStringLiteral("2:255"), std::nullopt, ++time).run();
    // A reference that is not text at all, and a label that is not text: the
    // column types of SQLite do not keep them out.
    db->user.query(QStringLiteral("INSERT INTO bookmarks (kind, ref, label, created_at) VALUES ('ayah', X'323A35', 'kaputt', ?1)"),
                   ++time)
        .run();
    // Here the reference is good and only the label is a BLOB. The row must stay in the list with
    // no label; a bad label does not cost the user the bookmark.
    db->user.query(QStringLiteral("INSERT INTO bookmarks (kind, ref, label, created_at) VALUES ('ayah', '1:1', X'00', ?1)"),
                   ++time)
        .run();
    db->user.query(insert, QStringLiteral("1:7"), QStringLiteral("neu"), ++time).run();

    // Collecting into tuples lets one comparison check the number of entries, their order, and the
    // verse and label of each.
    std::vector<std::tuple<int, int, std::optional<QString>>> listed;
    for (const auto& b : repo->ayahBookmarks())
        listed.emplace_back(b.surah, b.ayah, b.label);
    EXPECT_EQ(listed, (std::vector<std::tuple<int, int, std::optional<QString>>>{
                          {1, 7, QStringLiteral("neu")},
                          {1, 1, std::nullopt},
                          {2, 255, std::nullopt},
                          {112, 4, QStringLiteral("gut")},
                      }));
}

TEST_F(RepoUser, NotesListTheNewest200)
{
    db->user.exec(QStringLiteral("BEGIN"));
    // One note more than the default limit of 200: the list keeps 201 down to 2 and drops "Notiz
    // 1", the oldest. The verse number equals the counter, so text and verse can be checked
    // against each other.
    for (int i = 1; i <= 201; ++i)
        repo->addNote(2, i, QStringLiteral("Notiz %1").arg(i));
    db->user.exec(QStringLiteral("COMMIT"));
    const auto notes = repo->notes();
    ASSERT_EQ(notes.size(), 200u);
    EXPECT_EQ(notes.front().text, QStringLiteral("Notiz 201"));
    EXPECT_EQ(notes.back().text, QStringLiteral("Notiz 2"));
    EXPECT_EQ(repo->notes(Repo::kAllRows).size(), 201u);

    repo->deleteNote(notes.front().id);
    // After the newest note is deleted, the one before it moves up.
    EXPECT_EQ(repo->notes().front().text, QStringLiteral("Notiz 200"));
    EXPECT_EQ(repo->notes().front().ayah, 200);
}

// Unlike setAnnotationNote, addNote does not trim: outer blanks and the line break come back as
// they were given.
TEST_F(RepoUser, NoteTextIsStoredUnchanged)
{
    const qint64 id = repo->addNote(1, 7, QStringLiteral("  zwei Zeilen\nhier  "));
    const auto notes = repo->notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].id, id);
    EXPECT_EQ(std::tie(notes[0].surah, notes[0].ayah), std::make_tuple(1, 7));
    EXPECT_EQ(notes[0].text, QStringLiteral("  zwei Zeilen\nhier  "));
}

TEST_F(RepoUser, ReadingPositionsUpsertAndRecentSix)
{
    // A document without a saved position gives std::nullopt, which callers can tell apart from a
    // stored position 0.
    EXPECT_EQ(repo->readingPosition(QStringLiteral("book:1")), std::nullopt);
    repo->saveReadingPosition(QStringLiteral("book:1"), 4);
    repo->saveReadingPosition(QStringLiteral("book:1"), 17);
    // The second save for the same key replaces the first: still one row, now holding 17.
    EXPECT_EQ(count(QStringLiteral("reading_positions")), 1);
    EXPECT_EQ(repo->readingPosition(QStringLiteral("book:1")), 17);

    for (int book = 2; book <= 8; ++book)
        repo->saveReadingPosition(QStringLiteral("book:%1").arg(book), book);
    // Book 1 read again: it moves to the front.
    repo->saveReadingPosition(QStringLiteral("book:1"), 18);
    EXPECT_EQ(count(QStringLiteral("reading_positions")), 8);
    // Eight documents are stored but only the six last read are returned, so books 3 and 2 fall
    // off. Book 1 was the first one created and still leads, which shows that saving again renews
    // the time as well as the position.
    EXPECT_EQ(repo->recentReadingDocs(),
              (std::vector<QString>{QStringLiteral("book:1"), QStringLiteral("book:8"), QStringLiteral("book:7"),
                                    QStringLiteral("book:6"), QStringLiteral("book:5"), QStringLiteral("book:4")}));
}

TEST_F(RepoUser, BackupWritesAFreshDatabaseAndRefusesAFullFile)
{
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    repo->addAnnotation(QStringLiteral("section:1"), QStringLiteral("Morgen"), QStringLiteral("gold"),
                        QStringLiteral("highlight"));
    repo->toggleHighlight(1, 1);

    const QString target = dir.filePath(QStringLiteral("copy.db"));
    repo->backupUserDbTo(target);
    {
        Database copy = Database::open(target, Database::Mode::readOnly);
        // This test writes no row to bookmarks, reading_positions or text_marks, so sqlite_master
        // is asked whether the tables themselves reached the copy.
        for (const char* table : {"notes", "annotations", "highlights", "bookmarks", "reading_positions", "text_marks"})
            EXPECT_TRUE(copy.query(QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = ?1"),
                                   QString::fromLatin1(table))
                            .first([](const Row& r) { return r.integer("n") == 1; })
                            .value_or(false))
                << table;
        EXPECT_EQ(copy.query(QStringLiteral("SELECT text FROM notes")).first([](const Row& r) { return r.text("text"); }),
                  QStringLiteral("Thronvers"));
    }

    QFile full(dir.filePath(QStringLiteral("full.db")));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    full.write("not empty");
    // QFile buffers what is written, so the file is closed first to put the bytes on disk.
    // Otherwise the backup could meet a file of zero length, which SQLite treats as an empty
    // database.
    full.close();
    EXPECT_THROW(repo->backupUserDbTo(full.fileName()), DbError);
}

// What user.db itself guarantees, statement by statement in this order: the
// defaults that writers may leave out, the columns they must fill and the keys
// that allow one row only. `created_at` and `updated_at` have no default, so
// a row without them has no time.
TEST_F(RepoUser, UserSchemaDefaultsAndRequiredColumns)
{
    struct Case {
        const char* name;
        const char* insert;
        bool accepted;
        // A case without a check, such as a refused insert, leaves both pointers null, and the
        // loop then skips the read.
        const char* check = nullptr; // one text value read afterwards
        const char* expected = nullptr;
    };
    // The order matters because the uniqueness cases collide with rows that earlier cases
    // inserted: the second ('ayah', '2:255') fails only because the first was accepted. A column
    // default applies only when the column is left out; an explicit NULL meets the NOT NULL rule
    // instead. The checks wrap nullable columns in COALESCE because in SQL joining NULL with ||
    // makes the whole text NULL.
    const Case cases[] = {
        {"a marking takes kind highlight and colour gold",
         "INSERT INTO annotations (doc_key, snippet, created_at) VALUES ('section:1', 'eins', 1)", true,
         "SELECT kind || '|' || color || '|' || COALESCE(note, 'NULL') FROM annotations WHERE snippet = 'eins'",
         "highlight|gold|NULL"},
        {"a marking without a time has none",
         "INSERT INTO annotations (doc_key, snippet) VALUES ('section:1', 'zwei')", true,
         "SELECT COALESCE(created_at, 'NULL') FROM annotations WHERE snippet = 'zwei'", "NULL"},
        {"a marking needs its document key", "INSERT INTO annotations (snippet, created_at) VALUES ('drei', 1)", false},
        {"a marking needs its text", "INSERT INTO annotations (doc_key, created_at) VALUES ('section:1', 1)", false},
        {"a NULL kind is not replaced by the default",
         "INSERT INTO annotations (doc_key, kind, snippet, created_at) VALUES ('section:1', NULL, 'vier', 1)", false},
        {"a NULL colour is not replaced by the default",
         "INSERT INTO annotations (doc_key, color, snippet, created_at) VALUES ('section:1', NULL, 'fünf', 1)", false},
        {"a bookmark needs only kind and reference", "INSERT INTO bookmarks (kind, ref) VALUES ('ayah', '2:255')", true,
         "SELECT COALESCE(label, 'NULL') || '|' || COALESCE(created_at, 'NULL') FROM bookmarks WHERE ref = '2:255'",
         "NULL|NULL"},
        {"one bookmark per kind and reference", "INSERT INTO bookmarks (kind, ref, created_at) VALUES ('ayah', '2:255', 2)",
         false},
        {"the same reference under another kind", "INSERT INTO bookmarks (kind, ref) VALUES ('page', '2:255')", true},
        {"a bookmark needs its kind", "INSERT INTO bookmarks (ref) VALUES ('1:1')", false},
        {"a bookmark needs its reference", "INSERT INTO bookmarks (kind) VALUES ('ayah')", false},
        {"a highlight without a colour stores NULL", "INSERT INTO highlights (surah, ayah) VALUES (1, 1)", true,
         "SELECT COALESCE(color, 'NULL') FROM highlights WHERE surah = 1 AND ayah = 1", "NULL"},
        {"one highlight per verse", "INSERT INTO highlights (surah, ayah, color) VALUES (1, 1, 'gold')", false},
        {"a reading position needs its position", "INSERT INTO reading_positions (doc_key) VALUES ('book:1')", false},
        {"a reading position without a time", "INSERT INTO reading_positions (doc_key, position) VALUES ('book:1', 3)",
         true, "SELECT COALESCE(updated_at, 'NULL') FROM reading_positions WHERE doc_key = 'book:1'", "NULL"},
        {"one reading position per document", "INSERT INTO reading_positions (doc_key, position) VALUES ('book:1', 4)",
         false},
        {"a note has no required column", "INSERT INTO notes DEFAULT VALUES", true,
         "SELECT COALESCE(text, 'NULL') || '|' || COALESCE(updated_at, 'NULL') FROM notes", "NULL|NULL"},
        {"a migration record needs its time", "INSERT INTO migrations (name) VALUES ('probe')", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays SQLITE_OK when exec does not throw, so accepted and refused inserts go through the
        // same comparison.
        int code = SQLITE_OK;
        try {
            db->user.exec(QString::fromUtf8(c.insert));
        } catch (const DbError& e) {
            code = e.code();
        }
        // Compares with the primary result code, so DbError::code() has to report
        // SQLITE_CONSTRAINT and not an extended code such as SQLITE_CONSTRAINT_UNIQUE. A refusal
        // for another reason, such as a misspelt column, also fails here.
        EXPECT_EQ(code, c.accepted ? SQLITE_OK : SQLITE_CONSTRAINT);
        if (c.check) {
            // The value is read by position because the checks select expressions that have no
            // column name of their own.
            EXPECT_EQ(db->user.prepare(QString::fromUtf8(c.check)).first([](const Row& r) { return r.textAt(0); }),
                      QString::fromUtf8(c.expected));
        }
    }
}

// As the times have no default, every writer of Repo gives them.
TEST_F(RepoUser, EveryWriterStoresItsTime)
{
    // Taken before the first write. Each write reads the clock after this, so a stored time must
    // lie above start and cannot exceed the value now has at the end.
    const qint64 start = now;
    repo->addAnnotation(QStringLiteral("section:1"), QStringLiteral("Morgen"), QStringLiteral("gold"),
                        QStringLiteral("highlight"));
    repo->toggleAyahBookmark(2, 255, QStringLiteral("Die Kuh 2:255"));
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    repo->saveReadingPosition(QStringLiteral("book:1"), 7);
    // Saving the same key again goes through the update of an existing row, so one row with a time
    // in range must remain.
    repo->saveReadingPosition(QStringLiteral("book:1"), 8);
    for (const char* sql : {"SELECT created_at FROM annotations", "SELECT created_at FROM bookmarks",
                            "SELECT updated_at FROM notes", "SELECT updated_at FROM reading_positions"}) {
        SCOPED_TRACE(sql);
        const auto times = db->user.prepare(QString::fromLatin1(sql)).collect([](const Row& r) { return r.int64At(0); });
        // Without this check an empty result would pass unnoticed, as the loop below would have
        // nothing to compare.
        EXPECT_EQ(times.size(), 1u);
        for (const std::int64_t t : times) {
            EXPECT_GT(t, start);
            EXPECT_LE(t, now);
        }
    }
}
