#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "app/data/content_stamp.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/fixtures/search_fixture_rows.h"

using namespace kalimor;
using kalimor::test::FixtureDbs;
namespace sf = kalimor::test::searchFixture;

namespace {

// The searches only read, so the suite shares one set of databases; each
// test gets its own Repo.
class RepoSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        ASSERT_TRUE(dir->isValid());
        db = test::openSearchFixture(dir->path());
    }
    static void TearDownTestSuite()
    {
        db.reset();
        delete dir;
        dir = nullptr;
    }
    void SetUp() override { repo = std::make_unique<Repo>(db); }

    static inline QTemporaryDir* dir = nullptr;
    static inline std::shared_ptr<KalimorDb> db;
    std::unique_ptr<Repo> repo;
};

// One word of root `rootBw`, the only one of its verse in surah 50.
void insertRootWord(Database& quran, int ayah, const QString& rootAr, const QString& rootBw)
{
    quran
        .query(QStringLiteral(
                   "INSERT INTO words (surah, ayah, pos, text_ar, root_ar, root_bw) VALUES (50, ?1, 1, ?2, ?2, ?3)"),
               ayah, rootAr, rootBw)
        .run();
}

std::vector<std::pair<int, int>> verses(const std::vector<SearchHit>& hits)
{
    std::vector<std::pair<int, int>> out;
    for (const SearchHit& h : hits)
        out.emplace_back(h.surah.value_or(0), h.ayah.value_or(0));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<qint64> ids(const std::vector<SearchHit>& hits, std::optional<qint64> SearchHit::*field)
{
    std::vector<qint64> out;
    for (const SearchHit& h : hits)
        out.push_back((h.*field).value_or(-1));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST_F(RepoSearch, VowellessQueryFindsVowelledVerseAndSnippetKeepsTheVowels)
{
    const auto hits = repo->searchAyahs(QStringLiteral("الرحمن الرحيم"));
    EXPECT_EQ(verses(hits), (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}}));
    const auto it = std::find_if(hits.begin(), hits.end(), [](const SearchHit& h) { return h.ayah == 3; });
    ASSERT_NE(it, hits.end());
    EXPECT_EQ(it->kind, QStringLiteral("ayah"));
    EXPECT_EQ(it->title, QStringLiteral("Sure 1:3"));
    // Both words marked as stored, every vowel and mark in place.
    const QStringList stored = repo->ayahText(1, 3).value_or(QString()).split(QLatin1Char(' '));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(it->snippet, QStringLiteral("‹%1› ‹%2›").arg(stored[0], stored[1]));
    EXPECT_TRUE(it->snippet.contains(QChar(0x0651))) << "shadda kept";
    EXPECT_FALSE(it->bookId || it->sectionId || it->hadithId);

    // Typed with a plain alef where the text has hamza above, and without vowels.
    EXPECT_EQ(verses(repo->searchAyahs(QStringLiteral("انزل"))), (std::vector<std::pair<int, int>>{{2, 4}}));
    // Today's spelling of a word the Uthmani text writes with a superscript alef.
    EXPECT_EQ(verses(repo->searchAyahs(QStringLiteral("الكتاب"))), (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(RepoSearch, FullTextLimits)
{
    EXPECT_EQ(repo->searchAyahs(QStringLiteral("كلمة")).size(), size_t(Repo::kAyahSearchLimit));
    EXPECT_EQ(repo->searchTranslations(QStringLiteral("goodword")).size(), size_t(Repo::kTranslationSearchLimit));
    EXPECT_EQ(repo->searchTranslations(QStringLiteral("goodword"), 6).size(), 6u);
    EXPECT_EQ(repo->searchSections(QStringLiteral("Wiederholung"), 4).size(), 4u);
    EXPECT_EQ(repo->searchSections(QStringLiteral("Wiederholung"), 120).size(), size_t(sf::repeatedRows));
    EXPECT_EQ(repo->searchHadiths(QStringLiteral("تكرار"), 4).size(), 4u);
    EXPECT_EQ(repo->searchHadiths(QStringLiteral("تكرار"), 120).size(), size_t(sf::repeatedRows));
}

TEST_F(RepoSearch, TranslationHitsNameTheVerse)
{
    const auto hits = repo->searchTranslations(QStringLiteral("Welten"));
    ASSERT_EQ(verses(hits), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(hits.front().kind, QStringLiteral("translation"));
    EXPECT_EQ(hits.front().title, QStringLiteral("Sure 1:2"));
    EXPECT_EQ(hits.front().snippet, QStringLiteral("(Alles) Lob gehört Allah, dem Herrn der ‹Welten›,"));
    EXPECT_FALSE(hits.front().bookId || hits.front().sectionId || hits.front().hadithId);
}

TEST_F(RepoSearch, HitsWhoseBookIsMissingAreDropped)
{
    const auto hadiths = repo->searchHadiths(QStringLiteral("اليتيم"), 120);
    EXPECT_EQ(ids(hadiths, &SearchHit::hadithId), std::vector<qint64>{sf::keptOrphanWordHadith});
    ASSERT_EQ(hadiths.size(), 1u);
    EXPECT_EQ(hadiths.front().kind, QStringLiteral("hadith"));
    EXPECT_EQ(hadiths.front().title, QStringLiteral("Die Vierzig"));
    EXPECT_EQ(hadiths.front().bookId, test::fixture::fortyCollection);

    const auto sections = repo->searchSections(QStringLiteral("اليتيم"), 120);
    EXPECT_EQ(ids(sections, &SearchHit::sectionId), std::vector<qint64>{sf::orphanSection + 1});
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections.front().kind, QStringLiteral("section"));
    EXPECT_EQ(sections.front().title, QStringLiteral("Das Buch des Gebets"));
    EXPECT_EQ(sections.front().bookId, test::fixture::prayerBook);
    EXPECT_FALSE(sections.front().surah || sections.front().hadithId);
}

TEST_F(RepoSearch, HadithSnippetComesFromTheColumnThatHoldsTheHit)
{
    struct Case {
        const char* name;
        QString query;
        QString snippet;
    };
    const Case cases[] = {
        // The German translation is there but holds no hit: its opening words
        // would show unmarked text, so the marked Arabic is taken.
        {"Arabic-only hit with a translation present", QStringLiteral("الاعمال"),
         QStringLiteral("إنما ‹الأعمال› بالنيات")},
        {"Arabic-only hit, translation blank", QStringLiteral("النصيحة"), QStringLiteral("الدين ‹النصيحة›")},
        {"hit in the translation", QStringLiteral("Absichten"),
         QStringLiteral("Die Taten sind nach den ‹Absichten›.")},
        {"hits in both columns: the translation's", QStringLiteral("الاعمال OR Absichten"),
         QStringLiteral("Die Taten sind nach den ‹Absichten›.")},
    };
    for (const Case& c : cases) {
        const auto hits = repo->searchHadiths(c.query, 10);
        ASSERT_EQ(hits.size(), 1u) << c.name;
        EXPECT_EQ(hits.front().snippet, c.snippet) << c.name;
    }
}

// Each search cuts its snippet to its own length, marks the cuts with "…" and
// keeps the hit inside. The long texts hold one word repeated around the hit.
TEST_F(RepoSearch, SnippetsAreCutToTheirLengthWithTheCutMarked)
{
    const QString cut(QChar(0x2026)); // "…"
    struct Case {
        const char* name;
        std::function<std::vector<SearchHit>(Repo&)> search;
        const char* hit;
        int tokens;
    };
    const Case cases[] = {
        {"verse", [](Repo& r) { return r.searchAyahs(QStringLiteral("مفردة")); }, "مفردة", 14},
        {"translation", [](Repo& r) { return r.searchTranslations(QStringLiteral("needle")); }, "needle", 18},
        {"section", [](Repo& r) { return r.searchSections(QStringLiteral("Nadel"), 10); }, "Nadel", 18},
        {"hadith translation", [](Repo& r) { return r.searchHadiths(QStringLiteral("Faden"), 10); }, "Faden", 18},
        {"hadith Arabic", [](Repo& r) { return r.searchHadiths(QStringLiteral("إبرة"), 10); }, "إبرة", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hits = c.search(*repo);
        ASSERT_EQ(hits.size(), 1u);
        const QString snippet = hits.front().snippet;
        EXPECT_TRUE(snippet.startsWith(cut) && snippet.endsWith(cut)) << snippet.toStdString();
        EXPECT_TRUE(snippet.contains(QStringLiteral("‹%1›").arg(QString::fromUtf8(c.hit)))) << snippet.toStdString();
        QString words = snippet;
        for (const char16_t mark : {u'\u2026', u'\u2039', u'\u203A'})
            words.remove(QChar(mark));
        EXPECT_EQ(words.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), c.tokens) << snippet.toStdString();
    }
    // A text shorter than the snippet is given whole, without a cut mark.
    const auto whole = repo->searchTranslations(QStringLiteral("Welten"));
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_FALSE(whole.front().snippet.contains(cut));
}

TEST_F(RepoSearch, MalformedQueryFailsWithTheParseErrorType)
{
    const QString queries[] = {QStringLiteral("\"offen"), QStringLiteral("AND"), QStringLiteral("foo:bar"),
                               QStringLiteral("(Gebet"), QString()};
    for (const QString& q : queries) {
        EXPECT_THROW(repo->searchAyahs(q), Repo::SearchQueryError) << q.toStdString();
        EXPECT_THROW(repo->searchTranslations(q), Repo::SearchQueryError) << q.toStdString();
        EXPECT_THROW(repo->searchSections(q, 10), Repo::SearchQueryError) << q.toStdString();
        EXPECT_THROW(repo->searchHadiths(q, 10), Repo::SearchQueryError) << q.toStdString();
    }
    // It is a database error like the others, for callers that catch those.
    try {
        repo->searchAyahs(QStringLiteral("\"offen"));
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_NE(dynamic_cast<const Repo::SearchQueryError*>(&e), nullptr);
    }
    // The statement stays usable after the failure.
    EXPECT_EQ(verses(repo->searchAyahs(QStringLiteral("الحمد"))), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(repo->searchAyahs(QStringLiteral("nichtda")).empty());
}

TEST_F(RepoSearch, WordGlossesMatchAsPatterns)
{
    const auto barmherzig = repo->searchWordGlosses(QStringLiteral("Barmherz"));
    ASSERT_FALSE(barmherzig.empty());
    for (const QuranWord& w : barmherzig)
        EXPECT_TRUE(w.glossDe.value_or(QString()).contains(QStringLiteral("Barmherz")));
    // "_" stands for any one character, and ASCII letters match in either case.
    EXPECT_EQ(repo->searchWordGlosses(QStringLiteral("barmherz_gen")).size(), barmherzig.size());
    // Transliterations are searched too.
    const auto translit = repo->searchWordGlosses(QStringLiteral("hudan"));
    ASSERT_EQ(translit.size(), 2u);
    for (const QuranWord& w : translit)
        EXPECT_EQ(w.rootBw, QStringLiteral("hdy"));

    EXPECT_EQ(repo->searchWordGlosses(QStringLiteral("Test")).size(), size_t(Repo::kGlossSearchLimit));
    EXPECT_EQ(repo->searchWordGlosses(QStringLiteral("Test"), 6).size(), 6u);
    EXPECT_TRUE(repo->searchWordGlosses(QStringLiteral("gibtsnicht")).empty());
}

// The gloss search reads an index of the glosses where quran.db has one and
// scans the words where it has none; both must find the words the scan of
// words finds, in its order, whatever the text: runs long enough for the
// trigrams or too short, accented letters, wildcards, letter case, limits
// that cut the hits of the two columns.
TEST_F(RepoSearch, WordGlossesFindWhatTheScanOfTheWordsFound)
{
    using Keys = std::vector<std::tuple<int, int, int>>;
    const auto keys = [](const std::vector<QuranWord>& words) {
        Keys out;
        for (const QuranWord& w : words)
            out.emplace_back(w.surah, w.ayah, w.pos);
        return out;
    };
    // The search as it stood before the index.
    const auto scanned = [&](const QString& text, int limit) {
        return keys(db->quran
                        .query(QStringLiteral("SELECT * FROM words WHERE gloss_de LIKE ?1 OR translit LIKE ?1 "
                                              "LIMIT ?2"),
                               QLatin1Char('%') + text + QLatin1Char('%'), limit)
                        .collect(&QuranWord::fromRow));
    };
    QTemporaryDir olderDir;
    ASSERT_TRUE(olderDir.isValid());
    test::FixtureOptions withoutTables;
    withoutTables.quranWordTables = false;
    Repo older(test::openSearchFixture(olderDir.path(), withoutTables));

    const int all = Repo::kGlossSearchLimit;
    const struct {
        const char* name;
        const char* text;
        int limit;
        size_t atLeast; // hits, so that a case cannot pass on two empty lists
    } cases[] = {
        {"German word", "Barmherz", all, 2},
        {"other letter case", "BARMHERZIGEN", all, 2},
        {"transliteration", "hudan", all, 2},
        {"accented transliteration", "raḥīm", all, 2},
        {"one accented letter: no trigram", "ḥ", all, 5},
        {"two letters, one accented: no trigram", "ür", all, 1},
        {"two letters", "al", all, 10},
        {"wildcard between a long run and an accented pair", "l-ra_īm", all, 2},
        {"wildcards between short runs", "de_ a", all, 1},
        {"percent sign", "Bar%gen", all, 2},
        {"only wildcards", "_%_", all, size_t(all)},
        {"nothing typed", "", all, size_t(all)},
        {"accented capital: no case folding beyond ASCII", "FÜR", all, 0},
        {"accented small letter", "für", all, 1},
        {"more hits than the limit", "Test", all, size_t(all)},
        {"in both columns, cut by the limit", "lla", 3, 3},
        {"in both columns, whole", "lla", all, 5},
        {"none", "gibtsnicht", all, 0},
        {"short, none", "qx", all, 0},
        {"Arabic letters, in neither column", "ال", all, 0},
        {"Arabic beside Latin", "al الرحمن", all, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const Keys expected = scanned(text, c.limit);
        EXPECT_GE(expected.size(), c.atLeast) << c.name;
        EXPECT_EQ(keys(repo->searchWordGlosses(text, c.limit)), expected) << c.name;
        EXPECT_EQ(keys(older.searchWordGlosses(text, c.limit)), expected) << c.name;
    }
}

TEST_F(RepoSearch, RootSearchIgnoresLetterCaseOfTheBuckwalterForm)
{
    const auto hits = repo->searchRoots(QStringLiteral("  KTB  "));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().rootBw, QStringLiteral("ktb"));
    EXPECT_EQ(hits.front().rootAr, QStringLiteral("كتب"));
    EXPECT_EQ(hits.front().count, 1);

    // The Arabic form is searched as typed.
    const auto arabic = repo->searchRoots(QStringLiteral("رحم"));
    ASSERT_EQ(arabic.size(), 1u);
    EXPECT_EQ(arabic.front().rootBw, QStringLiteral("rHm"));

    // Most frequent first, at most 30.
    const auto all = repo->searchRoots(QString());
    ASSERT_EQ(all.size(), size_t(Repo::kRootSearchLimit));
    EXPECT_EQ(all[0].rootBw, QStringLiteral("tst"));
    EXPECT_EQ(all[0].count, 50 * 51 / 2);
    EXPECT_EQ(all[1].rootBw, QStringLiteral("kvr"));
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const Repo::RootHit& a, const Repo::RootHit& b) { return a.count > b.count; }));
}

using RootRows = std::vector<std::tuple<QString, QString, int>>;

RootRows rows(const std::vector<Repo::RootHit>& hits)
{
    RootRows out;
    for (const Repo::RootHit& h : hits)
        out.emplace_back(h.rootBw, h.rootAr, h.count);
    return out;
}

// The root search over root_counts answers as the scan of every word did,
// and a quran.db built without the table still gets that scan.
TEST_F(RepoSearch, RootTableAnswersAsTheWordScanDid)
{
    // The scan the root search ran before root_counts existed, as it stood.
    const auto scanned = [&](const QString& text) {
        const QString t = text.trimmed();
        return db->quran
            .query(QStringLiteral("SELECT root_bw, MAX(root_ar) AS root_ar, COUNT(*) AS n FROM words NOT INDEXED "
                                  "WHERE root_ar LIKE ?1 OR root_bw LIKE ?2 GROUP BY root_bw ORDER BY n DESC LIMIT ?3"),
                   QLatin1Char('%') + t + QLatin1Char('%'), QLatin1Char('%') + t.toLower() + QLatin1Char('%'),
                   Repo::kRootSearchLimit)
            .collect([](const Row& row) {
                return std::tuple(row.text("root_bw"), row.text("root_ar"), row.integer("n"));
            });
    };
    QTemporaryDir olderDir;
    ASSERT_TRUE(olderDir.isValid());
    test::FixtureOptions withoutTables;
    withoutTables.quranWordTables = false;
    Repo older(test::openSearchFixture(olderDir.path(), withoutTables));

    const struct {
        const char* name;
        QString text;
        size_t atLeast; // hits, so that a case cannot pass on two empty lists
    } cases[] = {
        {"blank: every root, cut at 30, ties among the last", QString(), size_t(Repo::kRootSearchLimit)},
        {"blanks only", QStringLiteral(" \t "), size_t(Repo::kRootSearchLimit)},
        {"one Latin letter", QStringLiteral("k"), 2},
        {"one Latin letter in upper case", QStringLiteral("H"), 2},
        {"Buckwalter root typed in upper case", QStringLiteral("KTB"), 1},
        {"upper-case letter of the root lower-cased", QStringLiteral("rHm"), 1},
        {"Arabic root", QString::fromUtf8("رحم"), 1},
        {"one Arabic letter", QString::fromUtf8("ر"), 2},
        {"LIKE wildcard", QStringLiteral("k_r"), 1},
        {"nothing", QStringLiteral("qqq"), 0},
    };
    for (const auto& c : cases) {
        const RootRows got = rows(repo->searchRoots(c.text));
        EXPECT_GE(got.size(), c.atLeast) << c.name;
        EXPECT_EQ(got, scanned(c.text)) << c.name;
        EXPECT_EQ(got, rows(older.searchRoots(c.text))) << c.name;
    }
    EXPECT_FALSE(older.hasWordIndex());

    // The blank case is only a test of the tie order if it has ties.
    const RootRows all = rows(repo->searchRoots(QString()));
    EXPECT_NE(std::adjacent_find(all.begin(), all.end(),
                                 [](const auto& a, const auto& b) { return std::get<2>(a) == std::get<2>(b); }),
              all.end());
}

// Roots spelt with their hamza are found typed without it, with it, with
// vowels, or in Buckwalter; text that is no Arabic matches no Arabic root.
TEST(RootSearchHamza, TypedRootMatchesTheNormalisedRoot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FixtureDbs::build(dir.path());
    {
        // Only these roots, so that each case names all it finds.
        Database quran = FixtureDbs::createEmpty(dir.filePath(QStringLiteral("quran.db")), QStringLiteral("quran"));
        const struct {
            const char* rootBw;
            const char* rootAr;
            int words;
        } roots[] = {{"Amn", "أمن", 3}, {"sAl", "سأل", 2}, {"qrA", "قرأ", 1}, {"mnn", "منن", 4}};
        int ayah = 0;
        for (const auto& r : roots) {
            for (int i = 0; i < r.words; ++i)
                insertRootWord(quran, ++ayah, QString::fromUtf8(r.rootAr), QString::fromLatin1(r.rootBw));
        }
        writeWordTables(quran);
    }
    Repo repo(KalimorDb::openFolder(dir.path()));
    const auto found = [&](const char* typed) {
        std::vector<std::pair<QString, QString>> out;
        for (const Repo::RootHit& h : repo.searchRoots(QString::fromUtf8(typed)))
            out.emplace_back(h.rootBw, h.rootAr);
        return out;
    };
    using Hits = std::vector<std::pair<QString, QString>>;
    const Hits amn{{QStringLiteral("Amn"), QStringLiteral("أمن")}};
    const struct {
        const char* typed;
        Hits hits;
    } cases[] = {
        {"امن", amn},
        {"أمن", amn},
        {"إمن", amn},
        {"أَمِنَ", amn},
        {" Amn ", amn},
        {"سال", {{QStringLiteral("sAl"), QStringLiteral("سأل")}}},
        {"قرا", {{QStringLiteral("qrA"), QStringLiteral("قرأ")}}},
        // Both roots hold م ن; the one of more words first.
        {"من", {{QStringLiteral("mnn"), QStringLiteral("منن")}, {QStringLiteral("Amn"), QStringLiteral("أمن")}}},
        {"xyz", {}},
        {"123", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.typed), c.hits) << c.typed;
}

TEST_F(RepoSearch, RootCountAndWordsInQuranOrder)
{
    EXPECT_EQ(repo->rootCount(QStringLiteral("kvr")), sf::manyWords);
    EXPECT_EQ(repo->rootCount(QStringLiteral("rHm")), 4);
    EXPECT_EQ(repo->rootCount(QStringLiteral("xyz")), 0);

    const auto words = repo->wordsByRoot(QStringLiteral("kvr"), 300);
    ASSERT_EQ(words.size(), 300u);
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end(), [](const QuranWord& a, const QuranWord& b) {
        return std::tie(a.surah, a.ayah, a.pos) < std::tie(b.surah, b.ayah, b.pos);
    }));
    EXPECT_EQ(std::tie(words.front().surah, words.front().ayah, words.front().pos), std::make_tuple(4, 1, 1));
    // The 300th word of the root: the last of surah 6.
    EXPECT_EQ(std::tie(words.back().surah, words.back().ayah, words.back().pos), std::make_tuple(6, 10, 10));
    EXPECT_EQ(repo->wordsByRoot(QStringLiteral("kvr"), 100000).size(), size_t(sf::manyWords));
}

