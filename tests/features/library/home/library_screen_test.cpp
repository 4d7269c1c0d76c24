// The library home over the fixture library, with a "tafsir" category
// without books, a category the colour table does not know holding one book
// without Arabic title and with empty author dates, and a commentary whose
// title carries a remark in parentheses: the greeting by the clock, the verse
// of the day, the Quran card's clamped surah, the bookmark and continue
// shelves, the shelves and their covers, and the re-reading when the home tab
// is shown again.
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/db.h"
#include "app/data/repo.h"
#include "app/features/library/home/library_screen.h"
#include "app/state/account/account.h"
#include "app/state/providers.h"
#include "app/state/user_data.h"
#include "tests/support/fixture_app.h"

namespace kalimor {
namespace {

// Bound as the id of the one book put into "neu-sammlung", which is what gives that category a
// shelf at all.
constexpr qint64 kLooseBook = 70;

// Handed to the fixture's open(), which calls it with the folder of its databases. The rows go
// straight into library.db and tafsir.db with SQL, so the screen meets them as ordinary stored
// content.
void addHomeRows(const QString& dbDir)
{
    Database library =
        Database::open(QDir(dbDir).filePath(QStringLiteral("library.db")), Database::Mode::readWriteCreate);
    // The sort values 6 and 7 place both categories behind the fixture's own, and the shelf order
    // test relies on that. The database name "Tafsir" differs from the shelf name expected later,
    // which shows that a known slug does not take its name from here.
    library.exec(QStringLiteral("INSERT INTO categories (slug, name_de, name_en, sort) VALUES "
                                "('tafsir', 'Tafsir', 'Tafsir', 6), ('neu-sammlung', 'Neue Sammlung', 'New', 7)"));
    // NULL for the Arabic title and '' for the author dates are two kinds of "nothing": the cover
    // shows "·" for the first and leaves the dates off the author line for the second. With
    // is_sample 0 the badge comes from lang, so 'en' gives "EN".
    library
        .query(QStringLiteral("INSERT INTO books (id, slug, category, title, title_ar, author, author_dates, lang, "
                              "source, license, is_sample, kind, sort) VALUES (?, 'lose', 'neu-sammlung', "
                              "'Loses Blatt', NULL, 'Verfasser G', '', 'en', 'fixture', 'CC0', 0, NULL, 60)"),
               kLooseBook)
        .run();
    Database tafsir =
        Database::open(QDir(dbDir).filePath(QStringLiteral("tafsir.db")), Database::Mode::readWriteCreate);
    // The leading blanks and the remark in parentheses must both go: "  Kurzer Kommentar (Auszug,
    // 2. Teil)" becomes "Kurzer Kommentar" on the cover and in the tab title. Sort 3 makes it the
    // third commentary, read as commentaries[2].
    tafsir.exec(QStringLiteral("INSERT INTO tafsirs (key, title, author, lang, sort) VALUES "
                               "('kurz_de', '  Kurzer Kommentar (Auszug, 2. Teil)', 'Verfasser H', 'de', 3)"));
}

// Builds a local time; without an hour it is noon, which falls within the "Guten Tag" hours.
QDateTime at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Drives the screen's state object directly, without QML. GoogleTest builds a new instance for
// each test, so the databases, both clocks and the screen start afresh and no test sees another's
// bookmarks or tabs.
class LibraryScreenTest : public ::testing::Test {
protected:
    // The context comes last: clock and tab id are in place by then, so what the screen reads on
    // receiving it already belongs to the fixed date and to the tab "home".
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open(addHomeRows));
        // Each call gives a time one millisecond later, so two rows stored in a row cannot tie and
        // "newest first" has one definite answer. With a fixed time the order of bookmarks and
        // reading positions would be left open.
        repo().setClock([this] { return ++clockMs_; });
        screen_ = std::make_unique<LibraryScreenState>();
        // The lambda captures this and reads now_ when called, so a test moves the date by
        // assigning now_.
        screen_->setClock([this] { return now_; });
        screen_->setTabId(QStringLiteral("home"));
        screen_->setContext(&fixture_.context());
    }
    // The screen was given a pointer to the fixture's context, so it is destroyed while that
    // context still exists.
    void TearDown() override { screen_.reset(); }

