// The library tree's C++ side over the fixture databases (with the rows of
// tree_fixture.h): the full tree's order and groups, the counts and open
// blocks, the filter's matching and its message, the leaves' tabs and
// active marks, the translations menu, and the row model's signals.
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include "app/features/shell/library_tree/library_tree.h"
#include "app/l10n/strings.h"
#include "app/state/providers.h"
#include "tests/features/shell/library_tree/tree_fixture.h"

namespace kalimor {
namespace {

// The keys in row order are a short picture of the whole tree, and most tests compare them instead
// of counts.
QStringList keys(const LibraryTreeRows& rows)
{
    QStringList out;
    for (const TreeRow& row : rows.records())
        out.append(row.key);
    return out;
}

// The row of `key`, or null.
const TreeRow* rowOf(const LibraryTreeRows& rows, const QString& key)
{
    // The pointer leads into the model's own records and may dangle once the rows change, so the
    // tests look a row up again after each click or filter.
    for (const TreeRow& row : rows.records()) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

int indexOf(const LibraryTreeRows& rows, const QString& key)
{
    // A missing key gives -1, for which the model returns an invalid index. The cast is there
    // because model rows are int while a list position is wider.
    return static_cast<int>(keys(rows).indexOf(key));
}

// Holds the tree over the fixture databases, with a tester on each of its three models. The tests
// drive it through its public methods and read the result from the rows and from the app's
// provider cells.
class LibraryTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can take an open
        // database and a loaded tree for granted.
        ASSERT_TRUE(fixture_.open());
        tree_ = std::make_unique<LibraryTreeState>();
        tree_->setContext(&fixture_.context());
        ASSERT_TRUE(tree_->loaded());
        // The testers are attached after loading, so they watch filled models and every later
        // change to them.
        rowsTester_ = std::make_unique<QAbstractItemModelTester>(tree_->rows());
        surahsTester_ = std::make_unique<QAbstractItemModelTester>(tree_->quranSurahs());
        translationsTester_ = std::make_unique<QAbstractItemModelTester>(tree_->translations());
    }

    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }
    QuranProviders& quran() { return fixture_.app().providers().quran; }
    const LibraryTreeRows& rows() { return *tree_->rows(); }
    // A reference into the tabs cell, so anything that must outlast the next click, such as a
    // tab's id, has to be copied first.
    const WorkspaceTab& active() { return workspace().tabsProvider.get().active(); }
    qsizetype tabCount() { return workspace().tabsProvider.get().tabs.size(); }

    // Finds the row by key at the moment of the click, because positions shift with the filter. It
    // also reaches rows of closed blocks: "book:1" can be clicked although the fiqh block is
    // closed.
    void click(const QString& key)
    {
        const int row = indexOf(rows(), key);
        ASSERT_GE(row, 0) << key.toStdString();
        tree_->activate(row);
    }

    // The fixture is declared first and destroyed last, since the tree works on its context and
    // the testers watch the tree's models.
    test::TreeFixture fixture_;
    std::unique_ptr<LibraryTreeState> tree_;
    std::unique_ptr<QAbstractItemModelTester> rowsTester_;
    std::unique_ptr<QAbstractItemModelTester> surahsTester_;
    std::unique_ptr<QAbstractItemModelTester> translationsTester_;
};