TEST_F(RepoSearch, LexiconGivesTheFortyMostFrequentLemmas)
{
    const auto lines = repo->lexiconForRoot(QStringLiteral("tst"));
    ASSERT_EQ(lines.size(), size_t(Repo::kLexiconLimit));
    EXPECT_EQ(lines.front().lemma, QStringLiteral("ل50"));
    EXPECT_EQ(lines.front().count, 50);
    EXPECT_EQ(lines.front().glossDe, QStringLiteral("Test 50"));
    EXPECT_EQ(lines.front().glossEn, std::nullopt);
    EXPECT_EQ(lines.back().lemma, QStringLiteral("ل11"));
    EXPECT_EQ(lines.back().count, 11);

    // Words without a lemma are not counted.
    const auto rahma = repo->lexiconForRoot(QStringLiteral("rHm"));
    int total = 0;
    for (const auto& l : rahma)
        total += l.count;
    EXPECT_EQ(total, 4);
    EXPECT_TRUE(repo->lexiconForRoot(QStringLiteral("xyz")).empty());
}

// Rows that hold a word as typed come before those that hold it only
// loosely, within a book, and the counts keep every row that answers: on
// both ways the search tells a row's book (by id runs, and by a join when a
// row of an unlisted book breaks the runs). The row as typed has the higher
// id, so its snippet must be read from a span that begins before it.
TEST(RepoSearchTyped, LibraryRowsAsTypedComeFirstAndAllAreCounted)
{
    constexpr qint64 loose = 960;   // على: the typed علي only loosely
    constexpr qint64 asTyped = 961; // علي
    for (const bool runs : {true, false}) {
        SCOPED_TRACE(runs ? "book runs" : "join");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        test::openSearchFixture(dir.path()).reset();
        {
            Database library
                = Database::open(QDir(dir.path()).filePath(QStringLiteral("library.db")), Database::Mode::readWriteCreate);
            const QString hadith = QStringLiteral(
                "INSERT INTO hadiths (id, book_id, hadith_no, arabic, english) VALUES (?1, ?2, ?3, ?4, 'x')");
            library.query(hadith, loose, test::fixture::fortyCollection, 70, QString::fromUtf8("سلم على أخيه")).run();
            library.query(hadith, asTyped, test::fixture::fortyCollection, 71, QString::fromUtf8("قال علي")).run();
            if (runs)
                library.query(QStringLiteral("DELETE FROM hadiths WHERE book_id = ?1"), sf::orphanBookId).run();
            writeContentStamp(library);
        }
        Repo repo(KalimorDb::openFolder(dir.path()));
        const FullTextQuery query = fullTextQuery(QString::fromUtf8("علي"), false);
        ASSERT_FALSE(query.preferred.isEmpty());

        const Repo::SearchPage all = repo.findHadiths(query, 120);
        std::vector<qint64> order;
        for (const SearchHit& h : all.hits) {
            if (h.hadithId == loose || h.hadithId == asTyped)
                order.push_back(*h.hadithId);
        }
        EXPECT_EQ(order, (std::vector<qint64>{asTyped, loose}));
        for (const SearchHit& h : all.hits)
            EXPECT_TRUE(h.snippet.contains(QString::fromUtf8(Repo::kHitOpen))) << h.hadithId.value_or(-1);

        const Repo::SearchPage one = repo.findHadiths(query, 1);
        ASSERT_EQ(one.hits.size(), 1u);
        EXPECT_EQ(one.total, all.total);
        EXPECT_EQ(one.totalByBook, all.totalByBook);
        EXPECT_GE(all.totalByBook.at(test::fixture::fortyCollection), 2);
    }
}
