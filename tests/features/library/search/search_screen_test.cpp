// The search screen's C++ side over the fixture: the tab's query fills the
// field and searches at once in any order of assignment, typing waits for
// the pause while Enter and an example chip search at once, the scope and
// the exact switch (the chosen chip stays chosen), the status line and the
// three bodies, results kept per query, scope and switch, and where each
// hit leads (a missing hadith or book leads nowhere).
#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/features/library/search/search_open.h"
#include "app/features/library/search/search_screen.h"
#include "app/l10n/strings.h"
#include "app/state/providers.h"
#include "tests/features/library/search/search_fixture.h"

namespace kalimor {
namespace {

using namespace test::sabr;

// Drives the search screen's state object directly, without QML, over a small fixture library. A
// test feeds a SearchScreenState through its setters or through edit(), submit() and
// chooseExample(), then reads back the status, the body flags, the row model and the workspace and
// Quran providers that open() writes to. Those providers belong to the fixture's app and keep
// their values between the steps of one test, so the order of opens and of the resets between them
// matters. The fixture must be open before a screen gets its context, and it outlives the screens,
// which are locals of the test bodies.
class SearchScreenTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use the context without
    // checking it again.
    void SetUp() override { ASSERT_TRUE(fixture_.open()); }

    // The context goes in before any query, so the screen begins in its start body with an empty
    // committed query.
    std::unique_ptr<SearchScreenState> makeScreen()
    {
        auto screen = std::make_unique<SearchScreenState>();
        screen->setContext(&fixture_.context());
        return screen;
    }

    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }
    QuranProviders& quran() { return fixture_.app().providers().quran; }
    Repo& repo() { return fixture_.context().repo(); }
    // The reference leads into the provider's present state, so the tests call this again after
    // each open() rather than keep it.
    const WorkspaceTab& activeTab() { return workspace().tabsProvider.get().active(); }

    static QStringList rowTitles(const SearchRowList& rows)
    {
        QStringList out;
        // Reads through data() and the title role, as a view would, so headers, hits and words
        // come out as one list in display order.
        for (int i = 0; i < rows.count(); ++i)
            out << rows.data(rows.index(i), SearchRowList::TitleRole).toString();
        return out;
    }

    // Finds the first row of a kind. A hit row holds only an index into outcome().hits, so its
    // kind is looked up there; words have no entry in that list and are known by their row type.
    // Without a match the result is -1, a row that open() ignores, so the checks after it fail
    // instead of reading out of range.
    static int rowOf(SearchScreenState& screen, const QString& kind)
    {
        const QList<SearchRow>& rows = screen.rows()->records();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].type == SearchRow::Type::hit && screen.outcome().hits[size_t(rows[i].index)].kind == kind)
                return i;
            if (rows[i].type == SearchRow::Type::word && kind == QLatin1String("word"))
                return i;
        }
        return -1;
    }

    test::SearchFixture fixture_;
};

TEST_F(SearchScreenTest, TheTabsQuerySearchesAtOnceInAnyOrder)
{
    const QString term = QString::fromLatin1(test::sabr::term);
    // Query first, then the context; and the other way round.
    for (bool queryFirst : {true, false}) {
        SCOPED_TRACE(queryFirst);
        SearchScreenState screen;
        if (queryFirst) {
            screen.setQuery(term);
            // Half-configured: nothing to search with yet.
            EXPECT_EQ(screen.rows()->count(), 0);
            // With a query waiting for its context, the start body must stay hidden as well.
            EXPECT_FALSE(screen.showStart());
            screen.setContext(&fixture_.context());
        } else {
            screen.setContext(&fixture_.context());
            EXPECT_TRUE(screen.showStart());
            EXPECT_EQ(screen.status(), S::minTwoChars());
            screen.setQuery(term);
        }
        EXPECT_EQ(screen.text(), term);
        EXPECT_EQ(screen.committedQuery(), term);
        // The tab's query bypasses the typing pause, so no timer may be left running that would
        // search a second time.
        EXPECT_FALSE(screen.pending());
        EXPECT_TRUE(screen.showResults());
        // The 6 is the sum of the groups: one verse, one translation, two hits in the forty, one
        // in the book of prayer and one word.
        EXPECT_EQ(screen.status(), S::results(6, term));
        EXPECT_EQ(screen.scope(), QStringLiteral("alle"));
        EXPECT_FALSE(screen.exact());
    }
}