// Three groups share out the categories, and the sort number counts only inside a group. Hadith
// has 2 but follows sharh with 3, because it belongs to the sources and sharh to the library. The
// unknown slug "verborgen" lands in the library, behind fiqh. Each block closes with a space row,
// and the fixed leaves have their own places between the groups and at the end.
TEST_F(LibraryTreeTest, TheFullTreeGroupsTheCategoriesInTheirOrderWithTheFixedLeaves)
{
    // Categories by sort: quran 0, tafsir 1, hadith 2, sharh 3,
    // encyclopedia 4, fiqh 5, verborgen 6. The sirah book has no block.
    const QStringList expected = {
        "section:study",
        "category:quran", "quranBlock", "space:quran",
        "category:tafsir", "tafsir:sundrel_en", "tafsir:muyassar_ar", "tafsir:probe_de", "space:tafsir",
        "fixed:roots", "fixed:notes",
        "gap:library", "section:library",
        "category:sharh", "book:4", "space:sharh",
        "category:fiqh", "book:1", "book:8", "space:fiqh",
        "category:verborgen", "book:6", "space:verborgen",
        "gap:sources", "section:sources",
        "category:hadith", "book:2", "book:3", "space:hadith",
        "category:encyclopedia", "book:5", "space:encyclopedia",
        "gap:end", "divider", "fixed:handbuch",
    };
    EXPECT_EQ(keys(rows()), expected);

    // Reads through data() and not from the records, so the mapping of roles that a view relies on
    // is tested along with the values.
    const auto text = [&](const QString& key, int role) {
        return rows().data(rows().index(indexOf(rows(), key)), role).toString();
    };
    EXPECT_EQ(text("section:study", LibraryTreeRows::TitleRole), QStringLiteral("MEIN STUDIUM"));
    EXPECT_EQ(text("section:library", LibraryTreeRows::TitleRole), QStringLiteral("MEINE BIBLIOTHEK"));
    EXPECT_EQ(text("section:sources", LibraryTreeRows::TitleRole), QStringLiteral("QUELLEN"));
    EXPECT_EQ(text("quranBlock", LibraryTreeRows::RowKindRole), QStringLiteral("quranBlock"));
    EXPECT_EQ(text("divider", LibraryTreeRows::RowKindRole), QStringLiteral("divider"));
    // A block's leaves stand in from its header; the fixed leaves do not.
    const auto indented = [&](const QString& key) {
        return rows().data(rows().index(indexOf(rows(), key)), LibraryTreeRows::IndentedRole).toBool();
    };
    EXPECT_TRUE(indented("book:2"));
    EXPECT_TRUE(indented("quranBlock"));
    EXPECT_FALSE(indented("category:hadith"));
    EXPECT_FALSE(indented("space:hadith"));
    EXPECT_FALSE(indented("fixed:roots"));

    struct Fixed {
        const char* key;
        QString title;
        QString subtitle;
        const char* icon;
    };
    const Fixed fixed[] = {
        {"fixed:roots", QStringLiteral("Wurzel-Analyse"), QStringLiteral("Arabische Wortwurzeln"), "account_tree"},
        {"fixed:notes", QStringLiteral("Notizen"), QStringLiteral("Eigene Anmerkungen"), "edit_note"},
        {"fixed:handbuch", QStringLiteral("Handbuch"), QStringLiteral("Anleitung & Hilfe"), "import_contacts"},
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.key);
        const TreeRow* row = rowOf(rows(), f.key);
        // A missing leaf must stop here, as the row is dereferenced right below; the trace then
        // tells which key it was.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->title, f.title);
        EXPECT_EQ(row->subtitle, f.subtitle);
        EXPECT_EQ(row->icon, QLatin1String(f.icon));
        EXPECT_FALSE(row->iconFilled);
        // Rows outside a block have no header that could close them, so they always count as
        // expanded.
        EXPECT_TRUE(row->expanded);
    }
}