    Repo& repo() { return fixture_.context().repo(); }
    Providers& providers() { return fixture_.app().providers(); }
    WorkspaceProviders& workspace() { return providers().workspace; }
    const TabsState& tabs() { return workspace().tabsProvider.get(); }

    // Returns a pointer into the model's own records, or nullptr for a slug without a shelf. Look
    // the row up again after anything that may rebuild the shelves, and test for nullptr before
    // using it.
    const ShelfRow* shelf(const QString& slug) const
    {
        for (const ShelfRow& row : screen_->shelves()->records())
            if (row.slug == slug)
                return &row;
        return nullptr;
    }
    // Keeps the order of the model, so comparing with a literal list checks the sequence of the
    // shelves as well as which ones exist.
    QStringList shelfSlugs() const
    {
        QStringList out;
        for (const ShelfRow& row : screen_->shelves()->records())
            out.append(row.slug);
        return out;
    }
    // Ids in shelf order, newest position first, so an expected list such as {5, 3, 2} also fails
    // when the right books come in the wrong order.
    QList<qint64> continueIds() const
    {
        QList<qint64> out;
        for (const Book& b : screen_->continueBooks()->records())
            out.append(b.id);
        return out;
    }

    test::FixtureApp fixture_;
    // Start of the rising storage clock in milliseconds; it orders stored rows and has no bearing
    // on the date the screen shows.
    qint64 clockMs_ = 1'700'000'000'000;
    // The date the screen believes in, apart from the storage clock. 28 February 2025 gives verse
    // 2:255, on which the translation test builds.
    QDateTime now_ = at(2025, 2, 28);
    // Declared after fixture_, so that it would also be destroyed before it if TearDown did not
    // run.
    std::unique_ptr<LibraryScreenState> screen_;
};

// ---- The header -------------------------------------------------------------

TEST_F(LibraryScreenTest, TheGreetingFollowsTheHourAndTheAccountsName)
{
    struct Case {
        int hour, minute;
        std::optional<QString> name;
        const char* expected;
    };
    // The hours change at 11 and 18, and the cases stand on both sides: 10:59 is still morning,
    // 11:00 is day, 17:59 is still day, 18:00 is evening. No name and an empty name both leave out
    // the comma, as the rows for 18:00 and 23:59 show.
    const Case cases[] = {
        {0, 0, std::nullopt, "Guten Morgen"},
        {10, 59, std::nullopt, "Guten Morgen"},
        {11, 0, std::nullopt, "Guten Tag"},
        {17, 59, QStringLiteral("Amina"), "Guten Tag, Amina"},
        {18, 0, std::nullopt, "Guten Abend"},
        {23, 59, QString(), "Guten Abend"},
        // Used as stored: blanks are a name.
        {9, 0, QStringLiteral(" Ali "), "Guten Morgen,  Ali "},
    };
    AccountNotifier* account = fixture_.context().account();
    ASSERT_NE(account, nullptr);
    for (const Case& c : cases) {
        AccountState state = account->current();
        state.name = c.name;
        account->state.set(state);
        now_ = at(2025, 3, 1, c.hour, c.minute);
        // now_ is a plain member and assigning it notifies nobody, so the clock is handed over
        // again after the change, before the greeting is read.
        screen_->setClock([this] { return now_; });
        EXPECT_EQ(screen_->greeting(), QString::fromUtf8(c.expected)) << c.hour << ":" << c.minute;
    }
    // A change of the account alone reads the greeting again.
    AccountState state = account->current();
    // The time is still 9:00 from the last case, hence "Guten Morgen"; the clock is left alone so
    // that the new name is the sole cause of the new text.
    state.name = QStringLiteral("Yusuf");
    account->state.set(state);
    EXPECT_EQ(screen_->greeting(), QStringLiteral("Guten Morgen, Yusuf"));
}