TEST_F(SearchScreenTest, TypingWaitsForThePauseEnterAndExamplesDoNot)
{
    auto screen = makeScreen();
    QSignalSpy committed(screen.get(), &SearchScreenState::committedQueryChanged);
    EXPECT_EQ(screen->debounceTimer().interval(), 350);
    EXPECT_TRUE(screen->debounceTimer().isSingleShot());

    // Two keystrokes: the second restarts the pause, one search follows.
    QElapsedTimer clock;
    // Started before the first keystroke, so the measured time can only be longer than the pause
    // that the second keystroke begins.
    clock.start();
    screen->edit(QStringLiteral("sabr"));
    EXPECT_TRUE(screen->pending());
    screen->edit(QStringLiteral("sabrtest"));
    EXPECT_EQ(screen->text(), QStringLiteral("sabrtest"));
    // The field's text runs ahead while the committed query, and with it the body shown, stays
    // where it was.
    EXPECT_EQ(screen->committedQuery(), QString());
    EXPECT_TRUE(screen->showStart());
    ASSERT_TRUE(committed.wait(2000));
    // A coarse timer may fire up to 5 % early (332 ms).
    EXPECT_GE(clock.elapsed(), 325);
    // A single commit shows that the first keystroke's pause was restarted and did not fire on its
    // own.
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(screen->committedQuery(), QStringLiteral("sabrtest"));
    EXPECT_TRUE(screen->showResults());

    // Enter right after a keystroke: at once, and the pause is dropped.
    screen->edit(QStringLiteral("sabrtest und"));
    screen->submit(QStringLiteral("sabrtest und"));
    EXPECT_FALSE(screen->pending());
    // One commit came from the pause and one from Enter; the edit in between added none.
    EXPECT_EQ(committed.count(), 2);
    EXPECT_EQ(screen->committedQuery(), QStringLiteral("sabrtest und"));

    // An example chip fills the field and searches at once.
    QSignalSpy text(screen.get(), &SearchScreenState::textChanged);
    screen->edit(QStringLiteral("x"));
    screen->chooseExample(QStringLiteral("2:255"));
    EXPECT_FALSE(screen->pending());
    EXPECT_EQ(screen->text(), QStringLiteral("2:255"));
    // One change for the typed x and one for the example. Committing the example must not report
    // the same text again.
    EXPECT_EQ(text.count(), 2);
    EXPECT_EQ(screen->committedQuery(), QStringLiteral("2:255"));
    // Searched as text: this screen reads no verse references.
    EXPECT_TRUE(screen->showNoResults());
    EXPECT_EQ(screen->status(), S::results(0, QStringLiteral("2:255")));
}

