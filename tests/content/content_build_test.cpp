// The builders run on small fixture trees in a temporary folder: a build with
// no sources gives valid, empty databases; the npm package alone gives the
// verse text, its words and translations; repeated commentary texts are kept
// once, the group's other verses naming the verse that holds the text; a long
// hadith chapter is split into divisions of 200; Ibn Rajab's headings must
// number his fifty hadiths; a failed build leaves the previous database in
// place.

#include "tools/content/builders.h"
#include "tools/content/content_set.h"
#include "tools/content/library_build.h"
#include "tools/content/morphology.h"

#include "app/data/arabic_normalize.h"
#include "app/data/db.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>

using namespace kalimor;
using namespace kalimor::content;

namespace {

// A failed ASSERT_ leaves only this helper, not the calling test, though the test is still marked
// as failed. ASSERT_ also needs a void function, so the helper cannot return a value.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // The temporary folder starts empty and the fixture paths are several folders deep; open()
    // creates the file but not its parents.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The destructor of `f` flushes and closes the file, so the bytes are in place before a
    // builder reads them.
    f.write(bytes);
}

void writeJson(const QString& path, const QJsonValue& value)
{
    // A value that is no array is taken as an object. toObject() gives an empty object for
    // anything else, so a bare string or number would be written as an empty object.
    writeFile(path, value.isArray() ? QJsonDocument(value.toArray()).toJson() : QJsonDocument(value.toObject()).toJson());
}

// The table name is pasted into the SQL because a placeholder can bind a value but not an
// identifier, so pass only literals. A query that gives no row yields -1, which no real count
// equals.
qint64 count(Database& db, const char* table)
{
    return db.query(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
        .first([](const Row& r) { return r.int64At(0); })
        .value_or(-1);
}

// GoogleTest makes a new fixture object for each test, so each has its own temporary folder, which
// goes with the object. No test sees the sources or databases of another.
class ContentBuild : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // The helpers only name the folders. A test that writes no fixture leaves `sources` and `npm`
    // absent, and the test of missing sources depends on that.
    QString sources() const { return tmp.filePath(QStringLiteral("sources")); }
    QString npm() const { return tmp.filePath(QStringLiteral("npm")); }
    QString out() const { return tmp.filePath(QStringLiteral("out")); }

    // Takes one database from its sources to an opened result, with the same steps whichever
    // builder is passed in. The log belongs to the caller, so several builds can share one and a
    // test can look at what they missed together.
    Database build(const QString& name, void (*builder)(ContentDb&, const BuildContext&), BuildLog& log)
    {
        BuildContext ctx{sources(), npm(), &log};
        ContentDb db(out(), name);
        builder(db, ctx);
        // Comes before the install: a ContentDb dropped without finish() leaves no .tmp file
        // behind, as the last test checks, so there would be nothing to put in place.
        db.finish();
        // Takes a list of pairs, the staged path first and the final path second; here the list
        // has a single pair.
        installTogether({{db.stagedPath(), db.finalPath()}});
        // Opened from the final path, so the checks read the installed file, and read-only, so
        // they cannot change it.
        return Database::open(QDir(out()).filePath(name + QStringLiteral(".db")), Database::Mode::readOnly);
    }
};

// Writes no fixture at all, so the builders meet nothing but absent folders and must still create
// their tables.
TEST_F(ContentBuild, MissingSourcesGiveEmptyValidDatabases)
{
    BuildLog log;
    Database quran = build(QStringLiteral("quran"), buildQuranDb, log);
    Database tafsir = build(QStringLiteral("tafsir"), buildTafsirDb, log);
    Database library = build(QStringLiteral("library"), buildLibraryDb, log);
    Database dict = build(QStringLiteral("dict"), buildDictDb, log);
    // A count of 0 also shows that the table exists, since a query on a missing table could not
    // return a row.
    for (const char* t : {"surahs", "ayahs", "words", "translations", "page_starts", "ayah_fts"})
        EXPECT_EQ(count(quran, t), 0) << t;
    EXPECT_EQ(count(tafsir, "tafsir_ayahs"), 0);
    EXPECT_EQ(count(library, "books"), 0);
    EXPECT_EQ(count(library, "categories"), 11); // the shelves exist whatever the sources
    EXPECT_EQ(count(dict, "entries"), 0);
    // The log gathered the misses of all four builds. The bound is loose, so a source added to a
    // builder does not break the check.
    EXPECT_GT(log.missingSources().size(), 10);
    // Sources are logged relative to the sources folder: the lexicon tests below write their files
    // under sources() plus this same path.
    EXPECT_TRUE(log.missingSources().contains(QStringLiteral("lane/db/lexica/ara/lan")));
    // The staging file must be gone once its database has been installed.
    EXPECT_FALSE(QFile::exists(QDir(out()).filePath(QStringLiteral("quran.db.tmp"))));
}