// The book count is read from the repository and raised by one for the Quran, so another fixture
// book does not break the test. The 11 categories are a fixed part of the expected text.
TEST_F(LibraryScreenTest, TheWorksLineCountsEveryBookPlusTheQuran)
{
    const int books = int(repo().books().size());
    EXPECT_EQ(screen_->worksLine(), QString::number(books + 1)
                                        + QStringLiteral(" Werke in 11 Kategorien. Ein Klick öffnet das Werk in "
                                                         "einem neuen Tab."));
}

// ---- The Quran card and the verse of the day ----------------------------------------

TEST_F(LibraryScreenTest, TheVerseOfTheDayWalksTheTable)
{
    struct Case {
        QDate date;
        VerseRef verse;
    };
    // The dates sit where months and years meet, because a step counted wrongly would show there
    // first: 31 January gives 2:152 and the next day 16:97, with no verse skipped or repeated
    // between them.
    const Case cases[] = {
        {QDate(2025, 1, 1), {94, 8}},   {QDate(2025, 1, 2), {2, 153}}, {QDate(2025, 2, 28), {2, 255}},
        {QDate(2025, 3, 1), {94, 6}},   {QDate(2024, 12, 31), {93, 5}}, // 31 Dec to 1 Jan: one step
        {QDate(2025, 1, 31), {2, 152}}, {QDate(2025, 2, 1), {16, 97}},  // and from the 31st: one step
    };
    for (const Case& c : cases) {
        EXPECT_EQ(verseOfTheDay(c.date), c.verse) << c.date.toString(Qt::ISODate).toStdString();
        // The same date goes through the screen's clock as well, so the free function and the two
        // properties must agree. The hour plays no part in the expected verse.
        now_ = QDateTime(c.date, QTime(8, 0));
        screen_->setClock([this] { return now_; });
        EXPECT_EQ(screen_->dailySurah(), c.verse.surah);
        EXPECT_EQ(screen_->dailyAyah(), c.verse.ayah);
    }
}

TEST_F(LibraryScreenTest, TheVerseOfTheDayShowsTheFirstTranslationOrTheFallback)
{
    // 28 February 2025: 2:255, which the fixture holds in every translation.
    QuranProviders& quran = providers().quran;
    // Two translations are selected with the English one first; the card has room for one, and the
    // order of the selection decides.
    quran.selectedTranslationsProvider.set({QStringLiteral("en_sahih"), QStringLiteral("de_morvaken")});
    const QString english = *repo().translationText(QStringLiteral("en_sahih"), 2, 255);
    const QString german = *repo().translationText(QStringLiteral("de_morvaken"), 2, 255);
    EXPECT_EQ(screen_->dailyTranslation(), english);
    EXPECT_EQ(screen_->dailyArabic(), *repo().ayahText(2, 255));
    // surahs() is indexed from zero, so entry 1 is surah 2.
    EXPECT_EQ(screen_->dailyReference(), repo().surahs()[1].nameDe + QStringLiteral(" · 2:255"));

    // An empty selection falls back to de_morvaken. This differs from the next case, where a
    // translation is selected but lacks the verse: there the text stays empty and no fallback
    // steps in.
    quran.selectedTranslationsProvider.set({});
    EXPECT_EQ(screen_->dailyTranslation(), german);
    // A translation without this verse: the line is left out.
    quran.selectedTranslationsProvider.set({QStringLiteral("tr_empty")});
    EXPECT_EQ(screen_->dailyTranslation(), QString());

    // Opening the verse does three things, checked in turn: the Quran tab becomes active, the
    // context verse becomes 2:255, and the scroll target names the same verse.
    screen_->openDailyVerse();
    EXPECT_EQ(tabs().active().kind, TabKind::quran);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{2, 255}));
    const std::optional<QuranScrollTarget> target = providers().quran.quranScrollTargetProvider.get();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->surah, 2);
    EXPECT_EQ(target->ayah, 255);
}