// One screen runs through the whole table, so a case also shows that nothing of the previous
// query, scope or switch is left in the status or the body.
TEST_F(SearchScreenTest, TheStatusLineAndTheBodyFollowTheCommittedQuery)
{
    auto screen = makeScreen();
    enum Body { start, results, none };
    struct Case {
        const char* query;
        const char* scope;
        bool exact;
        const char* status;
        Body body;
    };
    // The length rule counts the trimmed query: "  s  " is one character and stays at the start. A
    // pair of quotes is two characters and does reach the engine, which rejects it as a query;
    // with the exact switch the same quotes are looked for as plain text and simply find nothing.
    // The scope koran counts the verse but not its translation, hence 1.
    const Case cases[] = {
        {"", "alle", false, "Mindestens zwei Zeichen eingeben.", start},
        {"  s  ", "alle", false, "Mindestens zwei Zeichen eingeben.", start},
        {"  sabrtest\t", "alle", false, "6 Treffer für „sabrtest“", results},
        {"sabrtest", "koran", false, "1 Treffer für „sabrtest“", results},
        {"sabrtest", "buecher", true, "2 Treffer für „sabrtest“", results},
        {"sabrtest", "woerter", true, "1 Treffer für „sabrtest“", results},
        {"nirgendwo", "alle", false, "0 Treffer für „nirgendwo“", none},
        // Rejected by the engine: the message, no words, no hits.
        {"\"\"", "alle", false, "Ungültige Suchanfrage.", none},
        {"\"\"", "alle", true, "0 Treffer für „\"\"“", none},
        // Markup in the query is echoed as it stands.
        {"<b>x</b>", "alle", false, "0 Treffer für „<b>x</b>“", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " " + c.scope + (c.exact ? " exact" : ""));
        // Changing the scope or the switch searches the previous query again, so submit() comes
        // last and the checks see the combination of this case.
        screen->setScope(QString::fromLatin1(c.scope));
        screen->setExact(c.exact);
        screen->submit(QString::fromUtf8(c.query));
        EXPECT_EQ(screen->status(), QString::fromUtf8(c.status));
        // The three checks together prove that exactly one body is shown.
        EXPECT_EQ(screen->showStart(), c.body == start);
        EXPECT_EQ(screen->showResults(), c.body == results);
        EXPECT_EQ(screen->showNoResults(), c.body == none);
        if (c.body == none) {
            // The title quotes the trimmed query, also when the engine has rejected it.
            EXPECT_EQ(screen->noResultsTitle(), S::searchNoHits(QString::fromUtf8(c.query).trimmed()));
        }
    }
}

TEST_F(SearchScreenTest, ScopeChipsKeepExactlyOneChosen)
{
    auto screen = makeScreen();
    // Attached before the first change, so it checks the model's signals and indexes against each
    // other while the chips change.
    QAbstractItemModelTester tester(screen->scopes());
    // Returns a list rather than one key, so that no chosen chip or two of them would show up in
    // the comparison.
    const auto chosen = [&] {
        QStringList keys;
        for (const SearchChip& chip : screen->scopes()->records())
            if (chip.selected)
                keys << chip.key;
        return keys;
    };
    ASSERT_EQ(screen->scopes()->count(), 6);
    EXPECT_EQ(chosen(), QStringList{QStringLiteral("alle")});
    QSignalSpy scopeChanged(screen.get(), &SearchScreenState::scopeChanged);
    QSignalSpy chipsChanged(screen->scopes(), &QAbstractItemModel::dataChanged);
    screen->setScope(QStringLiteral("hadith"));
    EXPECT_EQ(chosen(), QStringList{QStringLiteral("hadith")});
    // The two chips that changed, in place.
    EXPECT_EQ(chipsChanged.count(), 2);
    // The chosen chip again, or an unknown key: no change.
    screen->setScope(QStringLiteral("hadith"));
    screen->setScope(QStringLiteral("Hadithe"));
    EXPECT_EQ(chosen(), QStringList{QStringLiteral("hadith")});
    EXPECT_EQ(scopeChanged.count(), 1);
    EXPECT_EQ(chipsChanged.count(), 2);
}

