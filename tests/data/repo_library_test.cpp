/*
 * Checks what Repo reads from the commentary and library databases: commentary texts and their
 * block structure, categories, books, chapters, sections, hadiths and the passages that explain a
 * hadith. The tests ask the fixture's repo and compare values, row order and the answer for things
 * that do not exist, which is nullopt for a single value and an empty list for several. Where a
 * test needs other rows, it writes them through a second handle in an inner block, so that handle
 * is gone before repo reads. One test builds databases of its own, because it varies the schema
 * and counts prepared statements.
 */
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/data/repo.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/fixtures/fixture_repo_test.h"

using namespace kalimor;
using kalimor::test::FixtureDbs;
using kalimor::test::FixtureOptions;
namespace fixture = kalimor::test::fixture;

namespace {

class RepoLibrary : public test::FixtureRepoTest {};

// Keeps the order of the records, so comparing the result checks the sort order as well as which
// rows came back.
template <typename T>
std::vector<qint64> idsOf(const std::vector<T>& records)
{
    std::vector<qint64> out;
    for (const T& r : records)
        out.push_back(r.id);
    return out;
}

} // namespace

TEST_F(RepoLibrary, TafsirListsAndTexts)
{
    const auto tafsirs = repo->tafsirs();
    ASSERT_EQ(tafsirs.size(), 2u);
    EXPECT_EQ(tafsirs[0].key, QStringLiteral("sundrel_en"));
    EXPECT_EQ(tafsirs[1].lang, QStringLiteral("ar"));
    EXPECT_EQ(repo->tafsirText(QStringLiteral("sundrel_en"), 2, 255), QStringLiteral("The Throne Verse: a commentary."));
    // A known commentary without a text for the verse and an unknown commentary key give the same
    // answer, so a caller cannot tell them apart here.
    EXPECT_EQ(repo->tafsirText(QStringLiteral("sundrel_en"), 2, 256), std::nullopt);
    EXPECT_EQ(repo->tafsirText(QStringLiteral("nope"), 1, 1), std::nullopt);
}