TEST_F(LibraryScreenTest, TheQuranCardClampsTheCurrentSurah)
{
    const std::vector<Surah> surahs = repo().surahs();
    struct Case {
        int current, shown;
    };
    // Values below the range go to 1 (0 and -3), values above it to 114 (120), and 112 passes
    // unchanged. Label and scroll target must both use the clamped number, not the stored one.
    for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{120, 114}, Case{112, 112}}) {
        providers().quran.currentSurahProvider.set(c.current);
        EXPECT_EQ(screen_->heroSurah(), c.shown) << c.current;
        const auto surah = std::find_if(surahs.begin(), surahs.end(), [&](const Surah& s) { return s.id == c.shown; });
        ASSERT_NE(surah, surahs.end());
        EXPECT_EQ(screen_->continueQuranLabel(), QStringLiteral("Weiterlesen · ") + surah->nameDe);

        // Taken before the click for comparison after it: the card goes to verse 1 of the surah
        // without making that the context verse, unlike openDailyVerse() and openVerse().
        const std::optional<VerseRef> context = workspace().contextAyahProvider.get();
        screen_->openQuran();
        // The one Quran tab is activated and asked to go to the surah.
        EXPECT_EQ(tabs().active().kind, TabKind::quran);
        const std::optional<QuranScrollTarget> target = providers().quran.quranScrollTargetProvider.get();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->surah, c.shown);
        EXPECT_EQ(target->ayah, 1);
        EXPECT_EQ(workspace().contextAyahProvider.get(), context) << "the card leaves the context verse";
    }
    // The loop leaves the Quran tab active, so finding the roots tab active here proves that the
    // call switched.
    screen_->openRoots();
    EXPECT_EQ(tabs().active().kind, TabKind::roots);
}

// ---- Bookmarks ------------------------------------------------------------------------

TEST_F(LibraryScreenTest, BookmarksFollowTheirCounterAndRemovingTheLastEmptiesTheShelf)
{
    BookmarkCardList* cards = screen_->bookmarks();
    // Checks the model's signals and indexes at each change and aborts the run on the first
    // inconsistency, so the insertions and removals below are tested even where no expectation
    // mentions them.
    QAbstractItemModelTester tester(cards, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(cards->count(), 0);

    UserData& userData = providers().userData;
    // 1:1 is stored first and 2:255 second, so the cards come in the opposite order. The second
    // has no label, and its line is made from the numbers instead.
    userData.toggleAyahBookmark(1, 1, QStringLiteral("Die Eröffnende 1:1"));
    userData.toggleAyahBookmark(2, 255, std::nullopt);
    // Stored by another writer and past the end of the surah: never shown.
    repo().toggleAyahBookmark(2, 999, QStringLiteral("Die Kuh 2:999"));
    // With nothing selected the cards take the German fallback, the text the first card is
    // compared with below.
    providers().quran.selectedTranslationsProvider.set({});
    ASSERT_EQ(cards->count(), 2);
    const QList<BookmarkCard>& shown = cards->records();
    EXPECT_EQ(shown[0].line, QStringLiteral("2:255")) << "newest first; no label gives the verse numbers";
    EXPECT_EQ(shown[0].translation, *repo().translationText(QStringLiteral("de_morvaken"), 2, 255));
    EXPECT_EQ(shown[1].line, QStringLiteral("Die Eröffnende 1:1"));
    EXPECT_EQ(cards->data(cards->index(1), BookmarkCardList::SurahRole).toInt(), 1);

    // Both spies start after the shelf is filled, so they count the removals alone. Two
    // rowsRemoved and no modelReset mean that each removal takes out one row and leaves the others
    // standing, where a reset would make a view rebuild its cards.
    QSignalSpy removed(cards, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(cards, &QAbstractItemModel::modelReset);
    const int tick = workspace().bookmarkTickProvider.get();
    screen_->removeBookmark(2, 255);
    // One removal moves the counter by exactly one; other listeners to the bookmarks depend on the
    // same counter.
    EXPECT_EQ(workspace().bookmarkTickProvider.get(), tick + 1);
    ASSERT_EQ(cards->count(), 1);
    EXPECT_EQ(removed.count(), 1);
    // The stored 2:999 is still in the database at this point, yet the count falls to 0: a
    // reference outside its surah does not keep the shelf alive.
    screen_->removeBookmark(1, 1);
    EXPECT_EQ(cards->count(), 0);
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_FALSE(repo().isAyahBookmarked(1, 1));

    screen_->openVerse(112, 3);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{112, 3}));
    EXPECT_EQ(tabs().active().kind, TabKind::quran);
}

