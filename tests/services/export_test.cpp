/*
 * Runs the notes export and the database backup against real files in a temporary folder, then
 * checks the outcome, the German error text and what lies in the folders. The fixture keeps the
 * databases in `db` and lets exports go to its sibling `out`, so refused and allowed targets are
 * told apart by folder. `run` queues the dialog's answer, calls the action and returns the outcome
 * its callback delivered. Failures are provoked for real: two guard objects lower the file size
 * limit or withdraw a folder's write right, and undo that at the end of their block, before the
 * results are checked. The mapping from system, Qt and SQLite errors to German reasons is tested
 * without the fixture.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/data/repo.h"
#include "app/services/export.h"
#include "app/services/save_problem.h"
#include "tests/fixtures/search_fixture_rows.h"
#include "tests/support/fake_services.h"

using namespace kalimor;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A file that cannot be opened yields the marker `<missing>` instead of empty bytes, so an absent
// file never compares equal to an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Truncates a file that is already there. The ASSERT leaves only this helper: the calling test is
// marked as failed but runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Compares with a committed file; on a mismatch writes what came out beside it
// as <name>.fail, for a diff and, once checked, to replace the golden file.
void expectGolden(const QString& actual, const QString& goldenName)
{
    // The macro has to expand to a string literal, because it is joined with "/golden/" at compile
    // time.
    const QString path = QStringLiteral(KALIMOR_TEST_FIXTURES_DIR "/golden/") + goldenName;
    const QByteArray expected = readAll(path);
    const QByteArray got = actual.toUtf8();
    const QString failPath = path + QStringLiteral(".fail");
    // A match also clears a `.fail` left by an earlier run, so such a file does not outlive the
    // mismatch it recorded.
    if (got == expected) {
        QFile::remove(failPath);
        return;
    }
    QFile fail(failPath);
    if (fail.open(QIODevice::WriteOnly))
        fail.write(got);
    // Stands outside the `if`, so the mismatch is reported even when the `.fail` file could not be
    // opened.
    ADD_FAILURE() << "export differs from " << path.toStdString() << "; written to " << failPath.toStdString();
}

// Files written while it lives may not grow beyond `bytes`: the way to make a
// write fail for a test that runs as root, for whom no permission stops it.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit stays at its saved value, which lets the
    // destructor raise the soft one again without special rights.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Must come before the limit is lowered: by default SIGXFSZ ends the process. With the
        // signal ignored, a write past the limit fails with EFBIG and the code under test gets to
        // handle it.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse: the limit goes up first, so at no moment is the low limit in force
    // together with the signal's default action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Takes the write right on `folder` away while it lives. A test that runs as
// root keeps every right whatever the mode says, so it also acts as the
// unprivileged user "nobody" meanwhile (its real id stays root, which is what
// lets the destructor switch back).
class WithoutWriteRight {
public:
    // The mode is changed while the process still acts as its original user, since "nobody" would
    // not own the folder and could not change it. The name is kept in its encoded form because the
    // system calls here and in the other methods take bytes.
    explicit WithoutWriteRight(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        ::chmod(folder_.constData(), 0555);
        if (::geteuid() == 0) {
            // The group is switched first, while the effective user is still root; after `seteuid`
            // the process would no longer have the right to change its group to this one.
            asNobody_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        }
    }
    // Reverses the constructor's switch: the user id goes back to root first, because regaining
    // the group and changing the folder's mode both depend on it.
    ~WithoutWriteRight()
    {
        if (asNobody_) {
            // The results are held in unused variables only to quiet warnings about ignored return
            // values; a destructor has no way to hand an error to the test.
            [[maybe_unused]] const int uid = ::seteuid(0);
            [[maybe_unused]] const int gid = ::setegid(0);
        }
        ::chmod(folder_.constData(), 0755);
    }
    // Whether a write into the folder is really refused now.
    bool holds() const
    {
        // Tries to create a file instead of reading the mode bits, since the bits do not tell what
        // a process with root's rights may do.
        const QByteArray probe = folder_ + "/.probe";
        // O_EXCL makes the probe a pure creation, so a file that already has this name is neither
        // opened nor, below, removed.
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        // Only EACCES counts as the refusal wanted here. Another error, such as ENOENT for a
        // folder that is not there, gives false, and the caller does not take it for a missing
        // write right.
        if (fd < 0)
            return errno == EACCES;
        ::close(fd);
        ::unlink(probe.constData());
        // Reached when the file could be created. It has been removed again by now, so later
        // checks of the folder's contents do not see it.
        return false;
    }

private:
    // Serves as both the user id and the group id.
    static constexpr uid_t kNobody = 65534;
    QByteArray folder_;
    // True only when both switches succeeded; the destructor switches back only then.
    bool asNobody_ = false;
};

// GoogleTest builds a new object of this class for each test, so notes, markings, files and queued
// answers do not carry over from one test to the next.
class Export : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // folders, the databases and `repo`.
        ASSERT_TRUE(dir.isValid());
        dbDir = dir.filePath(QStringLiteral("db"));
        db = test::openSearchFixture(dbDir);
        repo = std::make_unique<Repo>(db);
        // Each reading is one higher than the last, starting with 1'700'000'000'001. Times taken
        // from it are distinct and rising, so an order by time does not depend on how fast the
        // test runs. The lambda holds `this`, which is sound because `repo` is a member and goes
        // away with the fixture.
        repo->setClock([this] { return ++now; });
        target = dir.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(target));
    }

    // Uses the same "gold" and "highlight" for each marking, so tests differ only in key, text and
    // note. A result of 0 or less counts as a failure, which ends this helper but not the test.
    void mark(const QString& key, const QString& text, const std::optional<QString>& note = std::nullopt)
    {
        ASSERT_GT(repo->addAnnotation(key, text, QStringLiteral("gold"), QStringLiteral("highlight"), note), 0);
    }

    // Runs one export or backup with the dialog answering `answer`.
    SaveOutcome run(void (*action)(Repo&, SaveDialog&, SaveDone), std::optional<QString> answer)
    {
        // Has to be queued before the action starts, because the fake dialog answers during that
        // call. An empty optional stands for the user cancelling.
        dialog.answers.push_back(std::move(answer));
        // The callback writes to this local by reference, so it must have run before `run`
        // returns.
        std::optional<SaveOutcome> outcome;
        action(*repo, dialog, [&](const SaveOutcome& o) { outcome = o; });
        EXPECT_TRUE(outcome) << "the fake dialog answers at once";
        // If no outcome arrived, the caller gets a failed one with its own text instead of reading
        // an empty optional; the EXPECT above has already recorded the failure.
        return outcome.value_or(SaveOutcome::failed(QStringLiteral("no answer")));
    }

    // Opening the copy and querying it also shows that it is a real database with a `notes` table,
    // which a look at the file's size or existence would not. The fallback -1 cannot be mistaken
    // for a count.
    int notesIn(const QString& path)
    {
        Database copy = Database::open(path, Database::Mode::readOnly);
        return copy.query(QStringLiteral("SELECT COUNT(*) AS n FROM notes")).first([](const Row& r) {
            return r.integer("n");
        }).value_or(-1);
    }

    // Hidden files are listed too, so a leftover temporary whose name starts with a dot does not
    // go unnoticed. Sorting by name lets tests compare the result with a fixed list.
    QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Declared before `db` and `repo`, and therefore destroyed after them: the fixture lets go of
    // its databases before the folder that holds them is deleted.
    QTemporaryDir dir;
    QString dbDir;
    // A sibling of `dbDir`, not a folder inside it, because targets below the database folder are
    // refused.
    QString target;
    std::shared_ptr<KalimorDb> db;
    std::unique_ptr<Repo> repo;
    test::FakeSaveDialog dialog;
    qint64 now = 1'700'000'000'000;
};

// A fixed day keeps the expected texts the same whenever the tests run. Its month and day have one
// digit each, so 2026-03-07 also shows the padding with zeros.
const QDate kDay(2026, 3, 7);

} // namespace

// With nothing to export the text still has its title and date, then a placeholder in place of the
// section headings.
TEST_F(Export, EmptyExport)
{
    EXPECT_EQ(buildNotesMarkdown(*repo, kDay), QStringLiteral("# Kalimor — Notizen & Markierungen\n"
                                                              "\n"
                                                              "Exportiert am 2026-03-07.\n"
                                                              "\n"
                                                              "_Noch keine Notizen oder Markierungen._\n"));
}

// The blanks around the note are trimmed, and with no markings their section is left out entirely,
// without an empty heading.
TEST_F(Export, NotesWithoutMarkings)
{
    repo->addNote(2, 255, QStringLiteral("  zwei Worte  "));
    EXPECT_EQ(buildNotesMarkdown(*repo, kDay), QStringLiteral("# Kalimor — Notizen & Markierungen\n"
                                                              "\n"
                                                              "Exportiert am 2026-03-07.\n"
                                                              "\n"
                                                              "## Vers-Notizen\n"
                                                              "\n"
                                                              "### Die Kuh 2:255\n"
                                                              "\n"
                                                              "zwei Worte\n"
                                                              "\n"));
}

// The order of the calls is part of this test: the clock rises with its readings and the export
// puts newer entries first. Adding, removing or moving a line here therefore means renewing the
// golden file as well.
TEST_F(Export, GoldenText)
{
    repo->addNote(1, 1, QStringLiteral("Bismillah-Notiz"));
    repo->addNote(3, 5, QStringLiteral("Zu einer Sure, die nicht im Bestand ist."));
    // Blanks at the ends and runs of blanks inside one note, so the golden text fixes how each of
    // them is treated.
    repo->addNote(2, 255, QStringLiteral("  Thronvers  mit   Abstand  "));
    repo->addNote(114, 1, QStringLiteral("Zwei\nZeilen"));

    mark(QStringLiteral("section:1"), QStringLiteral("Das Morgengebet"));
    // Same key as the marking before it, so the two belong to one source; text and note both carry
    // outer blanks.
    mark(QStringLiteral("section:1"), QStringLiteral(" vor Sonnenaufgang "), QStringLiteral("  Wichtig  "));
    mark(QStringLiteral("section:3"), QStringLiteral("Der Abend")); // heading NULL: the book's title alone
    mark(QStringLiteral("section:2:ar"), s("صلاة الظهر"));
    mark(QStringLiteral("hadith:10:de"), QStringLiteral("Absichten"), QStringLiteral(" \t ")); // blank note: no line
    mark(QStringLiteral("hadith:10:ar"), s("الأعمال"));   // same label, same group
    mark(QStringLiteral("tafsir:sundrel_en:1:1"), QStringLiteral("commentary"));
    mark(QStringLiteral("tafsir:gone_key:2:255"), QStringLiteral("Throne"));      // tafsir no longer there
    mark(QStringLiteral("tafsir:klammer_de:1:2"), QStringLiteral("Lob"));          // title cut at "("
    mark(QStringLiteral("tafsir:sundrel_en:02:255"), QStringLiteral("Kursi"));     // parts as they stand
    mark(QStringLiteral("trans:de_morvaken:2:255"), QStringLiteral("Allah"));
    mark(QStringLiteral("trans:xx_unknown:1:2"), QStringLiteral("Lob gehört")); // translation no longer there
    mark(QStringLiteral("trans:en_sahih:x:1"), QStringLiteral("praise"));       // not a number: raw key
    mark(QStringLiteral("trans:en_sahih:3:1"), QStringLiteral("unknown surah")); // no such surah: raw key
    mark(QStringLiteral("enc:5:31:de"), QStringLiteral("erste Kalif"));
    mark(QStringLiteral("sharh:jami:1:0"), s("الشرح"));
    mark(QStringLiteral("tafsir-ayah:sundrel_en:1:1"), s("بسم"));
    mark(QStringLiteral("section:abc"), QStringLiteral("kaputt"));
    mark(QStringLiteral("hadith:999:de"), QStringLiteral("fehlt"));
    mark(QStringLiteral("tafsir:sundrel_en:1"), QStringLiteral("zu kurz"));
    // Returns to `section:1` after many other sources, this time with line breaks in both the text
    // and the note.
    mark(QStringLiteral("section:1"), QStringLiteral("Sonnenaufgang\nzweite Zeile"),
         QStringLiteral("Zeile eins\nZeile zwei"));

    // The fixed day is passed in because the golden file contains the date line.
    expectGolden(buildNotesMarkdown(*repo, kDay), QStringLiteral("notes_export.md"));
}

// A label is either built in full or absent; there is no partial label for a key that resolves
// only halfway. The language at the end of a key does not show: `section:2:ar` gives the same kind
// of label as `section:1`.
TEST_F(Export, SourceLabels)
{
    struct Case {
        QString key;
        std::optional<QString> label;
    };
    // In `hadith:11:en` the 11 selects the hadith, while the label shows its number within the
    // collection, "No. 2". Surah numbers 0 and -2 parse as numbers but name no surah, so they give
    // no label, just like an unknown kind, a key without its parts or an empty key.
    const Case cases[] = {
        {QStringLiteral("section:1"), QStringLiteral("Das Buch des Gebets · Der Morgen")},
        {QStringLiteral("section:2:ar"), QStringLiteral("Das Buch des Gebets · Der Mittag")},
        {QStringLiteral("section:3"), QStringLiteral("Das Buch des Gebets")},
        {QStringLiteral("section:900"), std::nullopt}, // its book is missing
        {QStringLiteral("hadith:11:en"), QStringLiteral("Die Vierzig · No. 2")},
        {QStringLiteral("tafsir:muyassar_ar:1:1"), s("التفسير الميسر · Die Eröffnende 1:1")},
        {QStringLiteral("trans:tr_empty:112:4"), QStringLiteral("Boş · Die Aufrichtigkeit 112:4")},
        {QStringLiteral("trans:en_sahih:0:1"), std::nullopt},
        {QStringLiteral("trans:en_sahih:-2:1"), std::nullopt},
        {QStringLiteral("book:1"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("section"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sourceLabel(*repo, c.key), c.label) << c.key.toStdString();
}

// The counts are large so that a row limit anywhere between the tables and the text would show up
// as missing entries.
TEST_F(Export, EveryNoteAndMarkingIsExported)
{
    // One transaction around all 850 inserts, so SQLite commits once and not after each row.
    db->user.exec(QStringLiteral("BEGIN"));
    for (int i = 1; i <= 250; ++i)
        repo->addNote(2, i, QStringLiteral("Notiz %1").arg(i));
    for (int i = 1; i <= 600; ++i)
        mark(QStringLiteral("enc:5:31:de"), QStringLiteral("Markierung %1").arg(i));
    db->user.exec(QStringLiteral("COMMIT"));

    const QString text = buildNotesMarkdown(*repo, kDay);
    // The leading line break ties each match to the start of a line. These two counts also support
    // the order checks below: `indexOf` gives -1 for a missing entry, which would pass as
    // "earlier".
    EXPECT_EQ(text.count(QStringLiteral("\n### Die Kuh ")), 250);
    EXPECT_EQ(text.count(QStringLiteral("\n- „Markierung ")), 600);
    // Newest first.
    EXPECT_LT(text.indexOf(QStringLiteral("### Die Kuh 2:250\n")), text.indexOf(QStringLiteral("### Die Kuh 2:1\n")));
    // The closing quote belongs to the search text: without it, the search for marking 1 would
    // also match markings 10 or 100. The line break after "2:1" above does the same for the
    // verses.
    EXPECT_LT(text.indexOf(QStringLiteral("„Markierung 600“")), text.indexOf(QStringLiteral("„Markierung 1“")));
}

TEST_F(Export, MarkdownExportAsksWritesAndReplaces)
{
    repo->addNote(1, 1, QStringLiteral("Eine Notiz"));
    const QString path = QDir(target).filePath(QStringLiteral("notizen.md"));
    // The target exists from the start, so the cancelled run shows that it stays untouched and the
    // second run that it is replaced.
    writeFile(path, "old content that is longer than nothing");

    EXPECT_EQ(run(exportNotesMarkdown, std::nullopt).status, SaveOutcome::Status::cancelled);
    EXPECT_EQ(readAll(path), QByteArray("old content that is longer than nothing")) << "cancel writes nothing";
    EXPECT_EQ(dialog.lastSuggestedName,
              QStringLiteral("Kalimor-Notizen-") + exportDateStamp(QDate::currentDate()) + QStringLiteral(".md"));
    EXPECT_EQ(dialog.lastFilters, QStringList{QStringLiteral("Markdown (*.md)")});

    const SaveOutcome saved = run(exportNotesMarkdown, path);
    EXPECT_EQ(saved.status, SaveOutcome::Status::saved);
    EXPECT_EQ(saved.path, path);
    // Built without `kDay`, because a real export carries the current date.
    EXPECT_EQ(readAll(path), buildNotesMarkdown(*repo).toUtf8());
    // Lists the whole folder, hidden files included, so a temporary of whatever name would make
    // the comparison fail.
    EXPECT_EQ(filesIn(target), QStringList{QStringLiteral("notizen.md")}) << "no temporary file left";
}

// The 50 notes alone come to more than 2,000 bytes, well over the 512 allowed below, so the write
// is certain to hit the limit.
TEST_F(Export, FailedMarkdownWriteLeavesTheOldFile)
{
    db->user.exec(QStringLiteral("BEGIN"));
    for (int i = 1; i <= 50; ++i)
        repo->addNote(2, i, QStringLiteral("Eine längere Notiz, damit die Datei wächst: %1").arg(i));
    db->user.exec(QStringLiteral("COMMIT"));
    const QString path = QDir(target).filePath(QStringLiteral("notizen.md"));
    writeFile(path, "the old export");

    // Declared outside the block so that it outlives the guard: the limit covers the export only
    // and is lifted before the checks run.
    SaveOutcome outcome;
    {
        const FileSizeLimit limit(512);
        outcome = run(exportNotesMarkdown, path);
    }
    EXPECT_EQ(outcome.status, SaveOutcome::Status::failed);
    // The write's own cause, not the cancel that follows it.
    EXPECT_EQ(outcome.error, s("Die Datei „") + QDir::toNativeSeparators(path)
                                 + s("“ konnte nicht geschrieben werden. Kein Speicherplatz mehr frei."));
    EXPECT_EQ(readAll(path), QByteArray("the old export"));
    EXPECT_EQ(filesIn(target), QStringList{QStringLiteral("notizen.md")});

    // A second cause with its own reason: the parent folders are missing, and the export reports
    // that instead of creating them.
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/x.md"));
    const SaveOutcome noFolder = run(exportNotesMarkdown, nowhere);
    EXPECT_EQ(noFolder.status, SaveOutcome::Status::failed);
    EXPECT_EQ(noFolder.error, s("Die Datei „") + QDir::toNativeSeparators(nowhere)
                                  + s("“ konnte nicht geschrieben werden. Der Zielordner existiert nicht."));
}

TEST_F(Export, MarkdownExportNeverReplacesALiveDatabase)
{
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    const QString live = QDir(dbDir).filePath(QStringLiteral("user.db"));
    // Read after the note was added, so that note's own write is not taken for a change made by
    // the export.
    const QByteArray before = readAll(live);
    // The second target is a file that does not exist yet. Its refusal shows that the folder
    // decides, not whether a live database would be overwritten.
    for (const QString& t : {live, QDir(dbDir).filePath(QStringLiteral("notizen.md"))}) {
        const SaveOutcome outcome = run(exportNotesMarkdown, t);
        EXPECT_EQ(outcome.status, SaveOutcome::Status::failed) << t.toStdString();
        EXPECT_EQ(outcome.error, QStringLiteral("Der Export kann nicht im Datenbankordner von Kalimor gespeichert "
                                                "werden. Bitte wähle einen anderen Ordner."));
    }
    EXPECT_EQ(readAll(live), before);
    EXPECT_FALSE(QFile::exists(QDir(dbDir).filePath(QStringLiteral("notizen.md"))));
    EXPECT_EQ(repo->notes().size(), 1u);
}

TEST_F(Export, BackupCancelNewFileAndOverwrite)
{
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    const QString path = QDir(target).filePath(QStringLiteral("sicherung.db"));

    // Cancelling must not leave even an empty file behind, which the next line checks.
    EXPECT_EQ(run(backupUserDb, std::nullopt).status, SaveOutcome::Status::cancelled);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(dialog.lastSuggestedName,
              QStringLiteral("Kalimor-Sicherung-") + exportDateStamp(QDate::currentDate()) + QStringLiteral(".db"));
    EXPECT_EQ(dialog.lastFilters, QStringList{QStringLiteral("SQLite (*.db)")});

    const SaveOutcome fresh = run(backupUserDb, path);
    ASSERT_EQ(fresh.status, SaveOutcome::Status::saved) << fresh.error.toStdString();
    EXPECT_EQ(fresh.path, path);
    // One note now and two after the second run: the rising count proves that the second backup
    // holds fresh data and is not the old file left in place.
    EXPECT_EQ(notesIn(path), 1);

    // Over an existing backup: replaced by the new copy.
    repo->addNote(1, 1, QStringLiteral("Noch eine"));
    const SaveOutcome again = run(backupUserDb, path);
    ASSERT_EQ(again.status, SaveOutcome::Status::saved) << again.error.toStdString();
    EXPECT_EQ(notesIn(path), 2);

    // Over a file that is no database at all.
    const QString other = QDir(target).filePath(QStringLiteral("irgendwas.db"));
    writeFile(other, "not a database");
    // The old content is not read as a database, so plain text under the chosen name does not stop
    // the backup.
    ASSERT_EQ(run(backupUserDb, other).status, SaveOutcome::Status::saved);
    EXPECT_EQ(notesIn(other), 2);
    // Exactly the two chosen files: neither a temporary nor a SQLite side file stays next to them.
    EXPECT_EQ(filesIn(target), (QStringList{QStringLiteral("irgendwas.db"), QStringLiteral("sicherung.db")}));
}

TEST_F(Export, FailedBackupLeavesTheOldFileAndNoTemporary)
{
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    const QString path = QDir(target).filePath(QStringLiteral("sicherung.db"));
    writeFile(path, "the previous backup");

    // Each case brings its own closure, because the condition that makes the backup fail has to be
    // set up and removed around that one run.
    struct Failure {
        const char* name;
        std::function<SaveOutcome()> runIt;
        QString reason;
    };
    const Failure failures[] = {
        {"the copy cannot be written in full",
         [&] {
             // The copy of the database needs more than 1024 bytes, so writing it stops partway.
             // The expected reason is the one for a full disk, because the limit's EFBIG is
             // treated as lack of space.
             const FileSizeLimit limit(1024);
             return run(backupUserDb, path);
         },
         QStringLiteral("Kein Speicherplatz mehr frei.")},
        {"the database refuses the copy",
         [&] {
             db->user.exec(QStringLiteral("BEGIN")); // no VACUUM inside a transaction
             const SaveOutcome o = run(backupUserDb, path);
             // Ends the transaction before the closure returns, so the connection is usable for
             // the checks that follow. Nothing was changed inside it, so the note added at the
             // start remains.
             db->user.exec(QStringLiteral("ROLLBACK"));
             return o;
         },
         QStringLiteral("Ein unerwarteter Fehler ist aufgetreten.")},
    };
    for (const Failure& f : failures) {
        const SaveOutcome outcome = f.runIt();
        EXPECT_EQ(outcome.status, SaveOutcome::Status::failed) << f.name;
        // German, with neither SQL nor SQLite's English.
        EXPECT_EQ(outcome.error.toStdString(), (s("Die Sicherung „") + QDir::toNativeSeparators(path)
                                                   + s("“ konnte nicht erstellt werden. ") + f.reason)
                                                      .toStdString())
            << f.name;
        // Both cases use the same target, so the old bytes must survive the first failure for the
        // second case to start from the same state.
        EXPECT_EQ(readAll(path), QByteArray("the previous backup")) << f.name;
        EXPECT_EQ(filesIn(target), QStringList{QStringLiteral("sicherung.db")}) << f.name;
    }
    // The live database is as it was.
    EXPECT_EQ(repo->notes().size(), 1u);
}

TEST_F(Export, BackupIntoTheDatabaseFolderIsRefused)
{
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    // Both snapshots are taken after the note is added, so a difference at the end can only stem
    // from the backup attempts.
    const QByteArray userDb = readAll(QDir(dbDir).filePath(QStringLiteral("user.db")));
    const QByteArray quranDb = readAll(QDir(dbDir).filePath(QStringLiteral("quran.db")));
    // Has to exist, so that the paths through `sub` below lead somewhere and are refused for where
    // they end, not for a missing folder.
    QDir().mkpath(QDir(dbDir).filePath(QStringLiteral("sub")));

    // Covers a live file, another database, a new name in the folder, a path that reaches
    // `user.db` by a detour and a subfolder. `sub/../user.db` shows that the path is resolved
    // before it is judged, `sub/copy.db` that folders further down are protected too.
    const QString targets[] = {
        QDir(dbDir).filePath(QStringLiteral("user.db")),
        QDir(dbDir).filePath(QStringLiteral("quran.db")),
        QDir(dbDir).filePath(QStringLiteral("Kalimor-Sicherung.db")),
        QDir(dbDir).filePath(QStringLiteral("sub/../user.db")),
        QDir(dbDir).filePath(QStringLiteral("sub/copy.db")),
    };
    for (const QString& t : targets) {
        const SaveOutcome outcome = run(backupUserDb, t);
        EXPECT_EQ(outcome.status, SaveOutcome::Status::failed) << t.toStdString();
        EXPECT_EQ(outcome.error, QStringLiteral("Die Sicherung kann nicht im Datenbankordner von Kalimor gespeichert "
                                                "werden. Bitte wähle einen anderen Ordner."));
    }
    // A link elsewhere that points into the folder is refused as well.
    const QString link = QDir(target).filePath(QStringLiteral("link.db"));
    ASSERT_TRUE(QFile::link(QDir(dbDir).filePath(QStringLiteral("user.db")), link));
    EXPECT_EQ(run(backupUserDb, link).status, SaveOutcome::Status::failed);

    EXPECT_EQ(readAll(QDir(dbDir).filePath(QStringLiteral("user.db"))), userDb);
    EXPECT_EQ(readAll(QDir(dbDir).filePath(QStringLiteral("quran.db"))), quranDb);
    EXPECT_FALSE(QFile::exists(QDir(dbDir).filePath(QStringLiteral("Kalimor-Sicherung.db"))));
    // Also rules out a temporary left in the subfolder.
    EXPECT_TRUE(QDir(QDir(dbDir).filePath(QStringLiteral("sub"))).isEmpty());
    EXPECT_EQ(repo->notes().size(), 1u);
}

TEST_F(Export, AFolderWithoutWriteRightIsNamedAsSuch)
{
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    // "nobody" must reach the folder through the temporary one.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // A folder of its own, because the guard changes its mode and the test later expects it to be
    // empty.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    struct Case {
        const char* name;
        void (*action)(Repo&, SaveDialog&, SaveDone);
        QString file;
        // The first sentence of the message, with `%1` for the path; the reason is the same in
        // both cases and is appended at the check.
        QString lead;
    };
    const Case cases[] = {
        {"export", exportNotesMarkdown, QStringLiteral("notizen.md"), s("Die Datei „%1“ konnte nicht geschrieben werden.")},
        {"backup", backupUserDb, QStringLiteral("sicherung.db"), s("Die Sicherung „%1“ konnte nicht erstellt werden.")},
    };
    for (const Case& c : cases) {
        const QString path = QDir(locked).filePath(c.file);
        SaveOutcome outcome;
        {
            // Lives only for the inner block. On the early return by GTEST_SKIP its destructor
            // still runs, so the process gets back its user and the folder its mode.
            const WithoutWriteRight guard(locked);
            if (!guard.holds())
                GTEST_SKIP() << "this process cannot lose its write right";
            outcome = run(c.action, path);
        }
        EXPECT_EQ(outcome.status, SaveOutcome::Status::failed) << c.name;
        EXPECT_EQ(outcome.error, c.lead.arg(QDir::toNativeSeparators(path)) + s(" Keine Schreibrechte für diesen Ort."))
            << c.name;
        // Neither the target nor a temporary was created. It also keeps the second case from
        // finding a file left by the first.
        EXPECT_TRUE(filesIn(locked).isEmpty()) << c.name;
    }
    EXPECT_EQ(repo->notes().size(), 1u);
}

// Uses plain TEST because these functions need neither a database nor a folder. The same cause can
// arrive as an errno, as a Qt file error or as an SQLite error, and the user should read one text
// for it.
TEST(SaveProblem, EachDialectOfACauseGivesTheSameGermanReason)
{
    const QString noSpace = QStringLiteral("Kein Speicherplatz mehr frei.");
    const QString noRight = s("Keine Schreibrechte für diesen Ort.");
    const QString noFolder = QStringLiteral("Der Zielordner existiert nicht.");
    const QString other = QStringLiteral("Ein unerwarteter Fehler ist aufgetreten.");
    struct Case {
        const char* name;
        SaveProblem problem;
        QString text;
    };
    // A specific code decides by itself: Qt's ResourceError means no space even with errno 0. A
    // general one depends on the errno that comes with it: WriteError with ENOSPC gives no space,
    // WriteError with 0 gives the unexpected error. The same holds for SQLite, where SQLITE_IOERR
    // with EFBIG means no space, and without an errno it stays unexplained. The English messages
    // passed to DbError do not appear in the expected texts.
    const Case cases[] = {
        {"ENOSPC", problemOfErrno(ENOSPC), noSpace},
        {"EDQUOT", problemOfErrno(EDQUOT), noSpace},
        {"EFBIG", problemOfErrno(EFBIG), noSpace},
        {"EACCES", problemOfErrno(EACCES), noRight},
        {"EPERM", problemOfErrno(EPERM), noRight},
        {"EROFS", problemOfErrno(EROFS), noRight},
        {"ENOENT", problemOfErrno(ENOENT), noFolder},
        {"ENOTDIR", problemOfErrno(ENOTDIR), noFolder},
        {"EIO", problemOfErrno(EIO), other},
        {"no errno", problemOfErrno(0), other},
        {"ResourceError", problemOfFileError(QFileDevice::ResourceError, 0), noSpace},
        {"PermissionsError", problemOfFileError(QFileDevice::PermissionsError, 0), noRight},
        {"OpenError with EACCES", problemOfFileError(QFileDevice::OpenError, EACCES), noRight},
        {"WriteError with ENOSPC", problemOfFileError(QFileDevice::WriteError, ENOSPC), noSpace},
        {"WriteError alone", problemOfFileError(QFileDevice::WriteError, 0), other},
        {"SQLITE_FULL", problemOfDbError(DbError(QStringLiteral("database or disk is full"), SQLITE_FULL, SQLITE_FULL)),
         noSpace},
        {"SQLITE_READONLY",
         problemOfDbError(DbError(QStringLiteral("readonly"), SQLITE_READONLY, SQLITE_READONLY_DIRECTORY)), noRight},
        {"SQLITE_PERM", problemOfDbError(DbError(QStringLiteral("perm"), SQLITE_PERM, SQLITE_PERM)), noRight},
        {"SQLITE_IOERR from EFBIG",
         problemOfDbError(DbError(QStringLiteral("disk I/O error"), SQLITE_IOERR, SQLITE_IOERR_WRITE, {}, EFBIG)),
         noSpace},
        {"SQLITE_CANTOPEN from EACCES",
         problemOfDbError(DbError(QStringLiteral("unable to open"), SQLITE_CANTOPEN, SQLITE_CANTOPEN, {}, EACCES)),
         noRight},
        {"SQLITE_IOERR unexplained",
         problemOfDbError(DbError(QStringLiteral("disk I/O error"), SQLITE_IOERR, SQLITE_IOERR_READ)), other},
        {"SQLITE_ERROR", problemOfDbError(DbError(QStringLiteral("no such table"), SQLITE_ERROR, SQLITE_ERROR)), other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(problemText(c.problem), c.text) << c.name;
}

TEST_F(Export, ALinkIsFollowedToItsEndBeforeTheChecks)
{
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    // Compared after each case, so a file created in the database folder is noticed at the case
    // that caused it.
    const QStringList dbFilesBefore = filesIn(dbDir);
    const QString out = target;
    // Hides the fixture's member `db` within this test; here the name means the folder's path, not
    // the open databases.
    const QString db = dbDir;
    // Only joins folder and name, without touching the disk, so it also serves for links and
    // targets that do not exist.
    const auto at = [](const QString& folder, const char* name) { return QDir(folder).filePath(QString::fromUtf8(name)); };
    const QString inDbFolder = QStringLiteral("Der Export kann nicht im Datenbankordner von Kalimor gespeichert "
                                              "werden. Bitte wähle einen anderen Ordner.");
    struct Case {
        const char* name;
        // (link, where it points), made in this order
        std::vector<std::pair<QString, QString>> links;
        // What the dialog answers. It need not be a link itself: `dblink/notizen.md` is an
        // ordinary name below a linked folder.
        QString chosen;
        // The file the export must land in, or none when it is refused with `refusal`.
        std::optional<QString> landsIn;
        // Compared only when `landsIn` is empty, so the cases that succeed leave it blank.
        QString refusal;
    };
    // Link names differ from case to case because the links stay in `out` until the test ends. A
    // relative target counts from the link's own folder: `../db/notizen.md` seen from `out` is
    // `db/notizen.md`. In the chain, `a1.md` leads to `b1.md`, then `c1.md`, then `spaet.md` in
    // the database folder, so only following it to its end reveals the refusal.
    const Case cases[] = {
        {"a dangling link into the database folder",
         {{at(out, "dangling.md"), at(db, "notizen.md")}}, at(out, "dangling.md"), std::nullopt, inDbFolder},
        {"a relative dangling link into it",
         {{at(out, "relative.md"), QStringLiteral("../db/notizen.md")}}, at(out, "relative.md"), std::nullopt,
         inDbFolder},
        {"a chain that ends in it",
         {{at(out, "c1.md"), at(db, "spaet.md")}, {at(out, "b1.md"), at(out, "c1.md")},
          {at(out, "a1.md"), QStringLiteral("b1.md")}},
         at(out, "a1.md"), std::nullopt, inDbFolder},
        {"a link to a live database",
         {{at(out, "live.md"), at(db, "user.db")}}, at(out, "live.md"), std::nullopt, inDbFolder},
        {"a link to the database folder itself",
         {{at(out, "folder.md"), db}}, at(out, "folder.md"), std::nullopt, inDbFolder},
        {"a file below a folder link into it",
         {{at(out, "dblink"), db}}, at(out, "dblink/notizen.md"), std::nullopt, inDbFolder},
        {"a loop of two",
         {{at(out, "loop1.md"), at(out, "loop2.md")}, {at(out, "loop2.md"), at(out, "loop1.md")}},
         at(out, "loop1.md"), std::nullopt,
         s("„") + QDir::toNativeSeparators(at(out, "loop1.md"))
             + s("“ ist eine Verknüpfung, die im Kreis oder über zu viele Stationen führt.")},
        {"a link to itself",
         {{at(out, "self.md"), at(out, "self.md")}}, at(out, "self.md"), std::nullopt,
         s("„") + QDir::toNativeSeparators(at(out, "self.md"))
             + s("“ ist eine Verknüpfung, die im Kreis oder über zu viele Stationen führt.")},
        {"a dangling chain that ends elsewhere",
         {{at(out, "end2.md"), at(out, "ziel.md")}, {at(out, "end1.md"), QStringLiteral("end2.md")}},
         at(out, "end1.md"), at(out, "ziel.md"), QString()},
        {"a link to an existing file elsewhere",
         {{at(out, "existing.md"), at(out, "alt.md")}}, at(out, "existing.md"), at(out, "alt.md"), QString()},
    };
    // Gives the last case its existing file. `ziel.md` is deliberately not created, so the chain
    // before it really dangles.
    writeFile(at(out, "alt.md"), "the old export");
    for (const Case& c : cases) {
        // `symlink` stores the target text without checking it, which is why links to nothing,
        // loops and a link to itself can be made here.
        for (const auto& [link, pointsTo] : c.links)
            ASSERT_EQ(::symlink(QFile::encodeName(pointsTo).constData(), QFile::encodeName(link).constData()), 0)
                << c.name << ": " << link.toStdString();
        const SaveOutcome outcome = run(exportNotesMarkdown, c.chosen);
        if (c.landsIn) {
            ASSERT_EQ(outcome.status, SaveOutcome::Status::saved) << c.name << ": " << outcome.error.toStdString();
            // Read under the final name and not through the link, so this proves where the bytes
            // landed.
            EXPECT_EQ(readAll(*c.landsIn), buildNotesMarkdown(*repo).toUtf8()) << c.name;
            // The links stay links.
            for (const auto& [link, pointsTo] : c.links)
                EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.name << ": " << link.toStdString();
        } else {
            EXPECT_EQ(outcome.status, SaveOutcome::Status::failed) << c.name;
            EXPECT_EQ(outcome.error.toStdString(), c.refusal.toStdString()) << c.name;
        }
        // Holds for both branches: a successful export must not leave anything in the database
        // folder either.
        EXPECT_EQ(filesIn(db), dbFilesBefore) << c.name;
    }
    EXPECT_EQ(repo->notes().size(), 1u);
}

TEST_F(Export, ChainsUpToTheSystemsLimitAreFollowedLongerOnesRefused)
{
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    // Linux follows at most 40 symbolic links when it resolves a path. These two lengths sit on
    // either side of that limit, so an off-by-one in the count fails one of them.
    for (const int length : {40, 41}) {
        // A separate folder for each length, as both chains use the same link names.
        const QString folder = QDir(target).filePath(QStringLiteral("chain%1").arg(length));
        ASSERT_TRUE(QDir().mkpath(folder));
        // link0 → link1 → … → link<length-1> → ziel.md
        for (int i = 0; i < length; ++i) {
            // With length 40 the links run from `link0` to `link39`, and `link39` points to
            // `ziel.md`: 40 steps. With 41, `link40` is the last. The targets are bare names, so
            // they resolve inside the chain's own folder.
            const QString to = i + 1 < length ? QStringLiteral("link%1").arg(i + 1) : QStringLiteral("ziel.md");
            ASSERT_TRUE(QFile::link(to, QDir(folder).filePath(QStringLiteral("link%1").arg(i))));
        }
        const SaveOutcome outcome = run(exportNotesMarkdown, QDir(folder).filePath(QStringLiteral("link0")));
        if (length <= 40) {
            EXPECT_EQ(outcome.status, SaveOutcome::Status::saved) << length << outcome.error.toStdString();
            EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("ziel.md")))) << length;
        } else {
            EXPECT_EQ(outcome.status, SaveOutcome::Status::failed) << length;
            // Asks for the end of the chain by its own name, so the answer does not depend on the
            // system following 41 links.
            EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("ziel.md")))) << length;
        }
    }
}

TEST_F(Export, ABackupThroughADanglingLinkIntoTheDatabaseFolderIsRefused)
{
    repo->addNote(2, 255, QStringLiteral("Thronvers"));
    const QStringList before = filesIn(dbDir);
    // An allowed place by its own path; only its target, which does not exist yet, lies in the
    // database folder.
    const QString link = QDir(target).filePath(QStringLiteral("sicherung.db"));
    ASSERT_TRUE(QFile::link(QDir(dbDir).filePath(QStringLiteral("Kalimor-Sicherung.db")), link));
    const SaveOutcome outcome = run(backupUserDb, link);
    EXPECT_EQ(outcome.status, SaveOutcome::Status::failed);
    EXPECT_EQ(outcome.error, s("Die Sicherung kann nicht im Datenbankordner von Kalimor gespeichert werden. "
                               "Bitte wähle einen anderen Ordner."));
    // The refusal comes without a trace: neither the link's target nor a temporary appears there.
    EXPECT_EQ(filesIn(dbDir), before);
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // Through a link that ends elsewhere the copy lands at the link's end.
    const QString elsewhere = QDir(target).filePath(QStringLiteral("anderswo.db"));
    const QString goodLink = QDir(target).filePath(QStringLiteral("gut.db"));
    ASSERT_TRUE(QFile::link(elsewhere, goodLink));
    // `anderswo.db` does not exist at this point, so this link dangles too. What separates it from
    // the refused one is only where it ends.
    ASSERT_EQ(run(backupUserDb, goodLink).status, SaveOutcome::Status::saved);
    EXPECT_EQ(notesIn(elsewhere), 1);
    // The backup was written to the target and did not replace the link with a plain file.
    EXPECT_TRUE(QFileInfo(goodLink).isSymLink());
}

// The literal below is split after \x01 and \x7f because a hex escape takes in all hex digits that
// follow, so "\x01B" would be read as one character. NUL is appended separately, since a C string
// ends at it.
TEST_F(Export, ControlCharactersNeverReachTheFile)
{
    // NUL, bell, escape, DEL and a C1 control amid text; tabs and line breaks
    // of every kind.
    const QString dirty = QString::fromUtf8("A\x01" "B\x1b[31mC\tD\nE\x7f" "F\r\nG\rH\xc2\x85I") + QChar(0)
                          + QStringLiteral("J");
    // Traced through: \x01, the escape, DEL, U+0085 and NUL vanish, while "[31m" stays, being
    // ordinary characters once the escape is gone. Tab and \n are kept, and both \r\n and a lone
    // \r become one \n.
    const QString clean = QStringLiteral("AB[31mC\tD\nEF\nG\nHIJ");
    repo->addNote(1, 1, dirty);
    mark(QStringLiteral("section:1"), dirty, dirty);
    // Once the controls are gone only a blank is left of this note, so it has to count as no note
    // at all.
    mark(QStringLiteral("section:2"), QStringLiteral("Mittag"), QString(QChar(0)) + QStringLiteral("\x01 \x02"));
    const QString path = QDir(target).filePath(QStringLiteral("notizen.md"));

    ASSERT_EQ(run(exportNotesMarkdown, path).status, SaveOutcome::Status::saved);
    const QByteArray bytes = readAll(path);
    for (const char c : bytes) {
        // `char` may be signed, and then the bytes of umlauts and quotes would be negative and
        // fail the comparison with 0x20.
        const auto u = static_cast<unsigned char>(c);
        EXPECT_TRUE(u >= 0x20 || u == '\n' || u == '\t') << "control byte " << int(u);
        EXPECT_NE(u, 0x7f);
    }
    // In UTF-8 this control takes two bytes, both above 0x7f, so the loop over single bytes cannot
    // detect it.
    EXPECT_FALSE(bytes.contains("\xc2\x85"));
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("\n\n") + clean + QStringLiteral("\n\n"))) << text.toStdString();
    // Text and note are cleaned alike, and their inner line breaks stay as they are, without extra
    // indentation.
    EXPECT_TRUE(text.contains(s("- „") + clean + s("“\n  - Notiz: ") + clean + QStringLiteral("\n")))
        << text.toStdString();
    // A note of controls and blanks only is no note.
    EXPECT_TRUE(text.contains(s("- „Mittag“\n\n"))) << text.toStdString();
    // The single hit belongs to the marking on `section:1`; the one on `section:2` must not add an
    // empty note line.
    EXPECT_EQ(text.count(QStringLiteral("Notiz: ")), 1);
}