TEST_F(SearchScreenTest, ResultsAreKeptPerQueryScopeAndSwitch)
{
    auto screen = makeScreen();
    QAbstractItemModelTester tester(screen->rows());
    // The row list has to change by inserting and removing rows. A model reset would make an
    // attached view rebuild its items and lose its place, so this spy must still be empty at the
    // end.
    QSignalSpy reset(screen->rows(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(screen->rows(), &QAbstractItemModel::rowsRemoved);

    screen->submit(QString::fromLatin1(test::sabr::term));
    EXPECT_EQ(screen->searchesRun(), 1);
    const QStringList all = rowTitles(*screen->rows());
    // Eleven rows: five headers, each with its count, and the six hits below them.
    EXPECT_EQ(all, (QStringList{QStringLiteral("KORAN · 1"), QStringLiteral("Sure 2:6"),
                                QStringLiteral("ÜBERSETZUNG · 1"), QStringLiteral("Sure 2:6"),
                                QStringLiteral("DIE VIERZIG · 2"), QStringLiteral("Die Vierzig"),
                                QStringLiteral("Die Vierzig"), QStringLiteral("DAS BUCH DES GEBETS · 1"),
                                QStringLiteral("Das Buch des Gebets"), QStringLiteral("WÖRTER · 1"),
                                QStringLiteral("2:6")}));
    // The collection's hadith leads its group, the namesake book's section follows.
    EXPECT_EQ(screen->outcome().hits[size_t(screen->rows()->records()[5].index)].kind, QStringLiteral("hadith"));
    EXPECT_EQ(screen->outcome().hits[size_t(screen->rows()->records()[6].index)].kind, QStringLiteral("section"));

    screen->setScope(QStringLiteral("koran"));
    EXPECT_EQ(rowTitles(*screen->rows()), (QStringList{QStringLiteral("KORAN · 1"), QStringLiteral("Sure 2:6")}));
    EXPECT_GT(removed.count(), 0);
    screen->setExact(true);
    // Three searches for three combinations: alle, koran, and koran with the exact switch.
    // Changing the scope or the switch searches at once, without submit().
    EXPECT_EQ(screen->searchesRun(), 3);
    // Back to combinations seen before: nothing searched again.
    screen->setExact(false);
    screen->setScope(QStringLiteral("alle"));
    // Trimmed, this is the query already committed, so it meets the result kept for it.
    screen->submit(QStringLiteral("  sabrtest "));
    EXPECT_EQ(screen->searchesRun(), 3);
    EXPECT_EQ(rowTitles(*screen->rows()), all);
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(SearchScreenTest, HitsOpenTheirVerseHadithSectionAndWord)
{
    auto screen = makeScreen();
    screen->submit(QString::fromLatin1(test::sabr::term));

    screen->open(rowOf(*screen, QStringLiteral("ayah")));
    EXPECT_EQ(activeTab().kind, TabKind::quran);
    EXPECT_EQ(activeTab().title, QStringLiteral("Die Kuh"));
    ASSERT_TRUE(quran().quranScrollTargetProvider.get());
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->surah, surah);
    EXPECT_EQ(quran().quranScrollTargetProvider.get()->ayah, ayah);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{surah, ayah}));
    // A verse hit leaves the word selection empty; the word hit further down is the one that fills
    // it.
    EXPECT_FALSE(quran().selectedWordProvider.get());

    // The translation belongs to the same verse 2:6, so without clearing the value left by the
    // verse hit would satisfy the next check.
    workspace().contextAyahProvider.set(std::nullopt);
    screen->open(rowOf(*screen, QStringLiteral("translation")));
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{surah, ayah}));

    screen->open(rowOf(*screen, QStringLiteral("hadith")));
    EXPECT_EQ(activeTab().kind, TabKind::hadith);
    EXPECT_EQ(activeTab().bookId, 2);
    EXPECT_EQ(activeTab().title, QStringLiteral("Die Vierzig"));
    ASSERT_TRUE(workspace().bookScrollTargetProvider.get());
    EXPECT_EQ(workspace().bookScrollTargetProvider.get()->hadithId, hadith);

    // The first section row: the namesake book's, in the collection's group.
    screen->open(rowOf(*screen, QStringLiteral("section")));
    // The tab title equals that of the hadith tab opened just before, so the kind and the book id
    // are what prove that another place was opened.
    EXPECT_EQ(activeTab().kind, TabKind::book);
    EXPECT_EQ(activeTab().bookId, namesakeBook);
    EXPECT_EQ(activeTab().title, QStringLiteral("Die Vierzig"));
    EXPECT_EQ(workspace().bookScrollTargetProvider.get()->sectionId, namesakeSection);
    // The new target must not carry over the hadith id of the previous one.
    EXPECT_FALSE(workspace().bookScrollTargetProvider.get()->hadithId);

    // Cleared once more, since the word also lies in verse 2:6.
    workspace().contextAyahProvider.set(std::nullopt);
    screen->open(rowOf(*screen, QStringLiteral("word")));
    EXPECT_EQ(activeTab().kind, TabKind::quran);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{surah, ayah}));
    ASSERT_TRUE(quran().selectedWordProvider.get());
    EXPECT_EQ(quran().selectedWordProvider.get()->pos, 1);

    // A header and rows out of range open nothing.
    const TabsState before = workspace().tabsProvider.get();
    // Row 0 is the header of the first group, and count() is one past the last row.
    for (int row : {0, -1, screen->rows()->count()})
        screen->open(row);
    EXPECT_EQ(workspace().tabsProvider.get().activeId, before.activeId);
    EXPECT_EQ(workspace().tabsProvider.get().tabs.size(), before.tabs.size());
}