TEST_F(LibraryTreeTest, HeadersTakeTheTableOrFallBackAndCountTheirLeaves)
{
    // The count is compared as text because the model hands the view a finished label.
    struct Case {
        const char* slug;
        QString title;
        const char* icon;
        bool filled;
        const char* count;
    };
    // The Quran counts 114 although the fixture holds four surahs; the
    // sample book counts among the fiqh books; an unknown slug keeps its
    // own name and gets the folder.
    const Case cases[] = {
        {"quran", QStringLiteral("Der Edle Koran"), "menu_book", true, "114"},
        {"tafsir", QStringLiteral("Tafsir (Koranexegese)"), "auto_stories", true, "3"},
        {"hadith", QStringLiteral("Hadith"), "format_quote", true, "2"},
        {"sharh", QStringLiteral("Scharh (Kommentare)"), "notes", true, "1"},
        {"fiqh", QStringLiteral("Fiqh (Islamisches Recht)"), "balance", true, "2"},
        {"encyclopedia", QStringLiteral("Enzyklopädie"), "account_balance", true, "1"},
        {"verborgen", QStringLiteral("Verborgene Schriften"), "folder", true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slug);
        const QModelIndex at = rows().index(indexOf(rows(), QStringLiteral("category:") + QLatin1String(c.slug)));
        // A category that is missing gives position -1 and so an invalid index, whose data would
        // be empty and would only confuse the checks below.
        ASSERT_TRUE(at.isValid());
        EXPECT_EQ(at.data(LibraryTreeRows::TitleRole).toString(), c.title);
        EXPECT_EQ(at.data(LibraryTreeRows::IconRole).toString(), QLatin1String(c.icon));
        EXPECT_EQ(at.data(LibraryTreeRows::IconFilledRole).toBool(), c.filled);
        EXPECT_EQ(at.data(LibraryTreeRows::CountLabelRole).toString(), QLatin1String(c.count));
        EXPECT_EQ(at.data(LibraryTreeRows::SlugRole).toString(), QLatin1String(c.slug));
    }
    // The list of surahs holds what the table has, so its length must not be taken for the number
    // in the header.
    EXPECT_EQ(tree_->quranSurahs()->count(), 4);

    // Only the sample book (is_sample exactly 1) carries the badge.
    EXPECT_EQ(rowOf(rows(), "book:1")->badge, QStringLiteral("BEISPIEL"));
    EXPECT_EQ(rowOf(rows(), "book:8")->badge, QStringLiteral("BEISPIEL"));
    EXPECT_EQ(rowOf(rows(), "book:3")->badge, QString()); // is_sample 2
    EXPECT_EQ(rowOf(rows(), "book:2")->badge, QString()); // NULL
    EXPECT_EQ(rowOf(rows(), "book:1")->subtitle, QStringLiteral("Verfasser A"));
    EXPECT_EQ(rowOf(rows(), "tafsir:muyassar_ar")->subtitle, QStringLiteral("Komitee"));
}