TEST(LibraryBookmarkCards, AReferenceOutOfItsSurahIsSkipped)
{
    // Only id and ayahCount are filled in, as these set the bounds: surah 1 with 7 verses, surah 2
    // with 286, and no surah 3.
    std::vector<Surah> surahs(2);
    surahs[0].id = 1;
    surahs[0].ayahCount = 7;
    surahs[1].id = 2;
    surahs[1].ayahCount = 286;
    // Both kept references are the last verse of their surah, 1:7 and 2:286. Dropped are 1:8, one
    // past the end, 3:1 and 0:1, whose surahs are not in the list, and 2:0, since verses count
    // from 1. The empty label of 1:7 is treated like a missing one and gives "1:7".
    const std::vector<Repo::VerseBookmark> stored = {
        {1, 7, QString()}, {1, 8, std::nullopt}, {3, 1, std::nullopt}, {0, 1, std::nullopt}, {2, 0, std::nullopt},
        {2, 286, QStringLiteral("Die Kuh 2:286")}};
    // Knows surah 2 alone, so the card for 1:7 shows that a missing translation leaves the text
    // empty and does not drop the card.
    const QList<BookmarkCard> cards = bookmarkCards(stored, surahs, [](int s, int a) -> std::optional<QString> {
        return s == 2 ? std::optional<QString>(QStringLiteral("t") + QString::number(a)) : std::nullopt;
    });
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0], (BookmarkCard{1, 7, QStringLiteral("1:7"), QString()}));
    EXPECT_EQ(cards[1], (BookmarkCard{2, 286, QStringLiteral("Die Kuh 2:286"), QStringLiteral("t286")}));
}

// ---- Continue reading ------------------------------------------------------------------

TEST_F(LibraryScreenTest, TheContinueShelfKeepsKnownBooksAmongTheSixNewestPositions)
{
    UserData& userData = providers().userData;
    // Oldest first; the six newest are book:abc up to book:5.
    for (const char* key : {"book:4", "book:1", "book:abc", "book:2", "book:999", "section:7", "book:3", "book:5"})
        userData.saveReadingPosition(QString::fromLatin1(key), 3);
    EXPECT_TRUE(continueIds().isEmpty()) << "a saved position moves no counter";
    screen_->setTabId(QStringLiteral("home"));
    // Leaving the home tab and returning to it is what makes the shelf read again; processEvents()
    // then runs whatever the change of tabs has queued before the ids are looked at.
    workspace().tabsProvider.openNotes();
    workspace().tabsProvider.activate(QStringLiteral("home"));
    QCoreApplication::processEvents();
    EXPECT_EQ(continueIds(), (QList<qint64>{5, 3, 2}));

    const int before = int(tabs().tabs.size());
    screen_->openBook(int(test::fixture::fortyCollection));
    // The kind of tab follows from the book: the collection opens a hadith tab, the encyclopedia
    // below a plain book tab.
    EXPECT_EQ(tabs().active().kind, TabKind::hadith);
    EXPECT_EQ(tabs().active().bookId, int(test::fixture::fortyCollection));
    screen_->openBook(int(test::fixture::fortyCollection));
    EXPECT_EQ(int(tabs().tabs.size()), before + 1) << "a second click activates the same tab";
    screen_->openBook(int(test::fixture::encyclopedia));
    EXPECT_EQ(tabs().active().kind, TabKind::book);
    screen_->openBook(4242);
    EXPECT_EQ(tabs().active().bookId, int(test::fixture::encyclopedia)) << "an unknown book opens nothing";
}

