// Checks the content databases of the real build, as the application reads
// them through Repo. Skipped when the assets folder holds no built databases
// (a build without the content step); the test command builds them first.
// The checks that hold the databases against a source read the unpacked
// archives, and are skipped where those are not there.

#include "app/data/arabic_normalize.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "tools/content/lane_xml.h"
#include "tools/content/tafsir_struct.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

using namespace kalimor;

namespace {

// Gives the folder that holds the built databases. A non-empty KALIMOR_ASSETS_DIR in the
// environment wins at run time and names the assets folder, so "db" is appended to it. The macro
// set at build time already names the db folder and is used as it stands. A variable that is set
// but empty counts as unset.
QString contentDbDir()
{
    const QByteArray env = qgetenv("KALIMOR_ASSETS_DIR");
    if (!env.isEmpty())
        return QDir(QString::fromLocal8Bit(env)).filePath(QStringLiteral("db"));
    return QStringLiteral(KALIMOR_CONTENT_DB_DIR);
}

// One missing database makes the whole build count as not built, and SetUp then skips the tests.
// Only existence is looked at, so an empty or damaged file still gets as far as Database::open.
// user.db is not in the list because the fixture creates its own.
bool contentBuilt()
{
    const QDir dir(contentDbDir());
    for (const char* name : {"quran.db", "library.db", "tafsir.db", "dict.db"}) {
        if (!QFileInfo::exists(dir.filePath(QLatin1String(name))))
            return false;
    }
    return true;
}

// The unpacked source archives the content was built from; the checks that
// compare with a source are skipped when it is not there.
std::optional<QString> sourcePath(const QString& relative)
{
    // The same rule as in contentDbDir, except that the variable names the sources folder directly
    // and nothing is appended. The path may be a file or a folder: the commentary and lexicon
    // tests ask for folders, the others for single files.
    const QByteArray env = qgetenv("KALIMOR_SOURCES_DIR");
    const QDir dir(env.isEmpty() ? QStringLiteral(KALIMOR_CONTENT_SOURCES_DIR) : QString::fromLocal8Bit(env));
    const QString path = dir.filePath(relative);
    return QFileInfo::exists(path) ? std::optional<QString>(path) : std::nullopt;
}

// Runs a query that yields one number and reads the first column of the first row. A query without
// a row gives -1, which no count can be, so it cannot pass for the expected 0 of the checks that
// count faulty rows.
qint64 scalar(Database& db, const QString& sql)
{
    return db.query(sql).first([](const Row& row) { return row.int64At(0); }).value_or(-1);
}

// Opens the databases once for the whole suite and shares one Repo among its tests, which read
// through repo() or, for plain SQL, through db(). The state is static because GoogleTest creates a
// new fixture object for each test.
class ContentCheck : public ::testing::Test {
protected:
    // Runs once, before the first test. When the databases are missing it leaves repo_ null, and
    // that null is what SetUp looks for when it decides to skip.
    static void SetUpTestSuite()
    {
        if (!contentBuilt())
            return;
        // The content databases are opened read-only in place; user.db lives
        // in a temporary folder so the assets folder is never written.
        userDir_ = new QTemporaryDir;
        const QDir dir(contentDbDir());
        // Opens one content database by file name in read-only mode, so a test that tried to write
        // to it would fail instead of changing the build's output.
        const auto ro = [&](const char* name) {
            return Database::open(dir.filePath(QLatin1String(name)), Database::Mode::readOnly);
        };
        // The initialisers are positional: quran, library, tafsir, dict, then the user database.
        // Two of them swapped would still compile, as they have the same type, and each query
        // would then run against the wrong file.
        auto db = std::make_shared<KalimorDb>(KalimorDb{ro("quran.db"), ro("library.db"), ro("tafsir.db"), ro("dict.db"),
                                                        KalimorDb::openUserDb(userDir_->filePath(QStringLiteral("user.db")))});
        repo_ = new Repo(db);
        // The manifest is only printed, so that a test log shows which content build was checked.
        // If it is missing nothing fails.
        QFile manifest(dir.filePath(QStringLiteral("manifest.txt")));
        if (manifest.open(QIODevice::ReadOnly))
            std::cout << "content manifest (" << dir.path().toStdString() << "):\n"
                      << manifest.readAll().toStdString() << std::flush;
    }
    // The order matters: Repo holds the open connections, and user.db lies in the temporary
    // folder, which QTemporaryDir removes when it is destroyed. An open file could keep that
    // folder from being removed on Windows. After an early return from SetUpTestSuite both
    // pointers are null and the deletes do nothing.
    static void TearDownTestSuite()
    {
        delete repo_;
        repo_ = nullptr;
        delete userDir_;
        userDir_ = nullptr;
    }
    // A skip in SetUp keeps the test body from running, which is why the bodies can call repo()
    // without checking for null.
    void SetUp() override
    {
        if (!repo_)
            GTEST_SKIP() << "no built content databases in " << contentDbDir().toStdString();
    }