TEST_F(LibraryTreeTest, OnlyTheHadithBlockIsOpenAtFirstAndAHeaderClickTogglesItsSlug)
{
    EXPECT_EQ(workspace().expandedProvider.get(), QSet<QString>{QStringLiteral("hadith")});
    // A row of a block follows the state of its slug. The space rows are the exception: they count
    // as expanded whether their block is open or closed, as do the rows without a slug.
    for (const TreeRow& row : rows().records()) {
        if (row.kind == TreeRowKind::category)
            EXPECT_EQ(row.expanded, row.slug == QLatin1String("hadith")) << row.key.toStdString();
        else if (!row.slug.isEmpty() && row.kind != TreeRowKind::space)
            EXPECT_EQ(row.expanded, row.slug == QLatin1String("hadith")) << row.key.toStdString();
        else
            EXPECT_TRUE(row.expanded) << row.key.toStdString();
    }
    const QModelIndex header = rows().index(indexOf(rows(), "category:quran"));
    // Expanded and shown are two things. The header of a closed block is not expanded but still
    // shown, or nobody could open it again; the rows below it are hidden.
    EXPECT_TRUE(header.data(LibraryTreeRows::ShownRole).toBool());
    EXPECT_FALSE(rows().index(indexOf(rows(), "quranBlock")).data(LibraryTreeRows::ShownRole).toBool());

    // Opening a block changes its header and its rows in place: no row
    // comes or goes, and the view is never reset.
    const QStringList before = keys(rows());
    // Four spies together cover each way in which the model can tell a view about rows, so an
    // unexpected route is noticed too.
    QSignalSpy changed(tree_->rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(tree_->rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(tree_->rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(tree_->rows(), &QAbstractItemModel::modelReset);
    tree_->toggleCategory(QStringLiteral("quran"));
    EXPECT_EQ(workspace().expandedProvider.get(), (QSet<QString>{"hadith", "quran"}));
    EXPECT_EQ(keys(rows()), before);
    // All surahs sit inside the single Quran block row, so opening the category touches two rows,
    // however many surahs there are. The space row does not change.
    EXPECT_EQ(changed.count(), 2); // the header and the Quran block
    EXPECT_EQ(inserted.count() + removed.count() + reset.count(), 0);
    EXPECT_TRUE(rowOf(rows(), "category:quran")->expanded);
    EXPECT_TRUE(rows().index(indexOf(rows(), "quranBlock")).data(LibraryTreeRows::ShownRole).toBool());

    changed.clear();
    tree_->toggleCategory(QStringLiteral("hadith"));
    EXPECT_EQ(workspace().expandedProvider.get(), QSet<QString>{QStringLiteral("quran")});
    EXPECT_EQ(changed.count(), 3); // the header and its two books
    EXPECT_FALSE(rowOf(rows(), "book:2")->expanded);
    EXPECT_EQ(reset.count(), 0);

    // The set outlives the tree.
    tree_.reset();
    rowsTester_.reset();
    surahsTester_.reset();
    translationsTester_.reset();
    // A new tree reads the open blocks from the app's cell. Hadith stays closed here although it
    // is open by default, which shows that the default is not applied again.
    LibraryTreeState again;
    again.setContext(&fixture_.context());
    EXPECT_TRUE(rowOf(*again.rows(), "category:quran")->expanded);
    EXPECT_FALSE(rowOf(*again.rows(), "category:hadith")->expanded);
}

TEST_F(LibraryTreeTest, TheFilterMatchesTrimmedTextLatinInLowerCaseArabicExactly)
{
    // `typed` goes in as a user would enter it, and `keys` is the complete result in order.
    struct Case {
        const char* typed;
        QStringList keys;
    };
    // The typed text is trimmed and put in lower case before it is compared, so "  Die KUH \t" is
    // searched as "die kuh". Latin names and titles are compared in lower case as well. For Arabic
    // no letter or vowel mark is dropped or added, which is why "كتاب" and "كِتَابُ" find two
    // different books.
    const Case cases[] = {
        {"kuh", {"surah:2"}},
        {"  Die KUH \t", {"surah:2"}},
        {"al-BAQARA", {"surah:2"}},
        {"الفاتحة", {"surah:1"}},
        // The Arabic name is compared as stored: no folding of the final letter.
        {"الفاتحه", {"message"}},
        {"buch", {"book:1", "book:8"}},
        {"BUCH", {"book:1", "book:8"}},
        // Titles and authors of commentaries.
        {"sundrel", {"tafsir:sundrel_en"}},
        {"komitee", {"tafsir:muyassar_ar"}},
        {"التفسير", {"tafsir:muyassar_ar"}},
        // A book's Arabic title: the letters and their marks exactly as typed.
        {"كتاب", {"book:1"}},
        {"كِتَابُ", {"book:8"}},
        {"كِتاب", {"message"}},
        {"الطَّهَارَةِ", {"book:8"}},
        // Authors; the book without a category row is found too.
        {"verfasser h", {"book:7"}},
        // Books in their order: `sort`, then id (books 1 and 4 share a sort).
        {"verfasser", {"tafsir:probe_de", "book:1", "book:4", "book:2", "book:3", "book:5", "book:6", "book:7",
                       "book:8"}},
        // Surahs first, then commentaries, then books.
        {"die", {"surah:1", "surah:2", "surah:112", "surah:114", "book:2", "book:5"}},
    };
    // All cases run on the same tree, so each result also replaces the one before it, and the
    // testers check those changes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tree_->setFilter(QString::fromUtf8(c.typed));
        // The cell and the field keep the text exactly as typed. Trimming them would take away a
        // blank while the user is still writing the next word.
        EXPECT_EQ(workspace().treeFilterProvider.get(), QString::fromUtf8(c.typed));
        EXPECT_EQ(tree_->filterText(), QString::fromUtf8(c.typed));
        EXPECT_EQ(keys(rows()), c.keys);
        // No headers or fixed leaves among the results; every result shown.
        for (const TreeRow& row : rows().records()) {
            EXPECT_TRUE(row.kind == TreeRowKind::leaf || row.kind == TreeRowKind::surah
                        || row.kind == TreeRowKind::message);
            EXPECT_TRUE(row.expanded);
            // The slug ties a row to a block that can be closed. Results carry none, so "book:1"
            // is visible although its fiqh block is closed.
            EXPECT_TRUE(row.slug.isEmpty());
        }
    }
}

TEST_F(LibraryTreeTest, NoMatchQuotesTheTrimmedTextAsTypedAndABlankFilterIsTheFullTree)
{
    tree_->setFilter(QStringLiteral("  Xyz  "));
    // The message is an ordinary row of the model, so a filter without hits leaves one row and not
    // an empty list.
    ASSERT_EQ(rows().count(), 1);
    const QModelIndex message = rows().index(0);
    EXPECT_EQ(message.data(LibraryTreeRows::RowKindRole).toString(), QStringLiteral("message"));
    EXPECT_EQ(message.data(LibraryTreeRows::TitleRole).toString(), QStringLiteral("Keine Treffer für „Xyz\"."));
    // A text that looks like a placeholder is quoted as it is.
    tree_->setFilter(QStringLiteral("%1 %2"));
    // The typed text must not pass through a second round of arg(), which would take its "%1" for
    // a slot to fill.
    EXPECT_EQ(rows().data(rows().index(0), LibraryTreeRows::TitleRole).toString(),
              QStringLiteral("Keine Treffer für „%1 %2\"."));

    // The length of the full tree comes from a second tree instead of a fixed number. Both trees
    // share the filter cell, so it has to be emptied before the second one reads it.
    const int fullCount = [&] {
        LibraryTreeState other;
        workspace().treeFilterProvider.set(QString());
        other.setContext(&fixture_.context());
        return other.rows()->count();
    }();
    for (const char* blank : {"", "   ", "\t\n"}) {
        SCOPED_TRACE(blank);
        // A filter with no hits goes first in every round, so that each blank text has something
        // to undo; otherwise only the first round would test a change.
        tree_->setFilter(QStringLiteral("Xyz"));
        tree_->setFilter(QString::fromLatin1(blank));
        EXPECT_EQ(rows().count(), fullCount);
        EXPECT_NE(indexOf(rows(), "fixed:handbuch"), -1);
    }
}

TEST_F(LibraryTreeTest, TypingReportsRowsRemovedAndInsertedNeverAReset)
{
    // The spies start on the full tree, so the first letter already has many rows to take away.
    QSignalSpy inserted(tree_->rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(tree_->rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(tree_->rows(), &QAbstractItemModel::modelReset);
    tree_->setFilter(QStringLiteral("b"));
    tree_->setFilter(QStringLiteral("bu"));
    tree_->setFilter(QStringLiteral("buc"));
    EXPECT_GT(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    // "buc" leaves the same two books that "buch" will find, which the next step depends on.
    EXPECT_EQ(keys(rows()), (QStringList{"book:1", "book:8"}));

    // A letter more that keeps the same hits changes nothing.
    inserted.clear();
    removed.clear();
    QSignalSpy changed(tree_->rows(), &QAbstractItemModel::dataChanged);
    tree_->setFilter(QStringLiteral("buch"));
    // The sum includes dataChanged: rows that stay and are equal are not reported either, so a
    // view has nothing to redraw.
    EXPECT_EQ(inserted.count() + removed.count() + changed.count(), 0);

    tree_->setFilter(QString());
    EXPECT_GT(inserted.count(), 0);
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(LibraryTreeTest, ACommentaryOpensAtTheContextSurahAndItsTabIsReused)
{
    // The surah of the new tab comes from the selected verse, so the cell must be set before the
    // click.
    workspace().contextAyahProvider.set(VerseRef{2, 255});
    // All later counts build on this one: one more for the first commentary, two with the notes
    // tab, three with the second surah.
    const qsizetype before = tabCount();
    click("tafsir:probe_de");
    EXPECT_EQ(tabCount(), before + 1);
    EXPECT_EQ(active().kind, TabKind::tafsir);
    EXPECT_EQ(active().tafsirKey, std::optional<QString>(QStringLiteral("probe_de")));
    EXPECT_EQ(active().surah, std::optional<int>(2));
    // The title loses its parenthesis and ends in the surah's German name.
    EXPECT_EQ(active().title, QStringLiteral("Probe-Auslegung · Die Kuh"));
    // Opening a commentary also collapses the context.
    EXPECT_TRUE(workspace().contextCollapsedProvider.get());
    EXPECT_TRUE(rowOf(rows(), "tafsir:probe_de")->active);
    EXPECT_FALSE(rowOf(rows(), "tafsir:sundrel_en")->active);
    const QString firstId = active().id;

    // Once more at the same surah: only activated.
    workspace().tabsProvider.openNotes();
    // The mark follows the active tab, so it goes away as soon as another tab comes to the front,
    // although the commentary's tab is still open.
    EXPECT_FALSE(rowOf(rows(), "tafsir:probe_de")->active);
    // A tab is found again by commentary and surah together; both are the same as at the first
    // click.
    click("tafsir:probe_de");
    EXPECT_EQ(tabCount(), before + 2); // the notes tab came in between
    EXPECT_EQ(active().id, firstId);

    // Another surah selected: a second tab for the same commentary.
    workspace().contextAyahProvider.set(VerseRef{114, 1});
    click("tafsir:probe_de");
    EXPECT_EQ(tabCount(), before + 3);
    // The commentary matches but the surah is now 114, so the old tab is left alone and a new one
    // opens.
    EXPECT_NE(active().id, firstId);
    EXPECT_EQ(active().title, QStringLiteral("Probe-Auslegung · Die Menschen"));

    // No verse selected: the first surah.
    workspace().contextAyahProvider.set(std::nullopt);
    click("tafsir:sundrel_en");
    EXPECT_EQ(active().surah, std::optional<int>(1));
    EXPECT_EQ(active().title, QStringLiteral("Sundrel · Die Eröffnende"));

    // A surah the table lacks is named by its number, not by the entry at
    // its position.
    workspace().contextAyahProvider.set(VerseRef{3, 7});
    click("tafsir:sundrel_en");
    EXPECT_EQ(active().surah, std::optional<int>(3));
    // The table holds surahs 1, 2, 112 and 114. The third entry is surah 112, so a lookup by
    // position would put a wrong name in the title.
    EXPECT_EQ(active().title, QStringLiteral("Sundrel · Sure 3"));
}

TEST_F(LibraryTreeTest, BooksOpenAsBooksOrHadithCollectionsAndStayMarkedWhenFoundAgain)
{
    // `bookId` is the id in the table and is also part of the row's key.
    struct Case {
        const char* key;
        int bookId;
        TabKind kind;
        QString title;
    };
    const Case cases[] = {
        {"book:2", 2, TabKind::hadith, QStringLiteral("Die Vierzig")},
        {"book:1", 1, TabKind::book, QStringLiteral("Das Buch des Gebets")},
        {"book:5", 5, TabKind::book, QStringLiteral("Die Gefährten")},
    };
    // The category decides the kind of tab: book 2 is in the hadith block and opens as a
    // collection, while the books from fiqh and encyclopedia open as plain books.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        click(c.key);
        EXPECT_EQ(active().kind, c.kind);
        EXPECT_EQ(active().bookId, std::optional<int>(c.bookId));
        EXPECT_EQ(active().title, c.title);
        EXPECT_TRUE(rowOf(rows(), c.key)->active);
    }
    // A filter result of an open book only activates its tab, and is marked.
    tree_->setFilter(QStringLiteral("vierzig"));
    // Book 4 has no tab but matches too and stands first by its sort number, so the row wanted
    // below is 1 and not 0.
    ASSERT_EQ(keys(rows()), (QStringList{"book:4", "book:2"}));
    // Book 2 has an open tab at this point, but the one clicked last was book 5, and being open is
    // not enough for the mark.
    EXPECT_FALSE(rows().records().at(1).active);
    const qsizetype before = tabCount();
    // Here the row number is passed directly, which shows that activate() goes by the filtered
    // rows and not by positions in the full tree.
    tree_->activate(1);
    EXPECT_EQ(tabCount(), before);
    EXPECT_EQ(active().bookId, std::optional<int>(2));
    EXPECT_TRUE(rows().records().at(1).active);
    EXPECT_TRUE(rows().index(1).data(LibraryTreeRows::ActiveRole).toBool());
    EXPECT_FALSE(rows().records().at(0).active);
}

TEST_F(LibraryTreeTest, SurahLeavesOpenTheQuranAtTheirFirstVerse)
{
    // The surahs of the Quran block live in a model of their own, with its own row numbers and its
    // own marks.
    const LibraryTreeRows& surahs = *tree_->quranSurahs();
    ASSERT_EQ(surahs.count(), 4);
    EXPECT_EQ(surahs.data(surahs.index(1), LibraryTreeRows::NumberRole).toInt(), 2);
    EXPECT_EQ(surahs.data(surahs.index(1), LibraryTreeRows::TitleRole).toString(), QStringLiteral("Die Kuh"));
    EXPECT_EQ(surahs.data(surahs.index(1), LibraryTreeRows::NameArRole).toString(), QStringLiteral("البقرة"));
    // The argument is a row counted from 0 and not a surah number: row 1 holds surah 2.
    tree_->activateSurah(1);
    EXPECT_EQ(active().kind, TabKind::quran);
    EXPECT_EQ(active().surah, std::optional<int>(2));
    EXPECT_EQ(active().title, QStringLiteral("Die Kuh"));
    // The target is an optional, and the lines below read it without asking again.
    ASSERT_TRUE(quran().quranScrollTargetProvider.get().has_value());
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->surah, 2);
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->ayah, 1);
    EXPECT_TRUE(surahs.records().at(1).active);
    EXPECT_FALSE(surahs.records().at(0).active);

    // Another surah from the filter results: the Quran tab stays and its
    // reader moves; the mark follows the tab's surah.
    const QString quranTab = active().id;
    tree_->setFilter(QStringLiteral("menschen"));
    ASSERT_EQ(keys(rows()), QStringList{QStringLiteral("surah:114")});
    QSignalSpy changed(tree_->quranSurahs(), &QAbstractItemModel::dataChanged);
    tree_->activate(0);
    // The click moves only the scroll target; the tab's surah is written later by the reader,
    // which the test then does in its place.
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->surah, 114);
    EXPECT_EQ(active().id, quranTab);
    // The reader writes the surah into its tab when it handles the jump.
    workspace().tabsProvider.setSurahOnActive(114, QStringLiteral("Die Menschen"));
    // The same surah stands in two models, as a filter result and in the Quran block, and both
    // marks have to move.
    EXPECT_TRUE(rows().records().at(0).active);
    EXPECT_TRUE(surahs.records().at(3).active);
    EXPECT_FALSE(surahs.records().at(1).active);
    // Row 1 loses its mark and row 3 gains it; the two rows that stay as they are send nothing.
    EXPECT_EQ(changed.count(), 2); // the two marks, row by row

    // Rows that open nothing, and rows outside the lists, do nothing.
    tree_->setFilter(QString());
    const qsizetype before = tabCount();
    // One row of each kind that has no tab: a section title, a header, a gap, the divider and a
    // space.
    for (const char* key : {"section:study", "category:quran", "gap:end", "divider", "space:hadith"})
        click(key);
    // These are the nearest numbers outside each list: -1, the row count itself, and 4 for a list
    // of four surahs.
    tree_->activate(-1);
    tree_->activate(rows().count());
    tree_->activateSurah(4);
    EXPECT_EQ(tabCount(), before);
    EXPECT_EQ(active().id, quranTab);
}

TEST_F(LibraryTreeTest, TheFixedLeavesOpenTheirTabsAndAreMarkedByKind)
{
    struct Case {
        const char* key;
        TabKind kind;
    };
    // A kind is enough to find these tabs again, as there is no book, surah or commentary to tell
    // two of them apart.
    const Case cases[] = {
        {"fixed:roots", TabKind::roots}, {"fixed:notes", TabKind::notes}, {"fixed:handbuch", TabKind::handbuch}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        click(c.key);
        EXPECT_EQ(active().kind, c.kind);
        // All three leaves are checked after each click, so a mark that stays behind on the
        // previous leaf is caught as well.
        for (const Case& other : cases)
            EXPECT_EQ(rowOf(rows(), other.key)->active, other.key == c.key) << other.key;
    }
    // All three tabs are open now and the handbook is in front, so the click on the roots has to
    // bring back an existing tab.
    const qsizetype before = tabCount();
    click("fixed:roots");
    EXPECT_EQ(tabCount(), before);
    EXPECT_EQ(active().kind, TabKind::roots);
}

TEST_F(LibraryTreeTest, TheTranslationsMenuListsAllButTurkishAndKeepsTheLastTick)
{
    // Writes each entry as its key, with a plus when ticked, so one comparison covers order,
    // content and ticks.
    const auto entries = [&] {
        QStringList out;
        for (const TreeTranslation& t : tree_->translations()->records())
            out.append(t.key + (t.checked ? QStringLiteral("+") : QString()));
        return out;
    };
    // A reference to the cell, so each get() below sees the latest selection.
    Cell<QStringList>& selected = quran().selectedTranslationsProvider;
    // The starting point is set here so that the test does not depend on the default selection.
    selected.set({QStringLiteral("en_sahih")});
    EXPECT_EQ(entries(), (QStringList{"de_morvaken", "en_sahih+"}));
    EXPECT_EQ(tree_->translations()->data(tree_->translations()->index(0), TreeTranslationList::NameRole).toString(),
              QStringLiteral("Morvaken"));

    // The last one cannot be cleared.
    EXPECT_TRUE(tree_->toggleTranslation(QStringLiteral("en_sahih"), false));
    // toggleTranslation() returns the state that holds afterwards and not the one asked for. The
    // clearing was refused, so it returned true, and a checkbox has to take over that answer to
    // stay correct.
    EXPECT_EQ(selected.get(), QStringList{QStringLiteral("en_sahih")});
    // Ticking sorts into the menu's order.
    EXPECT_TRUE(tree_->toggleTranslation(QStringLiteral("de_morvaken"), true));
    // "en_sahih" was selected first, yet "de_morvaken" comes before it, because the order is that
    // of the menu and not of the clicks.
    EXPECT_EQ(selected.get(), (QStringList{"de_morvaken", "en_sahih"}));
    EXPECT_EQ(entries(), (QStringList{"de_morvaken+", "en_sahih+"}));
    // With two selected, clearing one is allowed, and false confirms that it is off.
    EXPECT_FALSE(tree_->toggleTranslation(QStringLiteral("de_morvaken"), false));
    EXPECT_EQ(selected.get(), QStringList{QStringLiteral("en_sahih")});

    // A selected Turkish key is not listed, stays, and stands first after a change.
    selected.set({QStringLiteral("en_sahih"), QStringLiteral("tr_empty")});
    EXPECT_EQ(entries(), (QStringList{"de_morvaken", "en_sahih+"}));
    tree_->toggleTranslation(QStringLiteral("de_morvaken"), true);
    // The selection began as "en_sahih", "tr_empty". The key missing from the menu moves to the
    // front, and the listed ones follow in menu order.
    EXPECT_EQ(selected.get(), (QStringList{"tr_empty", "de_morvaken", "en_sahih"}));
    tree_->toggleTranslation(QStringLiteral("en_sahih"), false);
    // Clearing another entry keeps the hidden key and its place at the front.
    EXPECT_EQ(selected.get(), (QStringList{"tr_empty", "de_morvaken"}));
}

TEST(LibraryTreeUnready, AHalfConfiguredTreeShowsNothingAndIgnoresClicks)
{
    // This tree gets no context, so there are no databases and no cells behind it.
    LibraryTreeState tree;
    EXPECT_FALSE(tree.loaded());
    EXPECT_EQ(tree.rows()->count(), 0);
    EXPECT_EQ(tree.filterText(), QString());
    // These calls have no result to compare; the check is that each of them returns without
    // touching the absent context.
    tree.setFilter(QStringLiteral("x"));
    tree.toggleCategory(QStringLiteral("quran"));
    tree.activate(0);
    tree.activateSurah(0);
    // Ticking was asked for, but the answer is the state that holds, and with no selection to
    // write to that is false.
    EXPECT_FALSE(tree.toggleTranslation(QStringLiteral("en_sahih"), true));
    // The height is available without a context, so a view can lay itself out before anything is
    // loaded.
    EXPECT_EQ(tree.quranBlockHeight(), 322);
}

} // namespace
} // namespace kalimor