TEST_F(RepoLibrary, EveryVerseOfAGroupReadsTheGroupsText)
{
    const QString key = QStringLiteral("sundrel_en");
    const QString group = QStringLiteral("The straight path: on verses 6 and 7.");
    const struct {
        const char* name;
        int ayah;
        // The verse under which the text is stored. For verse 7 that is 6, because 6 and 7 share
        // one text; a verse without commentary has no holder.
        std::optional<int> holder;
        std::optional<QString> text;
    } cases[] = {
        {"a verse with a text of its own", 1, 1, QStringLiteral("In the name of Allah: a commentary.")},
        {"the group's first verse", 6, 6, group},
        {"a later verse of the group", 7, 6, group},
        {"a verse without commentary", 4, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(repo->tafsirTextVerse(key, 1, c.ayah), c.holder);
        EXPECT_EQ(repo->tafsirText(key, 1, c.ayah), c.text);
    }
    // The block structure follows the group too: asked for verse 7, it gives the blocks of the
    // shared text.
    const auto blocks = repo->tafsirStruct(key, 1, 7);
    ASSERT_TRUE(blocks && !blocks->isEmpty());
    EXPECT_EQ(blocks->at(0).value("text").toString(), QStringLiteral("The Straight Path"));
    // The group belongs to its commentary only.
    EXPECT_EQ(repo->tafsirText(QStringLiteral("muyassar_ar"), 1, 7), std::nullopt);
    EXPECT_EQ(repo->tafsirTextVerse(QStringLiteral("muyassar_ar"), 1, 7), std::nullopt);

    // A page of the surah lists each text once: the group by its first verse.
    EXPECT_EQ(repo->tafsirTextVerses(key, 1), (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(repo->tafsirTextVerses(key, 2), std::vector<int>{255});
    EXPECT_TRUE(repo->tafsirTextVerses(QStringLiteral("nope"), 1).empty());
}

TEST_F(RepoLibrary, TafsirStructReadsTheBlocks)
{
    const auto blocks = repo->tafsirStruct(QStringLiteral("sundrel_en"), 1, 1);
    ASSERT_TRUE(blocks);
    ASSERT_EQ(blocks->size(), 2);
    EXPECT_EQ(blocks->at(0).value("type").toString(), QStringLiteral("p"));
    EXPECT_EQ(blocks->at(1).value("ref").toString(), QStringLiteral("1:1"));

    struct Case {
        const char* name;
        int surah;
        int ayah;
    };
    // A NULL, an empty value and a missing row all mean "no structure" and give nullopt. Only a
    // value that is there but has the wrong form throws, as MalformedTafsirStructFails checks.
    for (const Case& c : {Case{"NULL value", 1, 2}, Case{"empty value", 1, 3}, Case{"no row", 9, 9}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(repo->tafsirStruct(QStringLiteral("sundrel_en"), c.surah, c.ayah), std::nullopt);
    }
}

// Repo finds out once whether text_struct exists and remembers the answer, also when it is no.
// With the column, the first call prepares 2 statements (probe and read) and the second 1 (read);
// without it, the counts are 1 and 0.
TEST_F(RepoLibrary, TafsirStructProbesTheColumnOnce)
{
    struct Case {
        const char* name;
        bool withColumn;
        int firstCallQueries;  // the probe, plus the read when there is a column
        int secondCallQueries;
    };
    for (const Case& c : {Case{"with the column", true, 2, 1}, Case{"without the column", false, 1, 0}}) {
        SCOPED_TRACE(c.name);
        // Each case needs its own folder and its own Repo: the column is chosen when the database
        // is built, and a Repo that has already probed would not probe again.
        QTemporaryDir other;
        FixtureOptions options;
        options.tafsirTextStruct = c.withColumn;
        auto otherDb = FixtureDbs::buildAndOpen(other.path(), options);
        Repo fresh(otherDb);
        // The counter runs on for as long as the database is open, so only the difference across a
        // call says what that call cost.
        int before = otherDb->tafsir.statementsPrepared();
        const auto first = fresh.tafsirStruct(QStringLiteral("sundrel_en"), 1, 1);
        EXPECT_EQ(otherDb->tafsir.statementsPrepared() - before, c.firstCallQueries);
        EXPECT_EQ(first.has_value(), c.withColumn);
        before = otherDb->tafsir.statementsPrepared();
        // The result is not looked at; the call is there for its statement count. It asks for
        // another verse, so with the column a read is still due.
        fresh.tafsirStruct(QStringLiteral("sundrel_en"), 2, 255);
        EXPECT_EQ(otherDb->tafsir.statementsPrepared() - before, c.secondCallQueries);
        // The plain text is there either way.
        EXPECT_TRUE(fresh.tafsirText(QStringLiteral("sundrel_en"), 1, 1).has_value());
    }
}

TEST_F(RepoLibrary, MalformedTafsirStructFails)
{
    // Each body breaks the expected form one level deeper: no JSON at all, an array where an
    // object belongs, "blocks" as a string instead of an array, and a block that is a string
    // instead of an object.
    for (const char* body : {"not json", "[{\"type\":\"p\"}]", "{\"blocks\":\"p\"}", "{\"blocks\":[\"p\"]}"}) {
        SCOPED_TRACE(body);
        {
            // Each round overwrites the same row, so the read that follows meets only the body
            // named in the trace.
            Database w = writable(QStringLiteral("tafsir.db"));
            w.query(QStringLiteral("UPDATE tafsir_ayahs SET text_struct = ? WHERE surah = 2 AND ayah = 255"),
                    QString::fromUtf8(body))
                .run();
        }
        EXPECT_THROW(repo->tafsirStruct(QStringLiteral("sundrel_en"), 2, 255), DataFormatError);
    }
}

TEST_F(RepoLibrary, CategoriesBooksChaptersSections)
{
    const auto categories = repo->categories();
    ASSERT_FALSE(categories.empty());
    EXPECT_EQ(categories.front().slug, QStringLiteral("quran"));
    EXPECT_EQ(categories.front().nameDe, QStringLiteral("Der Edle Koran"));

    // Books 1 and 4 share a sort value: the lower id first.
    EXPECT_EQ(idsOf(repo->books()), (std::vector<qint64>{1, 4, 2, 3, 5}));
    const auto forty = repo->bookBySlug(QStringLiteral("tedrin40"));
    ASSERT_TRUE(forty);
    EXPECT_EQ(forty->id, fixture::fortyCollection);
    EXPECT_TRUE(forty->isHadithCollection());
    // The slug is compared as a whole string: the quote and the OR inside it are part of the text
    // looked for, and no book has that slug.
    EXPECT_EQ(repo->bookBySlug(QStringLiteral("tedrin40' OR '1'='1")), std::nullopt);

    const auto chapters = repo->chapters(fixture::prayerBook);
    EXPECT_EQ(idsOf(chapters), (std::vector<qint64>{fixture::chapterTwo, fixture::chapterOne}));
    EXPECT_TRUE(repo->chapters(999).empty());

    EXPECT_EQ(idsOf(repo->sections(fixture::chapterOne)),
              (std::vector<qint64>{fixture::bilingualSection, 1, fixture::blankArabicSection}));
    EXPECT_TRUE(repo->sections(999).empty());

    // A section may belong to a book without belonging to a chapter. It can still be read by its
    // id, and its bookId names the book.
    const auto loose = repo->sectionById(fixture::looseSection);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->bookId, fixture::prayerBook);
    EXPECT_EQ(repo->sectionById(999), std::nullopt);
    EXPECT_TRUE(repo->sectionById(fixture::bilingualSection)->isBilingual());
}

// One query for a whole book gives what a query per chapter gives, chapter
// by chapter, and leaves out the section that has no chapter.
TEST_F(RepoLibrary, BookSectionsMatchTheChapterReads)
{
    const auto all = repo->bookSections(fixture::prayerBook);
    for (const Chapter& c : repo->chapters(fixture::prayerBook)) {
        SCOPED_TRACE(c.id);
        std::vector<qint64> joined;
        // Picking the rows in the order they come keeps that order in joined, so the comparison
        // below also fails if the single query sorts a chapter's sections differently.
        for (const Repo::ChapterSection& cs : all) {
            EXPECT_EQ(cs.section.bookId, fixture::prayerBook);
            if (cs.chapterId == c.id)
                joined.push_back(cs.section.id);
        }
        EXPECT_EQ(joined, idsOf(repo->sections(c.id)));
    }
    // The loop above passes over rows whose chapterId is none of the book's chapters. Only the
    // total would show such extra rows.
    EXPECT_EQ(all.size(), 4u);
    for (const Repo::ChapterSection& cs : all)
        EXPECT_NE(cs.section.id, fixture::looseSection);
    const auto bilingual = std::find_if(all.begin(), all.end(), [](const Repo::ChapterSection& cs) {
        return cs.section.id == fixture::bilingualSection;
    });
    ASSERT_NE(bilingual, all.end());
    // The rows carry the section texts, not just the ids compared above.
    EXPECT_EQ(bilingual->section.contentAr, QString::fromUtf8("صلاة الظهر بعد الزوال"));
    EXPECT_TRUE(repo->bookSections(999).empty());

    const auto book = repo->bookById(fixture::prayerBook);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->slug, QStringLiteral("gebetsbuch"));
    EXPECT_TRUE(book->isSample);
    EXPECT_EQ(repo->bookById(999), std::nullopt);
}

TEST_F(RepoLibrary, HadithDivisionsAndReads)
{
    // The order is not alphabetical: B holds hadith 1 and comes first, and hadith 5, which has no
    // division, puts the empty name last.
    EXPECT_EQ(repo->hadithDivisions(fixture::divisionsCollection),
              (std::vector<QString>{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"), QString()}));
    // A collection without divisions still lists one, the empty name, which can be passed back to
    // hadiths() to read it.
    EXPECT_EQ(repo->hadithDivisions(fixture::fortyCollection), (std::vector<QString>{QString()}));
    EXPECT_TRUE(repo->hadithDivisions(fixture::prayerBook).empty());

    struct Case {
        const char* name;
        qint64 book;
        // Two kinds of "none" differ here: nullopt sets no filter and gives the whole collection,
        // while an empty string asks for the hadiths whose division is NULL.
        std::optional<QString> division;
        std::vector<qint64> ids;
    };
    const Case cases[] = {
        {"whole collection", fixture::divisionsCollection, std::nullopt, {1, 2, 3, 4, 5}},
        {"one division", fixture::divisionsCollection, QStringLiteral("B"), {1, 3}},
        {"the NULL division as the empty one", fixture::divisionsCollection, QString(), {5}},
        {"a collection without divisions", fixture::fortyCollection, QString(), {10, 11, 12, 13}},
        {"an unknown division", fixture::divisionsCollection, QStringLiteral("Z"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Hadith> whole = repo->hadiths(c.book, c.division);
        EXPECT_EQ(idsOf(whole), c.ids);
        // The heads are the same hadiths without their texts.
        const std::vector<Hadith> heads = repo->hadithHeads(c.book, c.division);
        ASSERT_EQ(idsOf(heads), c.ids);
        for (std::size_t i = 0; i < heads.size(); ++i) {
            EXPECT_EQ(heads[i].bookId, whole[i].bookId);
            EXPECT_EQ(heads[i].division, whole[i].division);
            EXPECT_EQ(heads[i].hadithNo, whole[i].hadithNo);
            EXPECT_EQ(heads[i].grade, whole[i].grade);
            EXPECT_TRUE(heads[i].arabic.isEmpty() && heads[i].english.isEmpty() && !heads[i].german);
        }
    }
    // Every division the list names is readable, and together they hold all.
    std::size_t total = 0;
    // Each listed name is passed back as the filter, the empty one included. B gives 2 hadiths,
    // the empty name 1, and A and C the other 2, so none is lost or counted twice.
    for (const QString& division : repo->hadithDivisions(fixture::divisionsCollection))
        total += repo->hadiths(fixture::divisionsCollection, division).size();
    EXPECT_EQ(total, 5u);

    const auto hadith = repo->hadithById(fixture::hadithAllNull);
    ASSERT_TRUE(hadith);
    EXPECT_EQ(hadith->hadithNo, 0);
    EXPECT_EQ(repo->hadithById(999), std::nullopt);
}

// The limit of 200 applies after the division filter and after sorting, and it holds for the full
// reads and the heads alike.
TEST_F(RepoLibrary, HadithsStopAt200)
{
    {
        Database w = writable(QStringLiteral("library.db"));
        // One transaction spans all 481 inserts, which would otherwise each commit on their own.
        // The COMMIT stands at the end of the last exec; without it the rows would be rolled back
        // when w closes.
        w.exec(QStringLiteral("BEGIN"));
        // Book 9: 250 hadiths without divisions, inserted highest id first.
        for (int i = 250; i >= 1; --i)
            w.query(QStringLiteral("INSERT INTO hadiths (id, book_id, hadith_no) VALUES (?, 9, ?)"), 1000 + i, i).run();
        // Book 10: a division of 230 and one more hadith in another.
        for (int i = 1; i <= 230; ++i)
            w.query(QStringLiteral("INSERT INTO hadiths (id, book_id, division) VALUES (?, 10, 'groß')"), 2000 + i).run();
        w.exec(QStringLiteral("INSERT INTO hadiths (id, book_id, division) VALUES (1999, 10, 'klein'); COMMIT;"));
    }
    const auto all = repo->hadiths(9);
    ASSERT_EQ(all.size(), 200u);
    // The rows went in from 1250 down to 1001, yet the lowest 200 ids come back, in rising order.
    EXPECT_EQ(all.front().id, 1001);
    EXPECT_EQ(all.back().id, 1200);

    EXPECT_EQ(idsOf(repo->hadithHeads(9)), idsOf(all));

    const auto big = repo->hadiths(10, QStringLiteral("groß"));
    ASSERT_EQ(big.size(), 200u);
    // Hadith 1999 has a lower id but lies in the other division, so it neither appears nor uses up
    // one of the 200 places.
    EXPECT_EQ(big.front().id, 2001);
    EXPECT_EQ(big.back().id, 2200);
    EXPECT_EQ(idsOf(repo->hadithHeads(10, QStringLiteral("groß"))), idsOf(big));
    // "klein" was inserted last and sorts after "groß", but its hadith 1999 has the lowest id in
    // the book, so it leads the list.
    EXPECT_EQ(repo->hadithDivisions(10), (std::vector<QString>{QStringLiteral("klein"), QStringLiteral("groß")}));
}

TEST_F(RepoLibrary, SharhForHadithInSortOrder)
{
    struct Case {
        int hadithNo;
        // In the expected order: 21 stands before 20 because the sort value decides, not the id.
        std::vector<qint64> sections;
    };
    // Hadith 1: the two anchored passages by sort, not the note with the same
    // reference, not the passage on hadith 11.
    for (const Case& c : {Case{1, {21, 20}}, Case{2, {24}}, Case{11, {22}}, Case{7, {}}}) {
        SCOPED_TRACE(c.hadithNo);
        const auto sections = repo->sharhForHadith(c.hadithNo);
        EXPECT_EQ(idsOf(sections), c.sections);
        for (const Section& s : sections)
            EXPECT_EQ(s.anchorKind, QStringLiteral("hadith"));
    }
}