    // Dereferences without a check, so it may be called only from a test body, after SetUp has let
    // the test through, and not from static initialisation or after the suite is torn down.
    static Repo& repo() { return *repo_; }
    static KalimorDb& db() { return repo_->db(); }

private:
    static inline Repo* repo_ = nullptr;
    static inline QTemporaryDir* userDir_ = nullptr;
};

// Counts the verses twice, once as the sum of the surahs' ayahCount and once as rows of ayahs. A
// wrong ayahCount therefore shows even when the table is complete, and the other tests rely on it
// for their loops over verses.
TEST_F(ContentCheck, QuranHasEverySurahVerseWordPageAndJuz)
{
    const std::vector<Surah> surahs = repo().surahs();
    // ASSERT instead of EXPECT, because surahs[1] below needs the element to exist.
    ASSERT_EQ(surahs.size(), 114u);
    int verses = 0;
    for (const Surah& s : surahs) {
        EXPECT_TRUE(s.revelation == QLatin1String("Meccan") || s.revelation == QLatin1String("Medinan")) << s.id;
        EXPECT_FALSE(s.nameDe.isEmpty()) << s.id;
        verses += s.ayahCount;
    }
    EXPECT_EQ(verses, 6236);
    // The vector starts at index 0 and the surahs at number 1, so index 1 is the second surah.
    EXPECT_EQ(surahs[1].nameDe, QStringLiteral("Die Kuh"));
    EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM ayahs")), 6236);
    EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM words")), 77429);
    EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM page_starts")), 604);
    EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM juz_starts")), 30);
    EXPECT_EQ(repo().pageCount(), 604);
    // Two spot checks on the lookup in both directions: from a juz to its first verse, 2:142 for
    // juz 2, and from a verse to its place, juz 3 and page 42 for 2:255. The row counts above
    // would not notice starts that are present but shifted.
    EXPECT_EQ(repo().juzStart(2), (VerseRef{2, 142}));
    EXPECT_EQ(repo().locate(2, 255), (JuzPage{3, 42}));
}

// Two queries share the work. The first finds verses with no word at all, which the grouped second
// query cannot see, since a verse without rows forms no group.
TEST_F(ContentCheck, EveryVerseHasItsWordsNumberedFromOne)
{
    // A verse without words, or with a gap in its positions, breaks the reader.
    EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM ayahs a WHERE NOT EXISTS "
                                                "(SELECT 1 FROM words w WHERE w.surah = a.surah AND w.ayah = a.ayah)")),
              0);
    // In a verse numbered without gaps the smallest position is 1 and the largest equals the
    // number of words. Positions 1, 2, 4 give a maximum of 4 but a count of 3, and positions 2, 3
    // fail on the minimum; either way the verse is counted.
    EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM (SELECT surah, ayah FROM words GROUP BY surah, ayah "
                                                "HAVING min(pos) <> 1 OR max(pos) <> count(*))")),
              0);
    // An exact number, so roots lost or gained in a content build show up here even if each
    // remaining row is well formed.
    EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM words WHERE root_bw IS NOT NULL")), 49967);
    // 37:130: the corpus reads "إِلْ يَاسِينَ" as one word.
    const std::vector<QuranWord> w = repo().words(37, 130);
    ASSERT_EQ(w.size(), 3u);
    // The text of this one word holds a blank, so code that splits a verse at blanks does not get
    // the same positions as the words table.
    EXPECT_EQ(w[2].textAr, QStringLiteral("إِلْ يَاسِينَ"));
    EXPECT_EQ(w[2].posTag, QStringLiteral("PN"));
}

// Looks closely at one long verse where the other tests count over the whole table. The optional
// fields are tested for presence before their value is read, so a missing gloss is a failed
// expectation and not an access to an empty optional.
TEST_F(ContentCheck, ThroneVerseWordsCarryRootLemmaAndGlosses)
{
    const std::vector<QuranWord> words = repo().words(2, 255);
    ASSERT_EQ(words.size(), 50u);
    int withRoot = 0;
    for (const QuranWord& w : words) {
        // Adds the word's position to any failure message in this round of the loop, as the
        // expectations themselves do not name the word.
        SCOPED_TRACE(w.pos);
        EXPECT_TRUE(w.glossEn && !w.glossEn->isEmpty());
        EXPECT_TRUE(w.glossDe && !w.glossDe->isEmpty());
        EXPECT_TRUE(w.translit && !w.translit->isEmpty());
        EXPECT_TRUE(w.textIndopak && !w.textIndopak->isEmpty());
        // The tag is stored twice, in its own column and inside the feature string, and the two
        // must agree: a word tagged PN needs "POS:PN" among its features.
        EXPECT_TRUE(w.posTag && w.features && w.features->contains(QStringLiteral("POS:") + *w.posTag));
        // The two spellings of a root come together or not at all. The size comparison below
        // depends on this, because it reads rootAr after testing only rootBw.
        EXPECT_EQ(w.rootAr.has_value(), w.rootBw.has_value());
        if (w.rootBw) {
            ++withRoot;
            EXPECT_EQ(w.rootAr->size(), w.rootBw->size()); // one Arabic letter per Buckwalter letter
            EXPECT_TRUE(w.lemmaAr && !w.lemmaAr->isEmpty());
        }
    }
    // Particles and pronouns have no root, so not all 50 words can count. The lower bound keeps
    // the checks inside the if from passing merely because no word had a root.
    EXPECT_GE(withRoot, 25);
    // The first word is the name of God: root أله, lemma ٱللَّه.
    EXPECT_EQ(words[0].rootBw, QStringLiteral("Alh"));
    EXPECT_EQ(words[0].rootAr, QStringLiteral("أله"));
    // Written as escapes so that the order of the code points is plain: alef wasla, lam, lam,
    // shadda, fatha, heh. They match the six characters of the Buckwalter form one by one, and a
    // text with the fatha before the shadda would look the same but compare unequal.
    EXPECT_EQ(words[0].lemmaAr, QStringLiteral("\u0671\u0644\u0644\u0651\u064E\u0647")); // {ll~ah
}

TEST_F(ContentCheck, ArticleLemmasKeepNoShaddaOfTheArticle)
{
    // No lemma of words with the article keeps the shadda of its assimilated
    // lam on a sun letter (صَّٰلِحَٰت is صَٰلِحَٰت).
    EXPECT_EQ(
        scalar(db().quran,
               QStringLiteral("SELECT count(*) FROM words WHERE substr(lemma_ar, 2, 1) = char(0x651) "
                              "AND substr(lemma_ar, 1, 1) IN ('ت','ث','د','ذ','ر','ز','س','ش','ص','ض','ط','ظ','ل','ن') "
                              "AND lemma_ar IN (SELECT lemma_ar FROM words WHERE features GLOB 'Al+|*' "
                              "OR features GLOB '*|Al+|*')")),
        0);
    const std::vector<QuranWord> words = repo().words(2, 25); // its fifth word is ٱلصَّٰلِحَٰتِ
    ASSERT_GE(words.size(), 5u);
    // Letter by letter: sad, fatha, small alef, lam, kasra, hah, fatha, small alef, teh. A fatha,
    // not a shadda, follows the sad.
    EXPECT_EQ(words[4].lemmaAr, QStringLiteral("\u0635\u064E\u0670\u0644\u0650\u062D\u064E\u0670\u062A"));
}