TEST_F(ContentBuild, NpmPackageAloneGivesTextWordsAndTranslations)
{
    QJsonArray verses, versesEn;
    // Four words in each verse, which gives the 8 rows expected in `words`.
    const QStringList text = {QStringLiteral("بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ"), QStringLiteral("ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ")};
    for (int i = 0; i < text.size(); ++i) {
        verses.append(QJsonObject{{QStringLiteral("id"), i + 1}, {QStringLiteral("text"), text[i]}});
        versesEn.append(QJsonObject{{QStringLiteral("id"), i + 1}, {QStringLiteral("text"), text[i]},
                                    {QStringLiteral("translation"), QStringLiteral("Verse %1").arg(i + 1)}});
    }
    const QJsonObject chapter{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("الفاتحة")},
                              {QStringLiteral("transliteration"), QStringLiteral("Al-Fatihah")},
                              {QStringLiteral("type"), QStringLiteral("meccan")}, {QStringLiteral("total_verses"), 2},
                              {QStringLiteral("verses"), verses}};
    // A copy of the Arabic chapter with two keys set: insert() adds `translation`, and replaces
    // `verses`, which the copy already has, with the translated ones. The Arabic chapter itself
    // stays as it was.
    QJsonObject chapterEn = chapter;
    chapterEn.insert(QStringLiteral("translation"), QStringLiteral("The Opener"));
    chapterEn.insert(QStringLiteral("verses"), versesEn);
    writeJson(npm() + QStringLiteral("/quran-json/dist/quran.json"), QJsonArray{chapter});
    writeJson(npm() + QStringLiteral("/quran-json/dist/quran_en.json"), QJsonArray{chapterEn});

    BuildLog log;
    Database quran = build(QStringLiteral("quran"), buildQuranDb, log);
    const auto surah = quran.query(QStringLiteral("SELECT * FROM surahs")).first([](const Row& r) {
        return std::tuple(r.int64("id"), r.text("name_de"), r.text("name_tr"), r.text("name_translit"), r.text("revelation"),
                          r.int64("ayah_count"));
    });
    // Guards the dereference below: first() gives no value when the table is empty.
    ASSERT_TRUE(surah);
    // The German and Turkish names stand in neither fixture file, so the builder must supply them
    // itself. The type "meccan" comes back with a capital, and the explicit std::int64_t makes the
    // tuple types match what the row returns.
    EXPECT_EQ(*surah, std::tuple(std::int64_t(1), QStringLiteral("Die Eröffnung"), QStringLiteral("Fâtiha"),
                                 QStringLiteral("Al-Fatihah"), QStringLiteral("Meccan"), std::int64_t(2)));
    EXPECT_EQ(count(quran, "ayahs"), 2);
    EXPECT_EQ(count(quran, "words"), 8);
    // Nothing in the package says where a page starts, so the table exists but stays empty.
    EXPECT_EQ(count(quran, "page_starts"), 0);
    // Words without the corpus carry their text only.
    EXPECT_EQ(quran.query(QStringLiteral("SELECT count(*) FROM words WHERE root_bw IS NOT NULL OR gloss_en IS NOT NULL"))
                  .first([](const Row& r) { return r.int64At(0); }),
              0);
    // The npm copy of Saheeh International stands in for the archive's.
    EXPECT_EQ(quran.query(QStringLiteral("SELECT key || '|' || lang || '|' || name FROM translations ORDER BY sort"))
                  .collect([](const Row& r) { return r.textAt(0); }),
              std::vector<QString>{QStringLiteral("en_sahih|en|Saheeh International")});
    // One full-text row for each of the two translated verses.
    EXPECT_EQ(count(quran, "trans_fts"), 2);
}