// Hand-made hits go straight to openSearchHit(), with no search in between. For each it must
// return false and leave the tabs, the scroll target and the context verse as they were.
TEST_F(SearchScreenTest, AHitWhoseHadithOrBookIsMissingDoesNothing)
{
    const auto made = [](const char* kind, std::optional<qint64> book, std::optional<qint64> hadith,
                         std::optional<qint64> section) {
        SearchHit h;
        h.kind = QString::fromLatin1(kind);
        h.bookId = book;
        h.hadithId = hadith;
        h.sectionId = section;
        return h;
    };
    SearchHit badVerse = made("ayah", std::nullopt, std::nullopt, std::nullopt);
    // The Quran has 114 surahs, so 115 is just past the range.
    badVerse.surah = 115;
    badVerse.ayah = 1;
    // The id 1 << 40 is 1099511627776, whose lower 32 bits are zero: narrowed to a 32-bit int it
    // would turn into 0, so the range has to be checked before any narrowing. The section hit for
    // book 1 names a book but no section, and the last two fail on the kind and on the verse.
    const SearchHit cases[] = {
        made("hadith", 2, 4242, std::nullopt),                   // no such hadith
        made("hadith", 2, orphanHadith, std::nullopt),           // its book is missing
        made("hadith", 2, std::nullopt, std::nullopt),           // no id at all
        made("hadith", 2, qint64(1) << 40, std::nullopt),        // an id no tab can hold
        made("section", orphanBook, std::nullopt, prayerSection), // no such book
        made("section", 1, std::nullopt, std::nullopt),
        made("verse", 1, std::nullopt, std::nullopt), // an unknown kind
        badVerse,
    };
    const TabsState before = workspace().tabsProvider.get();
    const auto bookTarget = workspace().bookScrollTargetProvider.get();
    for (const SearchHit& h : cases) {
        SCOPED_TRACE(h.kind.toStdString());
        EXPECT_FALSE(openSearchHit(h, repo(), workspace()));
    }
    EXPECT_EQ(workspace().tabsProvider.get().tabs.size(), before.tabs.size());
    EXPECT_EQ(workspace().tabsProvider.get().activeId, before.activeId);
    EXPECT_EQ(workspace().bookScrollTargetProvider.get().has_value(), bookTarget.has_value());
    // No hit in this test sets a context verse, so it must still be empty, even after the bad
    // verse.
    EXPECT_FALSE(workspace().contextAyahProvider.get());
}

} // namespace
} // namespace kalimor