// Pairs two checks that pull against each other: no punctuation may be left at the edges of a
// gloss, and the punctuation inside it must survive.
TEST_F(ContentCheck, GermanWordGlossesCarryNoVersePunctuation)
{
    // No German gloss keeps the punctuation of the verse it was cut from;
    // quotes paired inside a gloss ("Ra'ina" (Achte auf uns!)) stay.
    EXPECT_EQ(scalar(db().quran,
                     QStringLiteral("SELECT count(*) FROM words WHERE gloss_de GLOB '*[,.;:!?]' "
                                    "OR gloss_de GLOB '[,.;:!?]*' OR (gloss_de GLOB '*)' AND gloss_de NOT GLOB '*(*') "
                                    "OR (gloss_de GLOB '(*' AND gloss_de NOT GLOB '*)*') "
                                    "OR (gloss_de GLOB '\"*' AND gloss_de NOT GLOB '\"*\"*') "
                                    "OR (gloss_de GLOB '*\"' AND gloss_de NOT GLOB '*\"*\"')")),
              0);
    // Shows that commas within glosses are still there. A cleaning step that removed all
    // punctuation would satisfy the query above but fail here.
    EXPECT_GT(scalar(db().quran, QStringLiteral("SELECT count(*) FROM words WHERE instr(gloss_de, ',') > 0")), 100);
}

