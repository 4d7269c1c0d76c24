/*
 * Checks what Repo reads from quran.db: surahs, words, verse texts, translations, and the tables
 * that say where pages and juz begin. Two tests cover the cache of words by surah, one by counting
 * prepared statements and one by comparing the shared pointers it hands out. The page and juz
 * tests also change the tables through a second handle and ask the same repo again, so they show
 * that the answers follow the stored rows and what is given when the rows are gone.
 */
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "app/data/repo.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/fixtures/fixture_repo_test.h"

using namespace kalimor;
using kalimor::test::FixtureDbs;

namespace {

class RepoQuran : public test::FixtureRepoTest {
protected:
    // A running total for the shared database, so callers take the difference between two
    // readings.
    int queries() const { return db->quran.statementsPrepared(); }
};

std::vector<int> ids(const std::vector<Surah>& surahs)
{
    std::vector<int> out;
    for (const Surah& s : surahs)
        out.push_back(s.id);
    return out;
}

} // namespace

TEST_F(RepoQuran, SurahsWordsAndTexts)
{
    const auto surahs = repo->surahs();
    // The fixture holds just these four surahs, so an index into the list is not a surah number:
    // surahs[2] is surah 112.
    EXPECT_EQ(ids(surahs), (std::vector<int>{1, 2, 112, 114}));
    EXPECT_EQ(surahs[0].nameDe, QStringLiteral("Die Eröffnende"));
    EXPECT_EQ(surahs[1].ayahCount, 286);
    EXPECT_EQ(surahs[1].revelationDe(), QStringLiteral("medinensisch"));

    const auto words = repo->words(1, 1);
    ASSERT_EQ(words.size(), 4u);
    // Positions count from 1 without gaps, in the order of the list.
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(words[i].pos, int(i) + 1);
    EXPECT_EQ(words[0].rootBw, QStringLiteral("smw"));
    EXPECT_EQ(words[0].textIndopak, QStringLiteral("بِسۡمِ"));
    EXPECT_EQ(words[1].textIndopak, std::nullopt);
    EXPECT_TRUE(repo->words(1, 99).empty());

    // The verse text is its words joined by blanks.
    QStringList joined;
    for (const QuranWord& w : words)
        joined << w.textAr;
    EXPECT_EQ(repo->ayahText(1, 1), joined.join(QLatin1Char(' ')));
    // Surah 1 ends at verse 7 and there is no surah 200. Both give nullopt, not an empty text.
    EXPECT_EQ(repo->ayahText(1, 8), std::nullopt);
    EXPECT_EQ(repo->ayahText(200, 1), std::nullopt);

    const auto translations = repo->translations();
    ASSERT_EQ(translations.size(), 3u);
    EXPECT_EQ(translations[0].key, QStringLiteral("de_morvaken"));
    EXPECT_EQ(translations[1].key, QStringLiteral("en_sahih"));
    EXPECT_EQ(translations[2].lang, QStringLiteral("tr"));
    EXPECT_TRUE(repo->translationText(QStringLiteral("en_sahih"), 2, 255)->startsWith(QStringLiteral("Allah")));
    EXPECT_EQ(repo->translationText(QStringLiteral("tr_empty"), 1, 1), std::nullopt);
    // This translation is listed above, yet it has no text for 2:6; a known key does not promise a
    // text for every verse.
    EXPECT_EQ(repo->translationText(QStringLiteral("de_morvaken"), 2, 6), std::nullopt);
}

TEST_F(RepoQuran, WordsForSurahGroupsByVerse)
{
    const SurahWordsPtr words = repo->wordsForSurah(2);
    std::vector<int> verses;
    for (const auto& [ayah, list] : *words) {
        verses.push_back(ayah);
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].ayah, ayah);
            EXPECT_EQ(list[i].pos, int(i) + 1);
        }
    }
    // The verses come in rising order, and those without words (6 to 254 here) have no entry in
    // the map, so at() would throw for them.
    EXPECT_EQ(verses, (std::vector<int>{1, 2, 3, 4, 5, 255}));
    EXPECT_EQ(words->at(255).size(), 50u);
    // A surah without words in the table: an empty map.
    EXPECT_TRUE(repo->wordsForSurah(3)->empty());
}