TEST(LibraryContinueReading, KeysThatNameNoBookAreSkipped)
{
    std::vector<Book> books(2);
    books[0].id = 7;
    books[1].id = 12;
    // The prefix is matched with its case and the rest must be a whole number: "book:", "book:x7",
    // "book:7.5" and "Book:7" all fail. "book:8" is well formed but names no book in the list. The
    // result follows the order of the keys, 12 before 7, although the books are listed the other
    // way round.
    const std::vector<QString> keys = {QStringLiteral("book:12"), QStringLiteral("book:"), QStringLiteral("book:x7"),
                                       QStringLiteral("book:7.5"), QStringLiteral("Book:7"), QStringLiteral("book:8"),
                                       QStringLiteral("book:7")};
    const std::vector<Book> kept = continueReading(keys, books);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, 12);
    EXPECT_EQ(kept[1].id, 7);
}

TEST_F(LibraryScreenTest, ShowingTheHomeTabAgainReadsThePositionsSavedMeanwhile)
{
    ContinueCardList* cards = screen_->continueBooks();
    QAbstractItemModelTester tester(cards, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(cards, &QAbstractItemModel::rowsInserted);
    // The test is about leaving the home and coming back, so it has to start there.
    ASSERT_EQ(tabs().active().id, QStringLiteral("home"));

    workspace().tabsProvider.openBook(int(test::fixture::prayerBook), QStringLiteral("Das Buch des Gebets"), false);
    // Saved while the book's tab is in front. The shelf must stay empty until the home is shown,
    // even after the event loop has run.
    providers().userData.saveReadingPosition(QStringLiteral("book:1"), 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(cards->count(), 0) << "nothing is read while another tab is shown";

    // Another change of the tabs while the home stays hidden reads nothing either.
    workspace().tabsProvider.openNotes();
    QCoreApplication::processEvents();
    EXPECT_EQ(cards->count(), 0);

    workspace().tabsProvider.activate(QStringLiteral("home"));
    QCoreApplication::processEvents();
    EXPECT_EQ(continueIds(), (QList<qint64>{test::fixture::prayerBook}));
    // A single insertion: returning to the home reads once, and the new card arrives as a row of
    // its own.
    EXPECT_EQ(inserted.count(), 1);

    // A change of the tabs while the home is shown does not read again.
    providers().userData.saveReadingPosition(QStringLiteral("book:2"), 1);
    // The home is already active, so this is no return to it; book:2 stays off the shelf although
    // it is stored.
    workspace().tabsProvider.activate(QStringLiteral("home"));
    QCoreApplication::processEvents();
    EXPECT_EQ(cards->count(), 1);
}

// ---- Shelves and covers ------------------------------------------------------------------

TEST_F(LibraryScreenTest, OneShelfPerCategoryWithCoversAndTheCommentariesFirst)
{
    ShelfList* shelves = screen_->shelves();
    QAbstractItemModelTester tester(shelves, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // In the categories' order; no "quran", and every fixture category here has covers.
    EXPECT_EQ(shelfSlugs(), (QStringList{QStringLiteral("hadith"), QStringLiteral("sharh"),
                                         QStringLiteral("encyclopedia"), QStringLiteral("fiqh"),
                                         QStringLiteral("tafsir"), QStringLiteral("neu-sammlung")}));

    // The tafsir category has no book: its shelf holds the commentaries alone.
    const ShelfRow* tafsir = shelf(QStringLiteral("tafsir"));
    ASSERT_NE(tafsir, nullptr);
    // The fixture's two commentaries and the added "kurz_de" make 3; the count takes in
    // commentaries as well as books.
    EXPECT_EQ(tafsir->count, 3);
    EXPECT_EQ(tafsir->name, QStringLiteral("Tafsir (Koranexegese)"));
    const QList<BookCover>& commentaries = tafsir->covers->records();
    ASSERT_EQ(commentaries.size(), 3);
    EXPECT_EQ(commentaries[0].tafsirKey, QStringLiteral("sundrel_en"));
    EXPECT_EQ(commentaries[2].title, QStringLiteral("Kurzer Kommentar"));
    // The commentary rows are stored without an Arabic title, so the cover carries this fixed
    // word, where a book without one shows "·".
    EXPECT_EQ(commentaries[2].titleAr, QStringLiteral("تفسير"));
    EXPECT_EQ(commentaries[2].badge, QStringLiteral("DE"));
    EXPECT_EQ(commentaries[2].authorLine, QStringLiteral("Verfasser H"));

    // A slug outside the colour table keeps its database name.
    const ShelfRow* loose = shelf(QStringLiteral("neu-sammlung"));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->name, QStringLiteral("Neue Sammlung"));
    EXPECT_EQ(shelf(QStringLiteral("hadith"))->count, 2);
    EXPECT_EQ(shelf(QStringLiteral("hadith"))->name, QStringLiteral("Hadith"));
}

TEST_F(LibraryScreenTest, TheCoverRolesShowWhatEachWorkHas)
{
    // row is the position among the shelf's covers, and on the tafsir shelf the commentaries come
    // first. The texts are UTF-8, which is why the Arabic title and the author line are read with
    // fromUtf8 below.
    struct Case {
        const char* slug;
        int row;
        const char* kind;
        const char* titleAr;
        const char* authorLine;
        const char* badge;
    };
    // The badge of a sample book replaces its language, and is_sample counts as a sample at 1 but
    // not at 2, so the second hadith cover shows "AR".
    const Case cases[] = {
        // A sample book with author dates.
        {"fiqh", 0, "book", "كتاب الصلاة", "Verfasser A · gest. 795", "BEISPIELINHALT"},
        // No Arabic title, NULL author dates, is_sample 2 is no sample.
        {"hadith", 1, "book", "·", "Verfasser C", "AR"},
        // No Arabic title, empty author dates.
        {"neu-sammlung", 0, "book", "·", "Verfasser G", "EN"},
        {"tafsir", 1, "tafsir", "تفسير", "Komitee", "AR"},
    };
    for (const Case& c : cases) {
        const ShelfRow* row = shelf(QString::fromLatin1(c.slug));
        ASSERT_NE(row, nullptr) << c.slug;
        BookCoverList* covers = row->covers;
        // Here "at" is a model index and hides the helper function of the same name. The values
        // are read through data() and the roles, the way a view gets them, and not from the
        // records.
        const QModelIndex at = covers->index(c.row);
        EXPECT_EQ(covers->data(at, BookCoverList::KindRole).toString(), QString::fromLatin1(c.kind)) << c.slug;
        EXPECT_EQ(covers->data(at, BookCoverList::TitleArRole).toString(), QString::fromUtf8(c.titleAr)) << c.slug;
        EXPECT_EQ(covers->data(at, BookCoverList::AuthorLineRole).toString(), QString::fromUtf8(c.authorLine))
            << c.slug;
        EXPECT_EQ(covers->data(at, BookCoverList::BadgeRole).toString(), QString::fromLatin1(c.badge)) << c.slug;
    }
}

TEST(LibraryShelves, TheTafsirShelfCountsCommentariesAndBooksAndEmptyShelvesGo)
{
    const std::vector<Category> categories = {{QStringLiteral("quran"), QStringLiteral("Koran")},
                                              {QStringLiteral("tafsir"), QStringLiteral("Tafsir")},
                                              {QStringLiteral("fatwa"), QStringLiteral("Fatwas")}};
    // The second book lies in the "quran" category on purpose: that category gets no shelf even
    // when it holds a book.
    std::vector<Book> books(2);
    books[0].id = 1;
    books[0].category = QStringLiteral("tafsir");
    books[0].title = QStringLiteral("Ein Tafsir-Buch");
    books[1].id = 2;
    books[1].category = QStringLiteral("quran");
    std::vector<TafsirInfo> tafsirs(2);
    tafsirs[0].key = QStringLiteral("a");
    // "Ohne Klammer " has no remark but a blank at its end, which is trimmed. "(nur Klammer)" is
    // all remark, so nothing is left and the title is empty, yet its cover still counts: two
    // commentaries and one book give 3 covers.
    tafsirs[0].title = QStringLiteral("Ohne Klammer ");
    tafsirs[1].key = QStringLiteral("b");
    tafsirs[1].title = QStringLiteral("(nur Klammer)");

    const std::vector<Shelf> shelves = buildShelves(categories, books, tafsirs);
    ASSERT_EQ(shelves.size(), 1u) << "no quran shelf, no empty fatwa shelf";
    ASSERT_EQ(shelves[0].covers.size(), 3);
    EXPECT_EQ(shelves[0].covers[0].title, QStringLiteral("Ohne Klammer"));
    EXPECT_EQ(shelves[0].covers[1].title, QString());
    EXPECT_EQ(shelves[0].covers[2].kind, BookCover::Kind::book);

    // Without commentaries and without books there is no tafsir shelf.
    EXPECT_TRUE(buildShelves(categories, {}, {}).empty());
}

TEST_F(LibraryScreenTest, ATafsirCoverClickedTwiceGivesOneTabAtSurahOne)
{
    const int before = int(tabs().tabs.size());
    // The first call opens the tab and the second finds it by its key, so the number of tabs grows
    // by one.
    screen_->openTafsir(QStringLiteral("kurz_de"));
    screen_->openTafsir(QStringLiteral("kurz_de"));
    EXPECT_EQ(int(tabs().tabs.size()), before + 1);
    const WorkspaceTab& tab = tabs().active();
    EXPECT_EQ(tab.kind, TabKind::tafsir);
    EXPECT_EQ(tab.tafsirKey, QStringLiteral("kurz_de"));
    EXPECT_EQ(tab.surah, 1);
    // The tab title joins the commentary's title, cut as on its cover, with the name of the first
    // surah.
    EXPECT_EQ(tab.title, QStringLiteral("Kurzer Kommentar · ") + repo().surahs().front().nameDe);
    EXPECT_TRUE(workspace().contextCollapsedProvider.get());

    // A key that names no commentary must leave the tabs as they are.
    screen_->openTafsir(QStringLiteral("unbekannt"));
    EXPECT_EQ(int(tabs().tabs.size()), before + 1);
}

TEST(LibraryScreenEmpty, AScreenWithoutContextShowsNothingAndDoesNothing)
{
    // Built without the fixture, so there are no databases or providers behind it. The lists exist
    // but are empty, each action has to return without touching a context, and the surah falls
    // back to 1, still a valid number.
    LibraryScreenState screen;
    EXPECT_EQ(screen.bookmarks()->count(), 0);
    EXPECT_EQ(screen.shelves()->count(), 0);
    EXPECT_EQ(screen.greeting(), QString());
    screen.openQuran();
    screen.openBook(1);
    screen.openTafsir(QStringLiteral("sundrel_en"));
    screen.removeBookmark(1, 1);
    screen.shareDailyVerse();
    EXPECT_EQ(screen.heroSurah(), 1);
}

} // namespace
} // namespace kalimor