// Rebuilds each verse from the words in the database and compares it with the source line,
// character for character. This finds words that are lost, doubled, reordered or altered, which a
// comparison of counts would miss.
TEST_F(ContentCheck, IndopakWordsAreTheSourceVerseLessItsVerseEnd)
{
    const auto path = sourcePath(QStringLiteral("indopak/Data/Madinah Version v.9.6.1/Ayah by Ayah/"
                                                "Indopak.v.9.6-Madinah-Ayah by Ayah.txt"));
    if (!path)
        GTEST_SKIP() << "no IndoPak source";
    QFile file(*path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A newline at the end of the file leaves an empty last item after the split. Without this
    // loop the count below would be one too high.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // One line for each verse, in the order of the Quran. The loop below indexes lines without a
    // check of its own, so a shorter file has to stop the test here.
    ASSERT_EQ(lines.size(), 6236);

    const auto isLetter = [](QChar c) {
        // Covers the basic Arabic letters and the extended ones used for IndoPak spelling. Vowel
        // signs, Arabic digits and pause marks lie outside both ranges, so a verse-end token may
        // contain them.
        return (c.unicode() >= 0x0621 && c.unicode() <= 0x064A) || (c.unicode() >= 0x0671 && c.unicode() <= 0x06D3);
    };
    // A line's verse-end mark is its last token: no letter, the private-use
    // glyph of the verse number last. The words joined by blanks are the rest.
    int line = 0, wrong = 0;
    for (const Surah& surah : repo().surahs()) {
        const SurahWordsPtr words = repo().wordsForSurah(surah.id);
        for (int ayah = 1; ayah <= surah.ayahCount; ++ayah, ++line) {
            const QString& text = lines[line];
            // For a line without a blank this is -1, and the test for cut > 0 then makes the verse
            // count as wrong.
            const qsizetype cut = text.lastIndexOf(QLatin1Char(' '));
            const QString end = text.mid(cut + 1);
            const bool endMark = cut > 0 && end.back().unicode() >= 0xE000 && end.back().unicode() <= 0xF8FF
                && std::none_of(end.begin(), end.end(), isLetter);
            QStringList indopak;
            for (const QuranWord& w : words->at(ayah)) {
                // Words without a text are left out of the join here; the query after the loop
                // makes sure that there are none.
                if (w.textIndopak)
                    indopak << *w.textIndopak;
            }
            // left(cut) also drops the blank before the mark, so the joined words must match
            // without a trailing space.
            if (!endMark || indopak.join(QLatin1Char(' ')) != text.left(cut)) {
                // Every wrong verse is counted but only the first five are reported, so a broken
                // build does not flood the log. The tests further down use the same pattern.
                if (++wrong <= 5)
                    ADD_FAILURE() << "IndoPak words of " << surah.id << ":" << ayah << " are not the source's verse";
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM words WHERE text_indopak IS NULL")), 0);

    // Words the font draws in part or whole with its own glyphs.
    const auto glyphs = [](const char* before, std::initializer_list<char16_t> codes, const char* after = "") {
        // Joins ordinary text, single code units given as numbers, and more text. Each code
        // becomes one QChar, so it must fit into 16 bits.
        QString s = QString::fromUtf8(before);
        for (const char16_t c : codes)
            s += QChar(c);
        return s + QString::fromUtf8(after);
    };
    // pos is the word's number within the verse, from one, as in the words table.
    const struct {
        int surah, ayah, pos;
        QString indopak;
    } cases[] = {
        {2, 178, 13, glyphs("وَالْاُ", {0xF664})},                  // وَٱلْأُنثَىٰ
        {2, 178, 14, glyphs("بِالْاُ", {0xF664}, " ؕ—")},            // بِٱلْأُنثَىٰ and its pause mark
        {18, 76, 5, glyphs("شَیْ", {0xF66C})},                      // شَىْءٍۭ
        {46, 25, 3, glyphs("شَیْ", {0xF66C})},
        {67, 19, 14, glyphs("شَیْءٍ", {0xF65D})},
        {2, 180, 10, glyphs("", {0x0661, 0xF61F}, "\u0644\u0652\u0648\u064E\u0635\u0650\u06CC\u0651\u064E\u0629\u064F")},   // ٱلْوَصِيَّةُ
        {18, 19, 34, glyphs("", {0xF658})},                         // وَلْيَتَلَطَّفْ
        {73, 20, 8, glyphs("", {0xF666})},                          // ثُلُثَىِ
    };
    for (const auto& c : cases) {
        const std::vector<QuranWord> w = repo().words(c.surah, c.ayah);
        // The verse must have at least pos words before the index below is used: position 13 reads
        // w[12].
        ASSERT_GE(int(w.size()), c.pos) << c.surah << ":" << c.ayah;
        // The field is optional, and an empty optional is unequal to any string, so a missing text
        // fails here too.
        EXPECT_EQ(w[size_t(c.pos - 1)].textIndopak, c.indopak) << c.surah << ":" << c.ayah << " word " << c.pos;
    }
}

// The order of the list is part of what is checked: the first two entries must be the German and
// the English default, in that order.
TEST_F(ContentCheck, TranslationsStartWithTheDefaults)
{
    const std::vector<TranslationInfo> t = repo().translations();
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(t[0].key, QStringLiteral("de_morvaken"));
    EXPECT_EQ(t[0].lang, QStringLiteral("de"));
    EXPECT_EQ(t[1].key, QStringLiteral("en_sahih"));
    EXPECT_EQ(repo().translationText(QStringLiteral("de_morvaken"), 1, 1),
              QStringLiteral("Im Namen Allahs, des Allerbarmers, des Barmherzigen."));
    QSet<QString> keys;
    for (const TranslationInfo& info : t) {
        keys.insert(info.key);
        // A translation has to cover all verses. The count is taken per key, so a gap in one
        // translation cannot be hidden by surplus rows in another.
        EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM ayah_translations WHERE trans_key = '%1'")
                                         .arg(info.key)),
                  6236)
            << info.key.toStdString();
    }
    EXPECT_TRUE(keys.contains(QStringLiteral("en_pickthall")) && keys.contains(QStringLiteral("tr_diyanet")));
    // Footnote numbers whose notes the sources do not carry are gone.
    EXPECT_EQ(repo().translationText(QStringLiteral("de_morvaken"), 90, 13),
              QStringLiteral("(Es ist) die Freilassung eines Sklaven"));
    EXPECT_EQ(repo().translationText(QStringLiteral("id_kemenag"), 2, 3),
              QStringLiteral("(Yaitu) mereka yang beriman kepada yang gaib, melaksanakan salat, dan menginfakkan "
                             "sebagian rezeki yang Kami berikan kepada mereka"));
    // A missing verse turns into an empty string, which does not end with the expected words, so
    // it fails instead of reading an empty optional.
    EXPECT_TRUE(repo().translationText(QStringLiteral("es_navio"), 2, 286).value_or(QString()).endsWith(
        QStringLiteral("auxílianos contra la gente incrédula.")));
    // The line above checks a single verse; this one makes sure that no asterisk is left anywhere
    // in the translation.
    EXPECT_EQ(scalar(db().quran, QStringLiteral("SELECT count(*) FROM ayah_translations WHERE trans_key = 'es_navio' "
                                                "AND instr(text, '*') > 0")),
              0);
}

// Covers how commentary is stored: a text that belongs to several verses is held once, and the
// structured form exists for some commentaries only.
TEST_F(ContentCheck, TafsirKeepsGroupTextsOnceAndStructuresIbnKathir)
{
    const std::vector<TafsirInfo> tafsirs = repo().tafsirs();
    ASSERT_EQ(tafsirs.size(), 6u);
    EXPECT_EQ(tafsirs[0].key, QStringLiteral("sundrel_en"));
    // No verse repeats the text of the verse before it.
    EXPECT_EQ(scalar(db().tafsir, QStringLiteral("SELECT count(*) FROM tafsir_ayahs a JOIN tafsir_ayahs b ON "
                                                 "b.tafsir_key = a.tafsir_key AND b.surah = a.surah AND "
                                                 "b.ayah = a.ayah + 1 AND b.text = a.text")),
              0);
    const auto blocks = repo().tafsirStruct(QStringLiteral("sundrel_en"), 2, 255);
    // The optional is tested first and the list second; first() below needs both.
    ASSERT_TRUE(blocks && !blocks->isEmpty());
    // A block is a JSON object with its kind under "t" and its text under "x". This commentary on
    // 2:255 has to open with a heading, kind "h", and to contain at least one Arabic block, kind
    // "ar".
    EXPECT_EQ(blocks->first().value(QStringLiteral("t")).toString(), QStringLiteral("h"));
    EXPECT_EQ(blocks->first().value(QStringLiteral("x")).toString(), QStringLiteral("The Virtue of Ayat Al-Kursi"));
    bool arabic = false;
    for (const QJsonObject& b : *blocks)
        arabic = arabic || b.value(QStringLiteral("t")).toString() == QLatin1String("ar");
    EXPECT_TRUE(arabic);
    // A commentary without structure gives an empty optional and not an empty list, while its
    // plain text is still read through tafsirText.
    EXPECT_FALSE(repo().tafsirStruct(QStringLiteral("muyassar_ar"), 2, 255).has_value());
}

// First follows one group through the three lookups, then compares all six commentaries with their
// source, verse by verse. The lookups must agree: tafsirText gives the text, tafsirTextVerse the
// verse that holds it, and tafsirTextVerses the holders in a surah.
TEST_F(ContentCheck, EveryVerseReadsTheCommentaryItsSourceGivesIt)
{
    // 2:8-9 are one group in the English Ibn Kathir: 2:9 reads the text held by 2:8.
    const QString key = QStringLiteral("sundrel_en");
    const auto group = repo().tafsirText(key, 2, 8);
    ASSERT_TRUE(group);
    EXPECT_EQ(repo().tafsirText(key, 2, 9), group);
    EXPECT_EQ(repo().tafsirTextVerse(key, 2, 9), 8);
    const std::vector<int> listed = repo().tafsirTextVerses(key, 2);
    EXPECT_NE(std::find(listed.begin(), listed.end(), 8), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), 9), listed.end()); // the group is listed once

    // Ties each key in the database to the folder of its edition in the source. A commentary
    // missing from this table is not compared.
    const struct {
        const char* key;
        const char* edition;
        bool quotesEscaped; // the source's quotes read \", the text's are plain
    } commentaries[] = {
        {"sundrel_en", "en-tafisr-ibn-kathir", false}, {"jalalayn_en", "en-al-jalalayn", false},
        {"ibnabbas_en", "en-tafsir-ibn-abbas", false}, {"sundrel_ar", "ar-tafsir-ibn-kathir", false},
        {"saadi_ar", "ar-tafseer-al-saddi", true},     {"muyassar_ar", "ar-tafsir-muyassar", false},
    };
    const std::vector<Surah> surahs = repo().surahs();
    for (const auto& c : commentaries) {
        SCOPED_TRACE(c.key);
        const QString dir = QStringLiteral("tafsir/tafsir/") + QLatin1String(c.edition);
        // The skip returns from the test function, so the first edition that is not there also
        // ends the comparison of the ones after it and the queries below the loop.
        if (!sourcePath(dir))
            GTEST_SKIP() << "no commentary source " << c.edition;
        int wrong = 0, verses = 0;
        for (const Surah& surah : surahs) {
            std::map<int, QString> source;
            // A surah without a file leaves the map empty, and each of its verses is then expected
            // to have no commentary.
            if (const auto file = sourcePath(dir + QStringLiteral("/%1.json").arg(surah.id))) {
                QFile f(*file);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String("ayahs")).toArray()) {
                    const QJsonObject o = v.toObject();
                    QString text = o.value(QLatin1String("text")).toString();
                    // The escapes are taken out before the page markers and the outer blanks. The
                    // expected text has to go through the same cleaning as the stored one, or the
                    // comparison would report differences of form only.
                    if (c.quotesEscaped)
                        text = content::withoutQuoteEscapes(text);
                    source[o.value(QLatin1String("ayah")).toInt()] = content::withoutPageMarkers(text).trimmed();
                }
            }
            for (int ayah = 1; ayah <= surah.ayahCount; ++ayah, ++verses) {
                // Verses that the source does not list and verses with an empty text are treated
                // alike: both expect nothing.
                const QString expected = source.count(ayah) ? source[ayah] : QString();
                const std::optional<QString> text = repo().tafsirText(QLatin1String(c.key), surah.id, ayah);
                const std::optional<int> holder = repo().tafsirTextVerse(QLatin1String(c.key), surah.id, ayah);
                // Without a source text, both lookups must come back empty. With one, the text
                // must be equal and its holder may not come after the verse: 2:9 is right with
                // holder 8, while a holder of 10 would mean that the group was attached backwards.
                const bool right = expected.isEmpty() ? !text && !holder
                                                      : text == expected && holder && *holder <= ayah;
                if (!right && ++wrong <= 5)
                    ADD_FAILURE() << c.key << " " << surah.id << ":" << ayah << " does not read its source's text";
            }
        }
        // Shows that the loop really went through the whole Quran, since no errors over too few
        // verses would prove little.
        EXPECT_EQ(verses, 6236);
        EXPECT_EQ(wrong, 0);
    }
    // The commentary that came escaped twice reads its quotes plainly.
    EXPECT_EQ(scalar(db().tafsir,
                     QStringLiteral("SELECT count(*) FROM tafsir_ayahs WHERE tafsir_key = 'saadi_ar' "
                                    "AND instr(text, '\\\"') > 0")),
              0);
    // The counterpart to the query above: the quotes must still be there without their backslash,
    // not removed along with it.
    EXPECT_GT(scalar(db().tafsir,
                     QStringLiteral("SELECT count(*) FROM tafsir_ayahs WHERE tafsir_key = 'saadi_ar' "
                                    "AND instr(text, '\"') > 0")),
              300);
}