TEST_F(ContentBuild, CorpusWordsGiveTheRootCountsAndTheWordIndex)
{
    // Two verses of the corpus text with their morphology: the article and
    // particles stay in the form, rHm has two words, the particle none.
    const QString corpus = sources() + QStringLiteral("/quran-corpus/src/main/resources/data/");
    writeFile(corpus + QStringLiteral("quran-uthmani.xml"),
              QStringLiteral("<quran><sura index=\"1\" name=\"x\">"
                             "<aya index=\"1\" text=\"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ\"/>"
                             "<aya index=\"2\" text=\"مِنْ رَبِّ\"/></sura></quran>")
                  .toUtf8());
    // The lines carry no verse or word number, so only their order ties them to the text: the
    // first four fall to the words of verse 1, the last two to those of verse 2. A line added or
    // dropped here would shift the roots of the words after it.
    writeFile(corpus + QStringLiteral("morphology.txt"),
              QByteArray("POS:N LEM:{som ROOT:smw\nPOS:PN LEM:{ll~ah ROOT:Alh\nPOS:ADJ LEM:r~aHoma`n ROOT:rHm\n"
                         "POS:ADJ LEM:r~aHiym ROOT:rHm\nPOS:P LEM:min\nPOS:N LEM:rab~ ROOT:rbb\n"));

    BuildLog log;
    Database quran = build(QStringLiteral("quran"), buildQuranDb, log);
    // 4 + 2 words. An ASSERT, because the root counts and form lookups below mean nothing when the
    // words themselves are not there.
    ASSERT_EQ(count(quran, "words"), 6);
    // The root keeps its hamza; the normalised spelling the search matches has none.
    EXPECT_EQ(quran
                  .query(QStringLiteral("SELECT root_bw || '|' || root_ar || '|' || root_norm || '|' || n "
                                        "FROM root_counts ORDER BY root_bw"))
                  .collect([](const Row& r) { return r.textAt(0); }),
              (std::vector<QString>{QStringLiteral("Alh|أله|اله|1"), QStringLiteral("rHm|رحم|رحم|2"),
                                    QStringLiteral("rbb|ربب|ربب|1"), QStringLiteral("smw|سمو|سمو|1")}));
    // Every word with a root under its form, and its lemma too; the
    // particle without a root has none.
    const auto formOf = [&](const QString& text) {
        // The argument goes through normalizeArabic first, because the stored forms are
        // normalised; the checks can therefore pass fully vocalised spellings. The result has no
        // value when no row has the form.
        return quran.query(QStringLiteral("SELECT root_bw FROM word_forms WHERE form = ?1"), normalizeArabic(text))
            .first([](const Row& r) { return r.textAt(0); });
    };
    EXPECT_EQ(formOf(QStringLiteral("ٱلرَّحِيمِ")), QStringLiteral("rHm"));
    // The verses have this word only with its article, so the bare form can come only from the
    // lemma r~aHiym.
    EXPECT_EQ(formOf(QStringLiteral("رَحِيم")), QStringLiteral("rHm"));
    EXPECT_EQ(formOf(QStringLiteral("رَبِّ")), QStringLiteral("rbb"));
    // No value at all, rather than an empty root: a word without a root must have no row in the
    // index.
    EXPECT_FALSE(formOf(QStringLiteral("مِنْ")));
    // And under the loose keys of both: ٱلرَّحْمَٰنِ as typed with the alef
    // the Uthmani text writes small, which no normalised form has.
    const auto looseFormOf = [&](const QString& key) {
        // Unlike formOf, this passes the key as it stands, so the caller has to write out the
        // loose spelling itself.
        return quran.query(QStringLiteral("SELECT root_bw FROM word_loose_forms WHERE form = ?1"), key)
            .first([](const Row& r) { return r.textAt(0); });
    };
    EXPECT_EQ(looseFormOf(QStringLiteral("الرحمان")), QStringLiteral("rHm"));
    // The counterpart of the check before it: the same spelling is unknown to the normalised
    // forms, so the match above is owed to the loose table alone.
    EXPECT_FALSE(formOf(QStringLiteral("الرحمان")));
    EXPECT_EQ(looseFormOf(QStringLiteral("الرحيم")), QStringLiteral("rHm"));
    EXPECT_EQ(looseFormOf(QStringLiteral("رب")), QStringLiteral("rbb"));
    EXPECT_FALSE(looseFormOf(QStringLiteral("من")));
}

// The article's l merges into a following sun letter, which is then doubled. The corpus keeps that
// doubling (~) in the lemma, as in S~a`liHa`t, and the builder must remove it from each word that
// has the lemma, not just from those with the article.
TEST_F(ContentBuild, LemmasOfArticleWordsLoseTheArticlesShadda)
{
    const QString corpus = sources() + QStringLiteral("/quran-corpus/src/main/resources/data/");
    writeFile(corpus + QStringLiteral("quran-uthmani.xml"),
              QStringLiteral("<quran><sura index=\"1\" name=\"x\"><aya index=\"1\" text=\""
                             "ٱلصَّٰلِحَٰتِ رَحِيمًا ٱلرَّحِيمِ مُّبِينٌ لَّيْسَ\"/></sura></quran>")
                  .toUtf8());
    // One line for each of the five words. Al+ marks the article; S and r are sun letters, m is a
    // moon letter, and l~ayosa has no line with an article. The lemma r~aHiym comes once without
    // Al+ and once with it, and both words must end up with raHiym.
    writeFile(corpus + QStringLiteral("morphology.txt"),
              QByteArray("Al+ POS:N ACT PCPL LEM:S~a`liHa`t ROOT:SlH FP ACC\n"
                         "POS:ADJ LEM:r~aHiym ROOT:rHm ACC\n"
                         "Al+ POS:ADJ LEM:r~aHiym ROOT:rHm GEN\n"
                         "Al+ POS:ADJ LEM:m~ubiyn ROOT:byn\n"
                         "POS:V PERF LEM:l~ayosa\n"));

    BuildLog log;
    Database quran = build(QStringLiteral("quran"), buildQuranDb, log);
    // The fixture has a single verse, so ordering by `pos` alone lines the lemmas up with the
    // morphology lines above.
    const std::vector<QString> lemmas =
        quran.query(QStringLiteral("SELECT lemma_ar FROM words ORDER BY pos")).collect([](const Row& r) {
            return r.textAt(0);
        });
    // A lemma is spelt alike in all its words, with the article or without;
    // a moon letter's shadda and one of a lemma never seen with the article stay.
    EXPECT_EQ(lemmas,
              (std::vector<QString>{buckwalterToArabic(u"Sa`liHa`t"), buckwalterToArabic(u"raHiym"),
                                    buckwalterToArabic(u"raHiym"), buckwalterToArabic(u"m~ubiyn"),
                                    buckwalterToArabic(u"l~ayosa")}));
}

