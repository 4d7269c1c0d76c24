// The one writer of user data: each kind of write moves exactly the counters
// that the lists showing that data watch, and a failed write moves none.
#include <gtest/gtest.h>

#include "app/state/quran_providers.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "tests/fixtures/fixture_repo_test.h"

namespace kalimor {
namespace {

// Values of the four change counters, or the difference between two readings of them. The tables
// below fill it by position: notes, marks, highlight, bookmark.
struct Ticks {
    int notes = 0;
    int marks = 0;
    int highlight = 0;
    int bookmark = 0;
    bool operator==(const Ticks&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, which would
// otherwise show the struct as raw bytes.
void PrintTo(const Ticks& t, std::ostream* os)
{
    *os << "{notes " << t.notes << ", marks " << t.marks << ", highlight " << t.highlight << ", bookmark "
        << t.bookmark << "}";
}

// Runs UserData against the fixture's repository and a real set of workspace counters. Declaration
// order matters, since workspace is built from quran and data from workspace.
class UserDataTest : public test::FixtureRepoTest {
protected:
    Ticks ticks() const
    {
        return {workspace.notesTickProvider.get(), workspace.marksTickProvider.get(),
                workspace.highlightTickProvider.get(), workspace.bookmarkTickProvider.get()};
    }
    // The counters' movement during `write`.
    template <typename F>
    Ticks moved(F&& write)
    {
        // Differences are compared instead of totals, so a table row need not know how far earlier
        // rows have moved the counters.
        const Ticks before = ticks();
        write();
        const Ticks after = ticks();
        return {after.notes - before.notes, after.marks - before.marks, after.highlight - before.highlight,
                after.bookmark - before.bookmark};
    }

    QuranProviders quran;
    WorkspaceProviders workspace{quran};
    // The repository is looked up when UserData calls the function, not while the fixture's
    // members are being constructed.
    UserData data{[this]() -> Repo& { return *repo; }, workspace};
};

// The rows run in order on one database and build on each other: a row that deletes needs the id
// stored by an earlier row, and each toggle removes what the row before it set. Reordering them
// changes the results.
TEST_F(UserDataTest, EachWriteMovesItsCounters)
{
    const QString key = QStringLiteral("trans:de_morvaken:1:1");
    // Added outside the table, so its counter movement is not measured. The erase row later
    // removes it by its text.
    const qint64 plain = data.addMarking(key, QStringLiteral("Im Namen"), QStringLiteral("gold"),
                                         QStringLiteral("highlight"));
    // Filled in by the rows that add and read by later ones. The lambdas capture by reference, so
    // they see the id at the time they run.
    qint64 noted = 0;
    qint64 note = 0;
    struct Case {
        const char* write;
        std::function<void()> run;
        Ticks expected;
    };
    // A marking written with a note moves both notes and marks, as does changing its note.
    // Deleting that marking is expected to move marks alone. A saved reading position moves none,
    // and a blank snippet returns -1 and moves none even though a note came with it.
    const Case cases[] = {
        {"verse note added", [&] { note = data.addNote(1, 1, QStringLiteral("Eröffnung")); }, {1, 0, 0, 0}},
        {"verse note deleted", [&] { data.deleteNote(note); }, {1, 0, 0, 0}},
        {"verse highlighted", [&] { EXPECT_TRUE(data.toggleHighlight(1, 2)); }, {0, 0, 1, 0}},
        {"highlight removed", [&] { EXPECT_FALSE(data.toggleHighlight(1, 2)); }, {0, 0, 1, 0}},
        {"bookmark set", [&] { EXPECT_TRUE(data.toggleAyahBookmark(1, 3, std::nullopt)); }, {0, 0, 0, 1}},
        {"bookmark removed", [&] { data.removeAyahBookmark(1, 3); }, {0, 0, 0, 1}},
        {"marking with a note", [&] {
             noted = data.addMarking(key, QStringLiteral("Allahs"), QStringLiteral("blue"), QStringLiteral("underline"),
                                     QStringLiteral("Anmerkung"));
         },
         {1, 1, 0, 0}},
        {"marking without a note", [&] {
             data.addMarking(key, QStringLiteral("des Allerbarmers"), QStringLiteral("rose"), QStringLiteral("highlight"));
         },
         {0, 1, 0, 0}},
        {"a marking's note changed", [&] { data.setMarkingNote(noted, QStringLiteral("Neu")); }, {1, 1, 0, 0}},
        {"a marking with a note deleted", [&] { data.removeMarking(noted); }, {0, 1, 0, 0}},
        {"markings erased", [&] { data.eraseMarkings(key, QStringLiteral("Im Namen")); }, {0, 1, 0, 0}},
        {"reading position saved", [&] { data.saveReadingPosition(QStringLiteral("book:3"), 12); }, {0, 0, 0, 0}},
        {"blank marking refused", [&] {
             EXPECT_EQ(data.addMarking(key, QStringLiteral("  "), QStringLiteral("gold"), QStringLiteral("highlight"),
                                       QStringLiteral("Notiz")),
                       -1);
         },
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        EXPECT_EQ(moved(c.run), c.expected);
    }

    // The writes reached the database.
    EXPECT_TRUE(repo->notes().empty());
    EXPECT_TRUE(repo->highlightsForSurah(1).empty());
    EXPECT_FALSE(repo->isAyahBookmarked(1, 3));
    EXPECT_EQ(repo->readingPosition(QStringLiteral("book:3")), 12);
    // Three markings were stored under this key; the blank one was refused and adds nothing.
    const auto left = repo->annotationsFor(key);
    ASSERT_EQ(left.size(), 1u); // the plain one was erased, the noted one deleted
    EXPECT_EQ(left[0].snippet, QStringLiteral("des Allerbarmers"));
    EXPECT_NE(left[0].id, plain);
}

TEST_F(UserDataTest, AFailedWriteMovesNoCounter)
{
    // The repository function throws, but the counters are the fixture's own, so ticks() would
    // notice if a write moved one before it reached the repository.
    UserData closed([]() -> Repo& { throw std::runtime_error("the databases are not open yet"); }, workspace);
    const Ticks before = ticks();
    EXPECT_THROW(closed.addNote(1, 1, QStringLiteral("x")), std::runtime_error);
    EXPECT_THROW(closed.toggleHighlight(1, 1), std::runtime_error);
    // Carries a note, so a success would have moved two counters.
    EXPECT_THROW(closed.addMarking(QStringLiteral("k"), QStringLiteral("s"), QStringLiteral("gold"),
                                   QStringLiteral("highlight"), QStringLiteral("n")),
                 std::runtime_error);
    EXPECT_EQ(ticks(), before);
}

} // namespace
} // namespace kalimor