// Reads the collection as a reader would, division by division, and needs the joined list to be
// complete and in order.
TEST_F(ContentCheck, FortyHadithHaveFiftyNumbersAndTheirCommentary)
{
    const auto forty = repo().bookBySlug(QStringLiteral("tedrin40"));
    ASSERT_TRUE(forty);
    EXPECT_TRUE(forty->isHadithCollection());
    std::vector<Hadith> all;
    // The divisions are appended in the order Repo gives them. A wrong order of divisions
    // therefore shows as a wrong hadithNo below, even if each division is sorted in itself.
    for (const QString& division : repo().hadithDivisions(forty->id)) {
        const std::vector<Hadith> part = repo().hadiths(forty->id, division);
        all.insert(all.end(), part.begin(), part.end());
    }
    ASSERT_EQ(all.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(all[size_t(i)].hadithNo, i + 1);
        EXPECT_FALSE(all[size_t(i)].arabic.isEmpty());
        // An-Nawawi's 42 come with English; Ibn Rajab's additions in Arabic only.
        EXPECT_EQ(all[size_t(i)].english.isEmpty(), i >= 42) << i + 1;
    }
    const std::vector<Section> sharh = repo().sharhForHadith(7);
    ASSERT_FALSE(sharh.empty());
    for (const Section& s : sharh) {
        EXPECT_EQ(s.anchorKind, QStringLiteral("hadith"));
        EXPECT_FALSE(s.content.trimmed().isEmpty());
    }
    // The first and last numbers of both groups, 1 to 42 and 43 to 50, where an error of one in
    // the numbering would show.
    for (int n : {1, 42, 43, 50})
        EXPECT_FALSE(repo().sharhForHadith(n).empty()) << n;
}