TEST_F(RepoQuran, WordCacheKeepsTheEightMostRecentlyUsed)
{
    struct Case {
        const char* name;
        std::vector<int> calls;
        std::vector<int> cachedAfter; // least recently used first
        // Each miss prepares one statement and a hit none: 1 to 9 and then 1 again makes ten
        // misses, because 1 was dropped when 9 came in.
        int queries;
    };
    const Case cases[] = {
        {"1..9 evicts 1", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 6, 7, 8, 9}, 9},
        {"1..9, then 1 runs again and evicts 2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}, {3, 4, 5, 6, 7, 8, 9, 1}, 10},
        {"1..8, 1 (a hit), 9 evicts 2", {1, 2, 3, 4, 5, 6, 7, 8, 1, 9}, {3, 4, 5, 6, 7, 8, 1, 9}, 9},
        {"repeated hits run no query", {112, 112, 112}, {112}, 1},
        {"numbers outside 1..114 are neither read nor kept", {0, 115, -3}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cache belongs to the Repo, so a new one starts each case empty, while the database
        // and its counter are shared by all cases.
        Repo fresh(db);
        const int before = queries();
        for (int surah : c.calls)
            fresh.wordsForSurah(surah);
        // Surah 3 has no words in the fixture but is listed here too: an empty result takes a
        // place in the cache like any other.
        EXPECT_EQ(fresh.cachedSurahs(), c.cachedAfter);
        EXPECT_EQ(queries() - before, c.queries);
    }
}

TEST_F(RepoQuran, CachedWordsAreSharedAndOutliveEviction)
{
    const SurahWordsPtr first = repo->wordsForSurah(1);
    EXPECT_EQ(repo->wordsForSurah(1), first); // the same instance
    // Eight other surahs fill all eight places and push 1 out.
    for (int surah = 2; surah <= 9; ++surah)
        repo->wordsForSurah(surah);
    ASSERT_EQ(repo->cachedSurahs().front(), 2); // 1 was evicted
    // What the caller holds is intact.
    ASSERT_EQ(first->size(), 7u);
    EXPECT_EQ(first->at(7).back().pos, 9);
    const SurahWordsPtr again = repo->wordsForSurah(1);
    // The comparison of addresses means something because first still holds the old map, so the
    // new one cannot have been put in the same place.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->at(1).front().textAr, first->at(1).front().textAr);
}

TEST_F(RepoQuran, PageCount)
{
    EXPECT_EQ(repo->pageCount(), 604);
    {
        Database w = writable(QStringLiteral("quran.db"));
        w.exec(QStringLiteral("INSERT INTO page_starts VALUES (610, 114, 1)"));
    }
    // The answer is the highest page number, not the number of rows: one added row moves it from
    // 604 to 610.
    EXPECT_EQ(repo->pageCount(), 610);
    {
        Database w = writable(QStringLiteral("quran.db"));
        w.exec(QStringLiteral("DELETE FROM page_starts"));
    }
    // With no rows to read a maximum from, the count falls back to 604.
    EXPECT_EQ(repo->pageCount(), 604);
}

TEST_F(RepoQuran, StartsAndLocate)
{
    // Numbers without a start of their own give 1:1 instead of an error: 0 and below, page 605 and
    // juz 31.
    EXPECT_EQ(repo->pageStart(0), (VerseRef{1, 1}));
    EXPECT_EQ(repo->pageStart(-1), (VerseRef{1, 1}));
    EXPECT_EQ(repo->pageStart(42), (VerseRef{2, 253}));
    EXPECT_EQ(repo->pageStart(605), (VerseRef{1, 1}));
    EXPECT_EQ(repo->juzStart(3), (VerseRef{2, 253}));
    EXPECT_EQ(repo->juzStart(31), (VerseRef{1, 1}));

    struct Case {
        VerseRef verse;
        JuzPage expected;
    };
    // Each verse belongs to the last start at or before it. Page 42 and juz 3 both begin at 2:253,
    // so 2:252 is still juz 2, page 41, while 2:255 is juz 3, page 42.
    const Case cases[] = {
        {{1, 1}, {1, 1}},       {{1, 7}, {1, 1}},      {{2, 1}, {1, 2}},
        {{2, 252}, {2, 41}},    // the verse before a page start
        {{2, 253}, {3, 42}},    // the first verse of a page and juz
        {{2, 255}, {3, 42}},    {{2, 257}, {3, 43}},   {{109, 1}, {30, 603}},
        {{112, 1}, {30, 604}},  {{114, 6}, {30, 604}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verse.surah << ":" << c.verse.ayah);
        const JuzPage got = repo->locate(c.verse.surah, c.verse.ayah);
        EXPECT_EQ(got.juz, c.expected.juz);
        EXPECT_EQ(got.page, c.expected.page);
    }
    {
        Database w = writable(QStringLiteral("quran.db"));
        w.exec(QStringLiteral("DELETE FROM page_starts; DELETE FROM juz_starts;"));
    }
    // The same verse gave juz 3 and page 42 above. With both tables empty, locate falls back to
    // the first juz and page.
    EXPECT_EQ(repo->locate(2, 255), (JuzPage{1, 1}));
}