TEST_F(ContentBuild, RepeatedCommentaryIsStoredOnceOnTheGroupsFirstVerse)
{
    // Several lines with a title, prose, an Arabic quotation and its translation: this text gets a
    // `text_struct`, while the one-line texts below get none. The rows checked further down show
    // it as 1 for verse 1 and 0 for the others.
    const QString group = QStringLiteral("The Opening of the Book\nIt is called the Mother of the Book.\nالْحَمْدُ للَّهِ\n(All praise is due to Allah)");
    // The archive lists verses in text order of their numbers: 1, 10, 11, 2, ...
    QJsonArray ayahs;
    // In this order verse 2 comes after 11, not after 1, so comparing each verse only with the one
    // read just before it would miss that 2 repeats the text of 1.
    for (int a : {1, 10, 11, 2, 3, 4, 5, 6, 7, 8, 9}) {
        // Verses 1 to 3 share the group's text, 4 to 9 have one each, and 10 and 11 share another:
        // 1 + 6 + 1 = 8 different texts for eleven verses.
        const QString text = a <= 3 ? group : a < 10 ? QStringLiteral("On verse %1.").arg(a) : QStringLiteral("On the last two.");
        ayahs.append(QJsonObject{{QStringLiteral("surah"), 1}, {QStringLiteral("ayah"), a}, {QStringLiteral("text"), text}});
    }
    writeJson(sources() + QStringLiteral("/tafsir/tafsir/en-tafisr-ibn-kathir/1.json"), QJsonObject{{QStringLiteral("ayahs"), ayahs}});

    BuildLog log;
    Database tafsir = build(QStringLiteral("tafsir"), buildTafsirDb, log);
    const auto rows = tafsir.query(QStringLiteral("SELECT ayah, text_struct IS NOT NULL AS s FROM tafsir_ayahs ORDER BY ayah"))
                          .collect([](const Row& r) { return std::pair(r.int64("ayah"), r.int64("s")); });
    // Eight rows, one for each different text; verses 2, 3 and 11 have no row here and must turn
    // up in `tafsir_group_verses` instead.
    EXPECT_EQ(rows, (std::vector<std::pair<std::int64_t, std::int64_t>>{
                        {1, 1}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}));
    EXPECT_EQ(count(tafsir, "tafsirs"), 1); // only the edition that is there
    // The group's later verses name the verse that holds their text.
    EXPECT_EQ(tafsir.query(QStringLiteral("SELECT ayah, text_ayah FROM tafsir_group_verses ORDER BY ayah"))
                  .collect([](const Row& r) { return std::pair(r.int64("ayah"), r.int64("text_ayah")); }),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 1}, {3, 1}, {11, 10}}));
}