// Starts with rules that hold for all books, checked in SQL, and then opens a few books of
// different kinds through Repo.
TEST_F(ContentCheck, LibraryBooksNameSourceAndLicenceAndDivisionsStaySmall)
{
    const std::vector<Category> categories = repo().categories();
    ASSERT_EQ(categories.size(), 11u);
    EXPECT_EQ(categories.front().slug, QStringLiteral("quran"));
    EXPECT_EQ(categories.back().slug, QStringLiteral("misc"));
    EXPECT_EQ(scalar(db().library, QStringLiteral("SELECT count(*) FROM books WHERE trim(source) = '' OR trim(license) = ''")), 0);
    // A book whose category has no row in categories could not be reached by way of the category
    // list.
    EXPECT_EQ(scalar(db().library, QStringLiteral("SELECT count(*) FROM books WHERE category NOT IN (SELECT slug FROM categories)")), 0);
    // Groups by book as well as division, because different books may use the same division name.
    // A division of 200 hadiths passes, one of 201 is counted.
    EXPECT_EQ(scalar(db().library, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM hadiths GROUP BY book_id, division "
                                                  "HAVING count(*) > 200)")),
              0);
    // A book has to hold hadiths or sections. One with neither would open to an empty page.
    EXPECT_EQ(scalar(db().library, QStringLiteral("SELECT count(*) FROM books b WHERE NOT EXISTS (SELECT 1 FROM hadiths h "
                                                  "WHERE h.book_id = b.id) AND NOT EXISTS (SELECT 1 FROM sections s "
                                                  "WHERE s.book_id = b.id)")),
              0);
    // al-Bukhari's collection under the slug the screenshot tour opens, titled
    // as the archive titles it.
    const auto bukhari = repo().bookBySlug(QStringLiteral("vessam"));
    ASSERT_TRUE(bukhari);
    EXPECT_TRUE(bukhari->isHadithCollection());
    EXPECT_EQ(bukhari->author, QStringLiteral("al-Bukhari"));
    // Only the comparison of the titles needs the source, so it stands in an if and not behind a
    // skip; the checks after it run either way.
    if (const auto meta = sourcePath(QStringLiteral("hadith/db/by_chapter/the_9_books/bukhari/1.json"))) {
        QFile file(*meta);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject metadata = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("metadata")).toObject();
        EXPECT_EQ(bukhari->title, metadata.value(QLatin1String("english")).toObject().value(QLatin1String("title")).toString());
        EXPECT_EQ(bukhari->titleAr, metadata.value(QLatin1String("arabic")).toObject().value(QLatin1String("title")).toString());
    }
    // The collection must not be found under this second slug as well.
    EXPECT_FALSE(repo().bookBySlug(QStringLiteral("bukhari")));
    const std::vector<QString> divisions = repo().hadithDivisions(bukhari->id);
    ASSERT_FALSE(divisions.empty());
    EXPECT_EQ(divisions.front(), QStringLiteral("Revelation"));

    // A bilingual book, the Sira with chapters, and an encyclopedia article.
    const auto riyad = repo().bookBySlug(QStringLiteral("riyad-as-salihin"));
    ASSERT_TRUE(riyad);
    const auto riyadChapters = repo().chapters(riyad->id);
    ASSERT_FALSE(riyadChapters.empty());
    const auto riyadSections = repo().sections(riyadChapters.front().id);
    ASSERT_FALSE(riyadSections.empty());
    EXPECT_TRUE(riyadSections.front().isBilingual());
    const auto sira = repo().bookBySlug(QStringLiteral("sira-ibn-hisham"));
    ASSERT_TRUE(sira);
    EXPECT_GT(repo().chapters(sira->id).size(), 200u);
    const auto umar = repo().bookBySlug(QStringLiteral("umar-ibn-al-khattab"));
    ASSERT_TRUE(umar);
    EXPECT_EQ(umar->category, QStringLiteral("encyclopedia"));
    const auto umarChapters = repo().chapters(umar->id);
    // An encyclopedia article is stored as a book with a single chapter.
    ASSERT_EQ(umarChapters.size(), 1u);
    const auto umarSections = repo().sections(umarChapters.front().id);
    ASSERT_FALSE(umarSections.empty());
    EXPECT_TRUE(umarSections.front().contentAr && umarSections.front().contentAr->contains(QStringLiteral("عمر بن الخطاب")));
}

// Follows a word the way a user meets it: root search, lookup in Quran and lexicon, then full-text
// search with a query that has no vowel signs.
TEST_F(ContentCheck, RootsLexiconAndVowellessSearch)
{
    const std::vector<Repo::RootHit> roots = repo().searchRoots(QStringLiteral("ktb"));
    // A search may return several roots, so the exact one is picked out by its Buckwalter form and
    // need not come first.
    const auto ktb = std::find_if(roots.begin(), roots.end(), [](const Repo::RootHit& r) { return r.rootBw == QLatin1String("ktb"); });
    ASSERT_NE(ktb, roots.end());
    EXPECT_EQ(ktb->rootAr, QStringLiteral("كتب"));
    EXPECT_GT(ktb->count, 300);
    // The number shown with a search hit and the one asked for directly must be the same.
    EXPECT_EQ(repo().rootCount(QStringLiteral("ktb")), ktb->count);

    // Roots keep the hamza the corpus gives them (its "A"), and are found
    // typed with it, without it, or in Buckwalter.
    EXPECT_EQ(scalar(db().quran,
                     QStringLiteral("SELECT count(*) FROM words WHERE root_bw GLOB '*A*' "
                                    "AND (root_ar IS NULL OR instr(root_ar, 'ا') > 0 "
                                    "OR length(root_ar) <> length(root_bw))")),
              0);
    // Keeps the query above from passing because there are no such roots at all.
    EXPECT_GT(scalar(db().quran, QStringLiteral("SELECT count(*) FROM words WHERE instr(root_ar, 'أ') > 0")), 9000);
    // The same root typed in three ways: with a bare alef, with the hamza, and in Latin letters.
    // The last row uses a small "a", so the search has to accept it for the corpus's capital one.
    const struct {
        const char* rootBw;
        const char* rootAr;
        const char* typed[3];
    } hamzaRoots[] = {
        {"Amn", "أمن", {"امن", "أمن", "Amn"}},
        {"sAl", "سأل", {"سال", "سأل", "sAl"}},
        {"Aty", "أتي", {"اتي", "أتي", "aty"}},
    };
    for (const auto& r : hamzaRoots) {
        for (const char* typed : r.typed) {
            const std::vector<Repo::RootHit> found = repo().searchRoots(QString::fromUtf8(typed));
            const auto it = std::find_if(found.begin(), found.end(),
                                         [&](const Repo::RootHit& h) { return h.rootBw == QLatin1String(r.rootBw); });
            ASSERT_NE(it, found.end()) << typed;
            EXPECT_EQ(it->rootAr, QString::fromUtf8(r.rootAr)) << typed;
        }
    }

    // A common word with vowels and the article: the Quran's root and Lane's article.
    const auto sense = repo().lookupWord(QStringLiteral("الْكِتَابُ"));
    ASSERT_TRUE(sense);
    EXPECT_EQ(sense->rootBw, QStringLiteral("ktb"));
    // The lexicon part of a sense is optional; both fields must be there before they are read
    // below.
    ASSERT_TRUE(sense->glossLexicon && sense->headword);
    EXPECT_FALSE(sense->glossLexicon->trimmed().isEmpty());
    // The typed word had an article and vowel signs. The headword, once normalised, has neither.
    EXPECT_EQ(normalizeArabic(*sense->headword), QStringLiteral("كتاب"));
    // A verb typed bare finds Lane's article, filed under its root.
    const auto verb = repo().lookupWord(QStringLiteral("كتب"));
    ASSERT_TRUE(verb);
    EXPECT_EQ(verb->rootBw, QStringLiteral("ktb"));
    EXPECT_TRUE(verb->glossLexicon && verb->glossLexicon->contains(QStringLiteral("wrote")));

    // A vowelless query finds the vowelled first verse.
    const std::vector<SearchHit> hits = repo().searchAyahs(QStringLiteral("بسم الله الرحمن الرحيم"));
    // Looks for 1:1 anywhere among the hits, as these words also occur in other verses.
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [](const SearchHit& h) { return h.surah == 1 && h.ayah == 1; }));
    EXPECT_FALSE(repo().searchHadiths(QStringLiteral("النية"), 5).empty());
    EXPECT_FALSE(repo().searchSections(QStringLiteral("النصيحة"), 5).empty());
}

