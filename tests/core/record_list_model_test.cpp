// The record list base: a new list reaches the view row by row (never as a
// reset), and a list that watches a change counter reloads when the writer of
// user data moves it.
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/state/quran_providers.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "app/core/record_list_model.h"
#include "tests/fixtures/fixture_repo_test.h"

namespace kalimor {
namespace {

// A record whose identity and content can differ apart: id is the key, label may change under the
// same id. The defaulted comparison covers both fields, so whole lists can be checked for
// equality.
struct Item {
    QString id;
    QString label;
    bool operator==(const Item&) const = default;
};

// Supplies role names, role data and the key, and leaves the comparison of contents to the base
// class.
class ItemList : public RecordList<Item> {
public:
    enum Role { IdRole = Qt::UserRole + 1, LabelRole };
    QHash<int, QByteArray> roleNames() const override { return {{IdRole, "itemId"}, {LabelRole, "label"}}; }

protected:
    QVariant roleData(const Item& item, int role) const override
    {
        // A role it does not know gives an invalid QVariant, which the model tester accepts when
        // it asks for Qt's built-in roles.
        return role == IdRole ? QVariant(item.id) : role == LabelRole ? QVariant(item.label) : QVariant();
    }
    QString keyOf(const Item& item) const override { return item.id; }
};

QList<Item> items(const char* spec)
{
    // "a b* c": ids, a star marks a changed label.
    QList<Item> out;
    // Skipping empty parts makes "" an empty list instead of one item with an empty id.
    for (const QString& word : QString::fromLatin1(spec).split(u' ', Qt::SkipEmptyParts)) {
        const bool changed = word.endsWith(u'*');
        const QString id = changed ? word.chopped(1) : word;
        out.append({id, changed ? id + QStringLiteral("-neu") : id});
    }
    return out;
}

// Records the signals of a model from the moment of construction, so it has to be created after
// the starting rows are loaded, or those would be counted too.
struct Spies {
    explicit Spies(QAbstractItemModel* m)
        : inserted(m, &QAbstractItemModel::rowsInserted), removed(m, &QAbstractItemModel::rowsRemoved),
          changed(m, &QAbstractItemModel::dataChanged), reset(m, &QAbstractItemModel::modelReset)
    {
    }
    int insertedRows() const { return rows(inserted); }
    int removedRows() const { return rows(removed); }
    // Both signals carry parent, first and last, with last included: one signal for rows 0 to 2
    // adds 2 - 0 + 1 = 3. Counting rows instead of signals leaves the base free to group
    // neighbouring rows.
    static int rows(const QSignalSpy& spy)
    {
        int n = 0;
        for (const auto& args : spy)
            n += args.at(2).toInt() - args.at(1).toInt() + 1;
        return n;
    }
    QSignalSpy inserted, removed, changed, reset;
};

TEST(RecordList, AppliesANewListRowByRow)
{
    // inserted and removed count rows, changed counts dataChanged signals.
    struct Case {
        const char* from;
        const char* to;
        int inserted;
        int removed;
        int changed;
    };
    // In "a b c d" to "b d* e" the rows a and c go, e comes, and d keeps its row with a new label:
    // 1 inserted, 2 removed, 1 changed.
    const Case cases[] = {
        {"", "a b c", 3, 0, 0},
        {"a b c", "a b c", 0, 0, 0},
        {"a b c", "a c", 0, 1, 0},
        {"a b c", "x a b y c z", 3, 0, 0},
        {"a b c", "a b* c", 0, 0, 1},
        {"a b c", "", 0, 3, 0},
        {"a b c d", "b d* e", 1, 2, 1},
        {"a b c", "c b a", 2, 2, 0}, // a reversed list keeps one row and moves the others
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        ItemList list;
        // Checks the model's consistency at its signals and ends the program on a violation.
        // Declared after the list, it is destroyed before it.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
        list.setRecords(items(c.from));
        Spies spies(&list);
        QSignalSpy count(&list, &RecordListModel::countChanged);
        list.setRecords(items(c.to));

        EXPECT_EQ(list.records(), items(c.to));
        for (int row = 0; row < list.count(); ++row)
            EXPECT_EQ(list.data(list.index(row), ItemList::LabelRole).toString(), items(c.to)[row].label);
        EXPECT_EQ(spies.insertedRows(), c.inserted);
        EXPECT_EQ(spies.removedRows(), c.removed);
        EXPECT_EQ(spies.changed.size(), c.changed);
        EXPECT_TRUE(spies.reset.isEmpty());
        // A change of size is announced once for the whole replacement. Reversing "a b c" moves
        // rows but keeps three of them, so nothing is announced.
        EXPECT_EQ(count.size(), items(c.from).size() == items(c.to).size() ? 0 : 1);
    }
}

TEST(RecordList, AFailingLoaderKeepsTheRows)
{
    ItemList list;
    list.setLoader([] { return items("a b"); });
    list.reload();
    // Created after the first successful reload, so it can catch a signal from the failing one
    // only.
    QSignalSpy reloaded(&list, &RecordListModel::reloaded);
    list.setLoader([]() -> QList<Item> { throw std::runtime_error("database is locked"); });
    list.reload(); // logs, does not throw
    EXPECT_EQ(list.records(), items("a b"));
    EXPECT_TRUE(reloaded.isEmpty());
}

// Verse notes as a screen lists them, reloading on the notes counter.
class NoteList : public RecordList<Repo::VerseNote> {
protected:
    QVariant roleData(const Repo::VerseNote& note, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(note.text) : QVariant();
    }
    QString keyOf(const Repo::VerseNote& note) const override { return QString::number(note.id); }
    // The text is all this list shows, so a difference in another field does not count as a
    // changed row.
    bool sameContent(const Repo::VerseNote& a, const Repo::VerseNote& b) const override { return a.text == b.text; }
};

class NoteListTest : public test::FixtureRepoTest {};

TEST_F(NoteListTest, ReloadsWhenItsCounterMoves)
{
    QuranProviders quran;
    WorkspaceProviders workspace(quran);
    // The writer gets the same workspace whose notes counter the list watches below; that shared
    // object is what links a write to the reload.
    UserData data([this]() -> Repo& { return *repo; }, workspace);
    NoteList notes;
    QAbstractItemModelTester tester(&notes, QAbstractItemModelTester::FailureReportingMode::Fatal);
    notes.setLoader([this] {
        QList<Repo::VerseNote> out;
        for (const auto& n : repo->notes())
            out.append(n);
        return out;
    });
    notes.watch(workspace.notesTickProvider.signal());
    notes.reload();
    ASSERT_EQ(notes.count(), 0);

    Spies spies(&notes);
    const qint64 first = data.addNote(2, 255, QStringLiteral("Thronvers"));
    data.addNote(1, 1, QStringLiteral("Basmala"));
    ASSERT_EQ(notes.count(), 2);
    EXPECT_EQ(notes.data(notes.index(0), Qt::DisplayRole).toString(), QStringLiteral("Basmala")); // newest first
    // One signal for each added note: the newer row goes in front and the older one stays where it
    // was.
    EXPECT_EQ(spies.inserted.size(), 2);

    // Another counter does not reload this list.
    data.toggleHighlight(1, 1);
    EXPECT_EQ(spies.inserted.size(), 2);

    data.deleteNote(first);
    EXPECT_EQ(notes.count(), 1);
    EXPECT_EQ(spies.removedRows(), 1);
    EXPECT_TRUE(spies.reset.isEmpty());
}

} // namespace
} // namespace kalimor