TEST_F(ContentBuild, LongHadithChaptersSplitIntoDivisionsOfTwoHundred)
{
    QJsonArray hadiths;
    // 250 is one full division and a part of a second, so both the cut at 200 and the shorter
    // remainder are tested.
    for (int i = 1; i <= 250; ++i)
        hadiths.append(QJsonObject{{QStringLiteral("id"), i}, {QStringLiteral("idInBook"), i},
                                   {QStringLiteral("arabic"), QStringLiteral("حديث %1").arg(i)},
                                   {QStringLiteral("english"), QJsonObject{{QStringLiteral("narrator"), QStringLiteral("Narrated X:")},
                                                                          {QStringLiteral("text"), QStringLiteral("Text %1").arg(i)}}}});
    const QJsonObject meta{{QStringLiteral("english"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Sahih Muslim")}}},
                           {QStringLiteral("arabic"), QJsonObject{{QStringLiteral("title"), QStringLiteral("صحيح مسلم")}}}};
    writeJson(sources() + QStringLiteral("/hadith/db/by_chapter/the_9_books/muslim/1.json"),
              QJsonObject{{QStringLiteral("metadata"), meta},
                          {QStringLiteral("chapter"), QJsonObject{{QStringLiteral("english"), QStringLiteral("The Book of Faith")}}},
                          {QStringLiteral("hadiths"), hadiths}});

    BuildLog log;
    Database library = build(QStringLiteral("library"), buildLibraryDb, log);
    // Only the book whose source file exists gets a row.
    EXPECT_EQ(library.query(QStringLiteral("SELECT slug || '|' || kind FROM books")).collect([](const Row& r) { return r.textAt(0); }),
              std::vector<QString>{QStringLiteral("muslim|hadith")});
    // Sorting by the lowest id puts the divisions in the order their hadiths were written,
    // whatever their titles are.
    const auto divisions = library.query(QStringLiteral("SELECT division, count(*), min(hadith_no) FROM hadiths GROUP BY division ORDER BY min(id)"))
                               .collect([](const Row& r) { return std::tuple(r.textAt(0), r.int64At(1)); });
    // The division's place and the number of divisions are added to the chapter title: 200 hadiths
    // in 1/2, and 250 - 200 = 50 in 2/2.
    EXPECT_EQ(divisions, (std::vector<std::tuple<QString, std::int64_t>>{{QStringLiteral("The Book of Faith (1/2)"), 200},
                                                                   {QStringLiteral("The Book of Faith (2/2)"), 50}}));
    // Narrator and text are separate fields in the source; the column must hold them joined, with
    // a line break between.
    EXPECT_EQ(library.query(QStringLiteral("SELECT english FROM hadiths WHERE hadith_no = 7")).first([](const Row& r) { return r.textAt(0); }),
              QStringLiteral("Narrated X:\nText 7"));
}

// The archive numbers hadiths anew in every book file of a collection, and
// a book added later carries a letter ("35b" after 35).
TEST_F(ContentBuild, HadithBooksKeepTheirOrderAndCiteTheNumberWithItsBook)
{
    const QJsonObject meta{{QStringLiteral("english"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Sunan an-Nasa'i")}}}};
    // Writes one book file of the collection. Its hadiths are numbered 1 and 2 in each file, so
    // the number alone cannot tell two books apart. The title also serves as the English text of
    // its hadiths.
    const auto chapterFile = [&](const QString& file, const QString& title) {
        QJsonArray hadiths;
        for (int i = 1; i <= 2; ++i)
            hadiths.append(QJsonObject{{QStringLiteral("idInBook"), i},
                                       {QStringLiteral("arabic"), QStringLiteral("حديث %1").arg(i)},
                                       {QStringLiteral("english"), QJsonObject{{QStringLiteral("text"), title}}}});
        writeJson(sources() + QStringLiteral("/hadith/db/by_chapter/the_9_books/nasai/") + file,
                  QJsonObject{{QStringLiteral("metadata"), meta},
                              {QStringLiteral("chapter"), QJsonObject{{QStringLiteral("english"), title}}},
                              {QStringLiteral("hadiths"), hadiths}});
    };
    // Written in an order unlike the expected one. A plain sort by file name would not give it
    // either: it would put 35 and 36 before 4, and the introduction last.
    chapterFile(QStringLiteral("35b.json"), QStringLiteral("Agriculture"));
    chapterFile(QStringLiteral("36.json"), QStringLiteral("Women"));
    chapterFile(QStringLiteral("35.json"), QStringLiteral("Oaths"));
    chapterFile(QStringLiteral("introduction.json"), QStringLiteral("Introduction"));
    chapterFile(QStringLiteral("4.json"), QStringLiteral("Ghusl"));

    BuildLog log;
    Database library = build(QStringLiteral("library"), buildLibraryDb, log);
    const auto rows = library.query(QStringLiteral("SELECT division || '|' || hadith_no || '|' || reference FROM hadiths ORDER BY id"))
                          .collect([](const Row& r) { return r.textAt(0); });
    // The introduction comes first, then the books by number, with 35b between 35 and 36. A
    // reference cites the number with its letter, while the introduction, which has no number, is
    // cited by name.
    EXPECT_EQ(rows, (std::vector<QString>{
                        QStringLiteral("Introduction|1|Sunan an-Nasa'i, Introduction, Hadith 1"),
                        QStringLiteral("Introduction|2|Sunan an-Nasa'i, Introduction, Hadith 2"),
                        QStringLiteral("Ghusl|1|Sunan an-Nasa'i, Book 4, Hadith 1"),
                        QStringLiteral("Ghusl|2|Sunan an-Nasa'i, Book 4, Hadith 2"),
                        QStringLiteral("Oaths|1|Sunan an-Nasa'i, Book 35, Hadith 1"),
                        QStringLiteral("Oaths|2|Sunan an-Nasa'i, Book 35, Hadith 2"),
                        QStringLiteral("Agriculture|1|Sunan an-Nasa'i, Book 35b, Hadith 1"),
                        QStringLiteral("Agriculture|2|Sunan an-Nasa'i, Book 35b, Hadith 2"),
                        QStringLiteral("Women|1|Sunan an-Nasa'i, Book 36, Hadith 1"),
                        QStringLiteral("Women|2|Sunan an-Nasa'i, Book 36, Hadith 2"),
                    }));
    // A one-file book's numbers run through the whole book.
    EXPECT_EQ(hadithReference(QStringLiteral("The Forty Hadith of Imam Nawawi"), QStringLiteral("all"), 7),
              QStringLiteral("The Forty Hadith of Imam Nawawi 7"));
}

// Starts with a slash because it is appended directly to sources().
const QString kIbnRajabPath = QStringLiteral(
    "/openiti/data/0795IbnRajabHanbali/0795IbnRajabHanbali.JamicCulumWaHikam/"
    "0795IbnRajabHanbali.JamicCulumWaHikam.Shamela0004268-ara1");

// Hadith n's heading as the commentary spells its ordinal.
QString ibnRajabHeading(int n)
{
    // units[n - 1] holds the ordinals 1 to 9 and tens[n / 10 - 1] the round ones 10 to 50, so `n`
    // must lie between 1 and 59; beyond that the index leaves the arrays.
    static const char* const units[] = {"الأول", "الثاني", "الثالث", "الرابع", "الخامس", "السادس", "السابع", "الثامن", "التاسع"};
    static const char* const tens[] = {"العاشر", "العشرون", "الثلاثون", "الأربعون", "الخمسون"};
    QString ordinal;
    // A round ten is one word (20 takes tens[1]) and so is a number below ten (7 takes units[6]).
    // The rest are compounds: 11 to 19 add the word for ten after the unit, and from 21 on the ten
    // is joined with "and", so 23 is units[2] followed by tens[1]. In a compound, "first" has a
    // form of its own, so 11, 21, 31 and 41 do not use units[0].
    if (n % 10 == 0)
        ordinal = QString::fromUtf8(tens[n / 10 - 1]);
    else if (n < 10)
        ordinal = QString::fromUtf8(units[n - 1]);
    else
        ordinal = (n % 10 == 1 ? QStringLiteral("الحادي") : QString::fromUtf8(units[n % 10 - 1]))
            + (n < 20 ? QStringLiteral(" عشر") : QStringLiteral(" و") + QString::fromUtf8(tens[n / 10 - 1]));
    return QStringLiteral("### | [الحديث %1 نص الحديث]\n").arg(ordinal);
}

// Headings and one paragraph of commentary for hadiths `numbers`, in that order.
QString ibnRajabHadiths(std::initializer_list<std::pair<int, int>> ranges)
{
    QString doc;
    // Both ends of a range are included, and ranges may overlap or leave gaps: {1, 7}, {7, 50}
    // writes hadith 7 twice, and {1, 7}, {9, 50} leaves out 8. The faulty documents in the next
    // test are made this way.
    for (const auto& [from, to] : ranges) {
        for (int n = from; n <= to; ++n)
            doc += ibnRajabHeading(n) + QStringLiteral("# شرح الحديث %1.\n").arg(n);
    }
    return doc;
}

TEST_F(ContentBuild, IbnRajabsCommentaryIsAnchoredPerHadithWithoutTheQuotedHadith)
{
    // Hadith 1 marks its quotation with a "matn" span and hadith 2 has none, so both ways of
    // finding the quotation are tried. The generated hadiths 3 to 50 make up the full fifty,
    // without which the reader refuses the book.
    writeFile(sources() + kIbnRajabPath,
              (QStringLiteral("#META#Header#End#\n"
                              "### | [مقدمة المؤلف]\n# الحمد لله.\n"
                              "### | [الحديث الأول إنما الأعمال بالنيات]\n"
                              "# <span class=\"matn\">الحديث الأول عن عمر قال: «إنما الأعمال بالنيات».\n"
                              "# </span><span class=\"matn-hr\"> </span>هذا الحديث تفرد به يحيى.\n"
                              "# وهو أحد الأحاديث التي يدور عليها الدين.\n"
                              "### | [الحديث الثاني بينما نحن عند رسول الله]\n"
                              "# الحديث الثاني. عن عمر قال: «بينما نحن عند رسول الله».\n"
                              "# هذا الحديث خرجه مسلم.\n")
               + ibnRajabHadiths({{3, 50}}))
                  .toUtf8());
    BuildLog log;
    Database library = build(QStringLiteral("library"), buildLibraryDb, log);
    // COALESCE is needed because joining a NULL anchor with || would turn the whole row into NULL.
    // Seven rows reach just into the generated part: one of the preface, three of hadith 1, two of
    // hadith 2 and the first of hadith 3.
    const auto rows = library.query(QStringLiteral("SELECT COALESCE(anchor_ref, '-') || '|' || content FROM sections "
                                                   "ORDER BY sort LIMIT 7"))
                          .collect([](const Row& r) { return r.textAt(0); });
    // The preface and the two quotations are kept as text but carry no anchor; only the commentary
    // points to its hadith.
    EXPECT_EQ(rows, (std::vector<QString>{
                        QStringLiteral("-|الحمد لله."),
                        QStringLiteral("-|الحديث الأول عن عمر قال: «إنما الأعمال بالنيات»."),
                        QStringLiteral("tedrin40:1|هذا الحديث تفرد به يحيى."),
                        QStringLiteral("tedrin40:1|وهو أحد الأحاديث التي يدور عليها الدين."),
                        // The second hadith is quoted without markup: its first paragraph is the quotation.
                        QStringLiteral("-|الحديث الثاني. عن عمر قال: «بينما نحن عند رسول الله»."),
                        QStringLiteral("tedrin40:2|هذا الحديث خرجه مسلم."),
                        QStringLiteral("tedrin40:3|شرح الحديث 3."),
                    }));
    // Each passage under the number its heading spells.
    std::vector<QString> expected;
    // 48 rows, where arg(n) fills both places marked %1. A heading whose ordinal was misread would
    // put its passage under another anchor and break the match.
    for (int n = 3; n <= 50; ++n)
        expected.push_back(QStringLiteral("tedrin40:%1|شرح الحديث %1.").arg(n));
    // The pattern picks the generated paragraphs only, since the passages of the preface and of
    // hadiths 1 and 2 begin with other words.
    EXPECT_EQ(library.query(QStringLiteral("SELECT anchor_ref || '|' || content FROM sections WHERE content LIKE ?1 "
                                           "ORDER BY sort"),
                            QStringLiteral("شرح الحديث %"))
                  .collect([](const Row& r) { return r.textAt(0); }),
              expected);
    // All fifty: the commentary is written, and the forty gain Ibn Rajab's eight.
    EXPECT_EQ(library.query(QStringLiteral("SELECT slug FROM books ORDER BY sort, id")).collect([](const Row& r) { return r.textAt(0); }),
              (std::vector<QString>{QStringLiteral("tedrin40"), QStringLiteral("jami-al-ulum-wal-hikam")}));
    // The fixture has no source file for the forty themselves, so the table holds just the eight
    // taken from the commentary.
    EXPECT_EQ(count(library, "hadiths"), 8);
}

TEST_F(ContentBuild, IbnRajabsHeadingsMustNumberFiftyHadithsInOrder)
{
    // Each case is a run of headings with a part of the message it must cause. The swapped pair 9,
    // 8 expects the same message as a missing 8, because in both the heading that follows 7 is
    // that of 9.
    const struct {
        const char* name;
        QString hadiths;
        const char* fault; // empty: the build goes through
    } cases[] = {
        {"all fifty", ibnRajabHadiths({{1, 50}}), ""},
        {"a stray heading repeats a number", ibnRajabHadiths({{1, 7}, {7, 50}}), "hadith 7 has a second heading"},
        {"a stray heading names no number",
         ibnRajabHadiths({{1, 7}}) + QStringLiteral("### | [الحديث في فضل العلم]\n# فصل.\n") + ibnRajabHadiths({{8, 50}}),
         "names no hadith number"},
        {"a heading is missing", ibnRajabHadiths({{1, 7}, {9, 50}}), "no heading for hadith 8"},
        {"headings out of order", ibnRajabHadiths({{1, 7}, {9, 9}, {8, 8}, {10, 50}}), "no heading for hadith 8"},
        {"only 49", ibnRajabHadiths({{1, 49}}), "49 hadith headings, not 50"},
    };
    for (const auto& c : cases) {
        // Names the case in each failure below, since the cases share the same lines.
        SCOPED_TRACE(c.name);
        // Opening for writing truncates the file, so each case replaces the document of the one
        // before.
        writeFile(sources() + kIbnRajabPath, (QStringLiteral("#META#Header#End#\n") + c.hadiths).toUtf8());
        BuildLog log;
        BuildContext ctx{sources(), npm(), &log};
        // Stays empty when nothing is thrown. A faulty document that was accepted would then fail
        // the search for its message below, so no separate check for a throw is needed.
        std::string error;
        try {
            const auto book = readIbnRajab(ctx);
            // Guards the dereference below. A failure here ends the whole test, so the cases after
            // this one would not run.
            ASSERT_TRUE(book);
            // Hadith n sits at index n - 1. Its commentary must be the single generated paragraph,
            // without the heading.
            for (int n = 1; n <= 50; ++n)
                EXPECT_EQ(book->hadiths[size_t(n - 1)].commentary, QStringList{QStringLiteral("شرح الحديث %1.").arg(n)});
        } catch (const std::runtime_error& e) {
            // Also reached if the good document is refused; the message then shows up in the
            // comparison with "" below.
            error = e.what();
        }
        // Tests the first character, which is the terminating zero for an empty string.
        if (*c.fault) {
            EXPECT_NE(error.find(c.fault), std::string::npos) << error;
            // The message must name the work as well as the fault, so that a failed build shows
            // which source to look at.
            EXPECT_NE(error.find("Ibn Rajab"), std::string::npos) << error;
        } else {
            EXPECT_EQ(error, "");
        }
    }
}

TEST_F(ContentBuild, LexiconDropsBarePointersWhereTheWordHasAnArticle)
{
    // Four entries: a verb with a form number, a bare pointer for a word that also has an article,
    // that article, and a pointer that is the only entry for its word. Only the second may be
    // dropped.
    writeFile(sources() + QStringLiteral("/lane/db/lexica/ara/lan/uk0.xml"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TEI.2><text><body><div1>"
                             "<div2 type=\"root\"><head><foreign lang=\"ar\">كتب</foreign></head>"
                             "<entryFree key=\"كَتَبَهُ\"><form><itype>1</itype><orth>كَتَبَهُ</orth></form>, He wrote it.</entryFree>"
                             "<entryFree key=\"كُتَّابٌ\">كُتَّابٌ, see مَكْتَبٌ</entryFree>"
                             "<entryFree key=\"كُتَّابٌ\">كُتَّابٌ A school where boys learn to write.</entryFree>"
                             "<entryFree key=\"كِتَابِيٌّ\">كِتَابِيٌّ: see كِتَابٌ.</entryFree>"
                             "</div2></div1></body></text></TEI.2>")
                  .toUtf8());
    BuildLog log;
    Database dict = build(QStringLiteral("dict"), buildDictDb, log);
    // `pos` holds the verb's form number or "root" and is NULL for the other words here, which
    // would turn the joined text into NULL without COALESCE.
    const auto rows = dict.query(QStringLiteral("SELECT word_norm || '|' || COALESCE(pos, '') || '|' || gloss FROM entries ORDER BY id"))
                          .collect([](const Row& r) { return r.textAt(0); });
    EXPECT_EQ(rows, (std::vector<QString>{
                        QStringLiteral("كتبه|1|كَتَبَهُ, He wrote it."),
                        QStringLiteral("كتب|root|كَتَبَهُ, He wrote it."), // the verb also under its bare root
                        QStringLiteral("كتاب||كُتَّابٌ A school where boys learn to write."),
                        QStringLiteral("كتابي||كِتَابِيٌّ: see كِتَابٌ."), // a pointer is all this word has: kept
                    }));
}

TEST_F(ContentBuild, LexiconKeepsEntriesWithoutAKey)
{
    // Only the first entry has a key; the next three must take their headword from `orth`. The
    // digit 3 in two of those spellings has to come out as ق, the root's last letter, in headword
    // and gloss alike, and the stray ڤ must not reach the headword. The last entry has neither key
    // nor `orth`.
    writeFile(sources() + QStringLiteral("/lane/db/lexica/ara/lan/u_T0.xml"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TEI.2><text><body><div1>"
                             "<div2 type=\"root\"><head><foreign lang=\"ar\">طبق</foreign></head>"
                             "<entryFree key=\"طَبَقَهُ\"><form><itype>1</itype><orth lang=\"ar\">طَبَقَهُ</orth></form>, He covered it.</entryFree>"
                             "<entryFree><form><itype>1</itype> <orth lang=\"ar\">طَبڤقَ</orth></form> It was general.</entryFree>"
                             "<entryFree><form><itype>2</itype> <orth lang=\"ar\">طَبَّ3َ</orth></form> He made it general.</entryFree>"
                             "<entryFree><form><itype>3</itype> <orth lang=\"ar\">طَاْبَ3َ</orth></form> see 2.</entryFree>"
                             "<entryFree>See Supplement</entryFree>"
                             "</div2></div1></body></text></TEI.2>")
                  .toUtf8());
    BuildLog log;
    Database dict = build(QStringLiteral("dict"), buildDictDb, log);
    const auto rows = dict.query(QStringLiteral("SELECT word || '|' || word_norm || '|' || pos || '|' || gloss FROM entries ORDER BY id"))
                          .collect([](const Row& r) { return r.textAt(0); });
    // Five entries become four rows: the first gives two, its own and the root's, form 2 is added
    // to the root's gloss instead of getting a row, forms 1 and 3 get one each, and the last gets
    // none.
    EXPECT_EQ(rows,
              (std::vector<QString>{
                  QStringLiteral("طَبَقَهُ|طبقه|1|طَبَقَهُ, He covered it."),
                  // Form 2 has the root's bare letters: it follows the root's first article.
                  // The glosses spell the forms as their headwords do.
                  QStringLiteral("طبق|طبق|root|طَبَقَهُ, He covered it.\nطَبَّقَ He made it general."),
                  QStringLiteral("طَبقَ|طبق|1|طَبڤقَ It was general."),
                  QStringLiteral("طَاْبَقَ|طابق|3|طَاْبَقَ see 2."), // a pointer, but all this word has
                  // "See Supplement" names no word: nothing to look up.
              }));
}

TEST_F(ContentBuild, LexiconFilesEachArabicWordOfARootHead)
{
    // The first head names two roots, the second puts a Latin word before its root. Only the words
    // marked as Arabic may become root rows, so neither "and" nor "Quasi" should appear in the
    // result.
    writeFile(sources() + QStringLiteral("/lane/db/lexica/ara/lan/u$0.xml"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TEI.2><text><body><div1>"
                             "<div2 type=\"root\"><head><foreign lang=\"ar\">شصو</foreign> and <foreign lang=\"ar\">شصى</foreign></head>"
                             "<entryFree key=\"شَصَا\"><orth>شَصَا</orth> His eye became fixed.</entryFree></div2>"
                             "<div2 type=\"root\"><head>Quasi <foreign lang=\"ar\">شرنف</foreign></head>"
                             "<entryFree key=\"شَرْنَفْتُ\"><orth>شَرْنَفْتُ</orth> I stripped the leaves.</entryFree></div2>"
                             "</div1></body></text></TEI.2>")
                  .toUtf8());
    BuildLog log;
    Database dict = build(QStringLiteral("dict"), buildDictDb, log);
    const auto rows = dict.query(QStringLiteral("SELECT word || '|' || word_norm || '|' || COALESCE(pos, '') FROM entries ORDER BY id"))
                          .collect([](const Row& r) { return r.textAt(0); });
    // Two articles give five rows: the first is filed under its own word and both roots, the
    // second under its own word and one root.
    EXPECT_EQ(rows, (std::vector<QString>{
                        QStringLiteral("شَصَا|شصا|"),
                        QStringLiteral("شصو|شصو|root"),
                        QStringLiteral("شصى|شصي|root"), // alef maqsura folds to ya
                        QStringLiteral("شَرْنَفْتُ|شرنفت|"),
                        QStringLiteral("شرنف|شرنف|root"),
                    }));
}

// Installs a complete, empty dictionary first, then abandons a second build of the same name and
// checks that the first is still the one in place.
TEST_F(ContentBuild, AnUnfinishedBuildLeavesThePreviousDatabase)
{
    BuildLog log;
    // The returned Database is not kept, so it is closed again at the end of this statement and
    // only the installed file remains.
    build(QStringLiteral("dict"), buildDictDb, log);
    const QString path = QDir(out()).filePath(QStringLiteral("dict.db"));
    const qint64 size = QFileInfo(path).size();
    {
        // The inner block makes the destructor run before the checks below; with `half` still
        // alive, its .tmp file could still be there.
        ContentDb half(out(), QStringLiteral("dict"));
        // A row the installed database does not have: if the half-made one had taken its place,
        // the last check would count 1 instead of 0.
        half.db().exec(QStringLiteral("INSERT INTO entries (word, word_norm, source, gloss) VALUES ('x', 'x', 'korvel', 'y')"));
        // destroyed without finish(), as when a builder throws
    }
    EXPECT_EQ(QFileInfo(path).size(), size);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));
    Database dict = Database::open(path, Database::Mode::readOnly);
    // The size alone could agree by chance, as an SQLite file grows by whole pages and one short
    // row may fit into a page already there. The row count settles it.
    EXPECT_EQ(count(dict, "entries"), 0);
}

} // namespace