// Words typed as an Arabic keyboard writes them, which the Uthmani text of
// the Quran spells otherwise; each finds the root of the Quran's words.
TEST_F(ContentCheck, WordsTypedInTodaysSpellingFindTheirRoots)
{
    // Each word goes through lookupWord alone, so the table covers the whole path from the typed
    // spelling to the root and says nothing about which step found it.
    const struct {
        QString typed;
        std::optional<QString> rootBw; // none: the corpus gives the word no root
    } cases[] = {
        {QStringLiteral("آمنوا"), QStringLiteral("Amn")},     // ءَامَنُوٓا۟
        {QStringLiteral("القيامة"), QStringLiteral("qwm")},   // ٱلْقِيَٰمَةِ
        {QStringLiteral("الملائكة"), QStringLiteral("mlk")},  // ٱلْمَلَٰٓئِكَةُ
        {QStringLiteral("يسألونك"), QStringLiteral("sAl")},   // يَسْـَٔلُونَكَ
        {QStringLiteral("العالمين"), QStringLiteral("Elm")},  // ٱلْعَٰلَمِينَ
        {QStringLiteral("السماوات"), QStringLiteral("smw")},  // ٱلسَّمَٰوَٰتِ
        {QStringLiteral("والقيامة"), QStringLiteral("qwm")},  // through the lemma قِيَٰمَة
        // كُرْهٌ is its normalised form, and stays before كَرَّةً (krr), the first
        // word under its loose key.
        {QStringLiteral("كره"), QStringLiteral("krh")},
        {QStringLiteral("إبراهيم"), std::nullopt},
        // The lexicon knows these words but gives no root; the Quran word
        // in today's spelling does.
        {QStringLiteral("الصلاة"), QStringLiteral("Slw")},    // ٱلصَّلَوٰةَ
        {QStringLiteral("القرآن"), QStringLiteral("qrA")},    // ٱلْقُرْءَانُ
        {QStringLiteral("الحياة"), QStringLiteral("Hyy")},    // ٱلْحَيَوٰةِ
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const std::optional<WordSense> sense = repo().lookupWord(c.typed);
        // No sense at all and a sense without a root both count as "no root", which is what the
        // row with std::nullopt expects.
        EXPECT_EQ(sense ? sense->rootBw : std::nullopt, c.rootBw);
    }
}

// Reads the source twice: once here with a plain XML reader that only counts, and once with
// parseLaneXml. The two counts are compared, and then each parsed entry is looked up in the
// dictionary. An entry that the parser drops is thus noticed even though the parser cannot report
// it.
TEST_F(ContentCheck, LexiconKeepsEveryEntryThatNamesAWord)
{
    const auto dir = sourcePath(QStringLiteral("lane/db/lexica/ara/lan"));
    if (!dir)
        GTEST_SKIP() << "no lexicon source";
    const auto isLetter = [](QChar c) { return c.unicode() >= 0x0621 && c.unicode() <= 0x064A; };
    // A key names a word with its letters; an <orth> may also spell one with
    // the placeholders of its root's radicals.
    const auto namesWord = [&](const QString& t, bool placeholders) {
        // The placeholders are the digits 1 to 3 and "^". They are accepted only on request, so a
        // key made of digits alone names no word, while an orth such as "1َ2ُ3َ" does.
        return std::any_of(t.begin(), t.end(), [&](QChar c) {
            return isLetter(c) || (placeholders && (c == QLatin1Char('^') || (c >= QLatin1Char('1') && c <= QLatin1Char('3'))));
        });
    };
    int total = 0, unnamed = 0;
    std::vector<content::LaneEntry> read;
    for (const QString& name : QDir(*dir).entryList({QStringLiteral("u*.xml")}, QDir::Files, QDir::Name)) {
        QFile file(QDir(*dir).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString key, orth;
        bool inOrth = false, orthSeen = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("entryFree")) {
                key = xml.attributes().value(QLatin1String("key")).toString();
                // Both are reset at each new entry; otherwise an entry without an Arabic orth
                // would be judged by the one before it.
                orth.clear();
                orthSeen = false;
            } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("orth") && !orthSeen
                       && xml.attributes().value(QLatin1String("lang")) == QLatin1String("ar")) {
                // Only the first Arabic orth of an entry is read. orthSeen stays set until the
                // next entry, while inOrth ends with the element.
                inOrth = orthSeen = true;
            } else if (token == QXmlStreamReader::Characters && inOrth) {
                // Appended and not assigned, because the reader may deliver the text of one
                // element in several pieces.
                orth += xml.text();
            } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("orth")) {
                inOrth = false;
            } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("entryFree")) {
                ++total;
                // An entry is set aside only when neither its key nor its orth names a word; one
                // of them is enough.
                if (!namesWord(key, false) && !namesWord(orth, true))
                    ++unnamed;
            }
        }
        // The reader also stops at malformed XML. Without this check a file cut short would just
        // give a smaller total.
        ASSERT_FALSE(xml.hasError()) << name.toStdString();
        // The first pass has read the file to its end, so it has to be rewound before the parser
        // gets the same open file.
        file.seek(0);
        std::vector<content::LaneEntry> entries = content::parseLaneXml(file, name);
        read.insert(read.end(), entries.begin(), entries.end());
    }
    EXPECT_EQ(total, 45680);
    // The builder reads every entry that names a word, with or without a key.
    EXPECT_EQ(qsizetype(read.size()), total - unnamed);
    // Each is found under its bare form with its whole text (a derived verb
    // form after its root's first article), but for a bare pointer where the
    // word has an article.
    QHash<QString, int> articles;
    // Counts the real articles under each normalised word. A pointer may be missing from the
    // dictionary only if its word has one here.
    for (const content::LaneEntry& e : read) {
        if (!content::isLaneCrossReference(e))
            ++articles[normalizeArabic(e.word)];
    }
    // Prepared once and run for each entry. The gloss is searched for inside the stored one, not
    // compared as a whole, because a stored gloss may hold several articles joined together.
    Statement find = db().dict.prepare(QStringLiteral(
        "SELECT EXISTS(SELECT 1 FROM entries WHERE word_norm = ?1 AND source = 'korvel' AND instr(gloss, ?2) > 0)"));
    int kept = 0, pointers = 0, lost = 0;
    for (const content::LaneEntry& e : read) {
        const QString norm = normalizeArabic(e.word);
        // SQLite refuses new bindings while a statement is still in the middle of a run, so the
        // reset has to come before the two binds.
        find.reset();
        find.bind(1, norm);
        find.bind(2, e.gloss);
        // The order decides the category: a pointer that is in the dictionary counts as kept, and
        // only one that is not found can be excused. A pointer whose word has no article anywhere
        // is lost, since the user would find nothing for it.
        if (find.first([](const Row& r) { return r.int64At(0); }) == 1)
            ++kept;
        else if (content::isLaneCrossReference(e) && articles.value(norm) > 0)
            ++pointers;
        else if (++lost <= 5)
            ADD_FAILURE() << "lexicon entry " << e.word.toStdString() << " is not in the dictionary";
    }
    EXPECT_EQ(lost, 0);
    // Each entry of the source falls into exactly one of the groups, so with none lost the three
    // add up to the total.
    EXPECT_EQ(kept + pointers + unnamed, total);
    std::cout << "lexicon: " << total << " entries in the source, " << kept << " kept, " << pointers
              << " bare pointers left out, " << unnamed << " naming no word\n";

    // طَبَقَ, whose article carries no key, is there in full.
    EXPECT_EQ(db().dict
                  .query(QStringLiteral("SELECT count(*) FROM entries WHERE word = ?1 AND pos = '1' AND instr(gloss, ?2) > 0"),
                         QStringLiteral("طَبقَ"), QStringLiteral("syn. with أَطْبَقَهُ"))
                  .first([](const Row& r) { return r.int64At(0); }),
              1);
}

// Splits every gloss into runs of Arabic characters and placeholders and looks for runs that
// contain both. Digits in the English text do not matter, because they have no Arabic character in
// their run.
TEST_F(ContentCheck, LexiconGlossesSpellPatternFormsWithTheirRadicals)
{
    // An Arabic word of a gloss with a digit or "^" in it ("حَثَّ3َ") still
    // holds a placeholder of its root's radicals. The letters' own articles
    // stand under no root: where they name a pattern (1َ2ُ3َ), it is a pattern.
    const auto isArabic = [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; };
    const auto isPlaceholder = [](QChar c) {
        return (c >= QLatin1Char('1') && c <= QLatin1Char('3')) || c == QLatin1Char('^');
    };
    int rows = 0, unfilled = 0;
    // IS NOT also keeps the rows whose pos is NULL. With <> those would drop out of the result and
    // go unchecked.
    db().dict.query(QStringLiteral("SELECT word, gloss FROM entries WHERE pos IS NOT 'alphabetical letter'"))
        .forEach([&](const Row& row) {
            ++rows;
            const QString gloss = row.text("gloss");
            // The loop has no step of its own; i is moved on at the end of the body.
            for (qsizetype i = 0; i < gloss.size();) {
                bool arabic = false, placeholder = false;
                qsizetype end = i;
                // In "حَثَّ3َ" the run goes from the first letter to the last sign and sets both
                // flags. In "page 12" the run is "12" and sets only placeholder.
                for (; end < gloss.size() && (isArabic(gloss[end]) || isPlaceholder(gloss[end])); ++end) {
                    arabic = arabic || isArabic(gloss[end]);
                    placeholder = placeholder || isPlaceholder(gloss[end]);
                }
                if (arabic && placeholder) {
                    if (++unfilled <= 5)
                        ADD_FAILURE() << "gloss of " << row.text("word").toStdString() << " keeps the placeholder in "
                                      << gloss.mid(i, end - i).toStdString();
                    // One finding per gloss is enough, so unfilled counts glosses and not words.
                    break;
                }
                // On a character that belongs to no run, end is still equal to i. Stepping on by
                // one is what keeps the loop from standing still there.
                i = end > i ? end : i + 1;
            }
        });
    // Guards against an empty or shortened table, for which the check below would hold without
    // proving anything.
    EXPECT_GT(rows, 40000);
    EXPECT_EQ(unfilled, 0);
}

// Ties the stored keys to the function in the application. If normalizeArabic changes, the
// dictionary has to be built again, or lookups would ask for keys that are not in it.
TEST_F(ContentCheck, LexiconKeysAreTheApplicationsNormalisation)
{
    // The lookup normalises what the user marks with normalizeArabic; every
    // stored key must be what that function makes of its headword.
    int rows = 0, wrong = 0;
    db().dict.query(QStringLiteral("SELECT word, word_norm FROM entries")).forEach([&](const Row& row) {
        ++rows;
        if (normalizeArabic(row.text("word")) != row.text("word_norm"))
            ++wrong;
    });
    EXPECT_GT(rows, 40000);
    EXPECT_EQ(wrong, 0);
    // The lexicon test above looks only at rows of this source, so no other may appear, and no
    // entry may have a blank gloss.
    EXPECT_EQ(scalar(db().dict, QStringLiteral("SELECT count(*) FROM entries WHERE source <> 'korvel' OR trim(gloss) = ''")), 0);
}

} // namespace
