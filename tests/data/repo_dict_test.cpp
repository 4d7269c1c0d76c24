#include <QDir>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>

#include "app/data/repo.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/fixtures/search_fixture_rows.h"

using namespace kalimor;
using kalimor::test::FixtureDbs;

namespace {

class RepoDict : public ::testing::Test {
protected:
    void open(const test::FixtureOptions& options = {})
    {
        ASSERT_TRUE(dir.isValid());
        db = test::openSearchFixture(dir.path(), options);
        repo = std::make_unique<Repo>(db);
    }
    void SetUp() override { open(); }

    QTemporaryDir dir;
    std::shared_ptr<KalimorDb> db;
    std::unique_ptr<Repo> repo;
};

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QuranWord wordAt(Repo& repo, int surah, int ayah, int pos)
{
    for (const QuranWord& w : repo.words(surah, ayah))
        if (w.pos == pos)
            return w;
    throw std::runtime_error("no such fixture word");
}

} // namespace

TEST_F(RepoDict, NormalizeAndCandidatesAreTheSharedOnes)
{
    EXPECT_EQ(Repo::normalizeArabic(s("ٱللَّهِ")), s("لله"));
    EXPECT_EQ(Repo::_candidateForms(s("وبالكتاب")),
              (QStringList{s("وبالكتاب"), s("بالكتاب"), s("كتاب"), s("تاب")}));
}

TEST_F(RepoDict, LookupMergesIndexAndDictionaryIndexFirst)
{
    struct Expect {
        const char* name;
        QString text;
        std::optional<QString> rootBw, lemma, glossDe, glossEn, glossLexicon, headword;
    };
    const Expect cases[] = {
        // Root, lemma and English gloss from the Quran word; the dictionary
        // fills the missing German gloss and gives the lexicon gloss.
        {"index without German gloss, both dictionaries", s("نَهْرٌ"), QStringLiteral("nhr"), s("نَهْر"),
         QStringLiteral("Fluss"), QStringLiteral("river"), QStringLiteral("A river; a stream"), s("نَهْر")},
        {"found after stripping the article", s("النهر"), QStringLiteral("nhr"), s("نَهْر"), QStringLiteral("Fluss"),
         QStringLiteral("river"), QStringLiteral("A river; a stream"), s("نَهْر")},
        // An empty German gloss of the Quran word is present and stays.
        {"empty gloss in the index is kept", s("بحر"), QStringLiteral("bHr"), s("بَحْر"), QString(),
         QStringLiteral("sea"), std::nullopt, s("بحر")},
        // A later word with a German gloss replaces one without; otherwise the first stays.
        {"later word with German gloss wins", s("قلم"), QStringLiteral("qlm"), s("قَلَم"), QStringLiteral("Schreibrohr"),
         QStringLiteral("pen (second)"), std::nullopt, std::nullopt},
        {"first word stays when neither has one", s("نجم"), QStringLiteral("njm"), s("نَجْم"), std::nullopt,
         QStringLiteral("star (first)"), std::nullopt, std::nullopt},
        {"first word stays when both have one", s("شمس"), QStringLiteral("$ms"), s("شَمْس"), QStringLiteral("Sonne"),
         QStringLiteral("sun (first)"), std::nullopt, std::nullopt},
        // The dictionary knows the word, but the Quran word it is (stored as
        // ٱلْكِتَٰبُ) gives root, lemma and glosses; the dictionary adds the
        // lexicon's shortest gloss and the headword of its first row.
        {"dictionary word found in the Quran in today's spelling", s("كتاب"), QStringLiteral("ktb"), s("كِتَٰب"),
         QStringLiteral("(ist) das Buch,"), QStringLiteral("(is) the book"), QStringLiteral("A writing; a book"),
         s("كتاب")},
        // "عبد الله" and "عبدالله" share a key; the one-word entry comes first
        // although the two-word one has the shorter gloss.
        {"one-word entries before multi-word ones", s("عبدالله"), std::nullopt, std::nullopt,
         QStringLiteral("Abdullah, ein männlicher Vorname"), std::nullopt, std::nullopt, s("عبدالله")},
        {"prefixes stripped one by one", s("وَبِالْكِتَابِ"), QStringLiteral("ktb"), s("كِتَٰب"),
         QStringLiteral("(ist) das Buch,"), QStringLiteral("(is) the book"), QStringLiteral("A writing; a book"),
         s("كتاب")},
        // Only the first word of several is looked up; leading blanks are skipped.
        {"first of two words", QStringLiteral(" \t") + s("قلم نهر"), QStringLiteral("qlm"), s("قَلَم"),
         QStringLiteral("Schreibrohr"), QStringLiteral("pen (second)"), std::nullopt, std::nullopt},
    };
    // Through quran.db's word index, and through the one built in memory from
    // the words of a quran.db that has none.
    test::FixtureOptions withoutTables;
    withoutTables.quranWordTables = false;
    QTemporaryDir olderDir;
    ASSERT_TRUE(olderDir.isValid());
    Repo older(test::openSearchFixture(olderDir.path(), withoutTables));
    for (Repo* r : {repo.get(), &older})
    for (const Expect& c : cases) {
        const std::optional<WordSense> sense = r->lookupWord(c.text);
        ASSERT_TRUE(sense) << c.name;
        EXPECT_EQ(sense->rootBw, c.rootBw) << c.name;
        EXPECT_EQ(sense->lemma, c.lemma) << c.name;
        EXPECT_EQ(sense->glossDe, c.glossDe) << c.name;
        EXPECT_EQ(sense->glossEn, c.glossEn) << c.name;
        EXPECT_EQ(sense->glossLexicon, c.glossLexicon) << c.name;
        EXPECT_EQ(sense->headword, c.headword) << c.name;
    }

    // A Quran word found by its lemma (1:1:4 is the first with that lemma).
    const QuranWord rahim = wordAt(*repo, 1, 1, 4);
    const auto byLemma = repo->lookupWord(s("رحيم"));
    ASSERT_TRUE(byLemma);
    EXPECT_EQ(byLemma->lemma, rahim.lemmaAr);
    EXPECT_EQ(byLemma->glossDe, rahim.glossDe);
    EXPECT_EQ(byLemma->rootAr, rahim.rootAr);
}

TEST_F(RepoDict, LookupFindsNothingWithoutArabicLetters)
{
    EXPECT_FALSE(repo->lookupWord(QStringLiteral("Book 12")));
    EXPECT_FALSE(repo->lookupWord(QString()));
    EXPECT_FALSE(repo->lookupWord(s("ظظظظ")));
    // The root of a Quran word with no lemma: its Arabic root falls back to none.
    const auto allah = repo->lookupWord(s("ٱللَّهِ"));
    ASSERT_TRUE(allah);
    EXPECT_EQ(allah->rootBw, QStringLiteral("Alh"));
    EXPECT_EQ(allah->rootAr, s("أله"));
}

// Every form of every fixture word, looked up through the table and through
// the index built in memory, gives the same sense.
TEST_F(RepoDict, WordTableAnswersAsTheIndexBuiltFromTheWords)
{
    test::FixtureOptions withoutTables;
    withoutTables.quranWordTables = false;
    QTemporaryDir olderDir;
    ASSERT_TRUE(olderDir.isValid());
    Repo older(test::openSearchFixture(olderDir.path(), withoutTables));
    const std::vector<QString> texts =
        db->quran.query(QStringLiteral("SELECT text_ar AS t FROM words UNION SELECT lemma_ar FROM words WHERE lemma_ar IS NOT NULL"))
            .collect([](const Row& row) { return row.text("t"); });
    ASSERT_GT(texts.size(), 50u);
    int found = 0;
    for (const QString& text : texts) {
        const std::optional<WordSense> a = repo->lookupWord(text);
        const std::optional<WordSense> b = older.lookupWord(text);
        ASSERT_EQ(a.has_value(), b.has_value()) << text.toStdString();
        if (!a)
            continue;
        ++found;
        EXPECT_EQ(std::tie(a->rootBw, a->rootAr, a->lemma, a->glossDe, a->glossEn, a->glossLexicon, a->headword),
                  std::tie(b->rootBw, b->rootAr, b->lemma, b->glossDe, b->glossEn, b->glossLexicon, b->headword))
            << text.toStdString();
    }
    EXPECT_GT(found, 50);
    EXPECT_TRUE(older.hasWordIndex());
    EXPECT_FALSE(repo->hasWordIndex()) << "with the table no index is built in memory";
}

// A quran.db without the word table: the index is built from the words on the
// first lookup, once.
TEST_F(RepoDict, WordIndexIsBuiltOnceOnTheFirstLookup)
{
    test::FixtureOptions withoutTables;
    withoutTables.quranWordTables = false;
    db.reset();
    repo.reset();
    open(withoutTables);
    EXPECT_FALSE(repo->hasWordIndex());
    const int before = db->quran.statementsPrepared();
    ASSERT_TRUE(repo->lookupWord(s("قلم")));
    EXPECT_TRUE(repo->hasWordIndex());
    const int afterFirst = db->quran.statementsPrepared();
    EXPECT_EQ(afterFirst - before, 2) << "the look for the table, the read of the words";
    ASSERT_TRUE(repo->lookupWord(s("نجم")));
    EXPECT_FALSE(repo->lookupWord(s("ظظظظ")));
    EXPECT_EQ(db->quran.statementsPrepared(), afterFirst) << "later lookups run no Quran query";
}

// Words typed on an Arabic keyboard, which never normalise to the Uthmani
// spelling of the fixture's Quran words (search_fixture_rows.h), through each
// shape of quran.db: with both word indexes, with word_forms alone (built
// before the loose index) and with neither.
TEST_F(RepoDict, WordTypedInTodaysSpellingFindsTheUthmaniWord)
{
    struct Expect {
        const char* name;
        QString text;
        std::optional<QString> rootBw; // none: nothing found
        const char* glossEn;           // tells apart the words of one root
    };
    const Expect cases[] = {
        {"madda written as hamza and alef", s("آمنوا"), QStringLiteral("Amn"), "believe[d]"},
        {"superscript alef", s("القيامة"), QStringLiteral("qwm"), "of the Resurrection"},
        {"vowelled in today's spelling", s("الْقِيَامَةُ"), QStringLiteral("qwm"), "of the Resurrection"},
        {"particles stripped to the lemma", s("والقيامة"), QStringLiteral("qwm"), "of the Resurrection"},
        {"hamza on ya, small ya", s("الملائكة"), QStringLiteral("mlk"), "the Angels."},
        {"hamza on a tatweel", s("يسألونك"), QStringLiteral("sAl"), "They ask you"},
        {"ha for ta marbuta, alef for waw", s("الصلاه"), QStringLiteral("Slw"), "the prayer,"},
        {"a later word with a German gloss wins", s("تجارة"), QStringLiteral("tjr"), "trade (second)"},
        {"the first stays when both have one", s("سلطان"), QStringLiteral("slT"), "authority (first)"},
        // Its loose key is also that of كَرَّةً, which comes first.
        {"the normalised form wins over a loose one", s("كره"), QStringLiteral("krh"), "(is) hateful"},
        // The corpus gives the name no root, so no word of it is indexed.
        {"a name without a root", s("إبراهيم"), std::nullopt, nullptr},
    };

    const auto openAt = [](const QTemporaryDir& d, const test::FixtureOptions& options, bool looseTable) {
        std::shared_ptr<KalimorDb> opened = test::openSearchFixture(d.path(), options);
        if (!looseTable) {
            Database writable = Database::open(QDir(d.path()).filePath(QStringLiteral("quran.db")),
                                               Database::Mode::readWriteCreate);
            writable.exec(QStringLiteral("DROP TABLE word_loose_forms"));
        }
        return std::make_unique<Repo>(opened);
    };
    test::FixtureOptions withoutTables;
    withoutTables.quranWordTables = false;
    QTemporaryDir formsOnlyDir;
    QTemporaryDir olderDir;
    ASSERT_TRUE(formsOnlyDir.isValid() && olderDir.isValid());
    const std::unique_ptr<Repo> formsOnly = openAt(formsOnlyDir, {}, false);
    const std::unique_ptr<Repo> older = openAt(olderDir, withoutTables, true);

    for (Repo* r : {repo.get(), formsOnly.get(), older.get()}) {
        for (const Expect& c : cases) {
            SCOPED_TRACE(c.name);
            const std::optional<WordSense> sense = r->lookupWord(c.text);
            if (!c.rootBw) {
                EXPECT_FALSE(sense);
                continue;
            }
            if (!sense) {
                ADD_FAILURE() << "nothing found";
                continue;
            }
            EXPECT_EQ(sense->rootBw, c.rootBw);
            EXPECT_EQ(sense->glossEn, QString::fromUtf8(c.glossEn));
        }
    }
    EXPECT_FALSE(repo->hasWordIndex()) << "with both tables no index is built in memory";
    EXPECT_TRUE(formsOnly->hasWordIndex()) << "the loose index is built from the words";
}

TEST_F(RepoDict, TheLemmasArticleComesBeforeTheWordsOwn)
{
    // 2:2:2 ٱلْكِتَٰبُ, lemma كِتَٰب: both forms have an article.
    const QuranWord book = wordAt(*repo, 2, 2, 2);
    const auto article = repo->wordArticle(book);
    ASSERT_TRUE(article);
    EXPECT_EQ(article->title, QStringLiteral("Lemma-Artikel"));
    ASSERT_EQ(article->blocks.size(), 1);
    EXPECT_EQ(article->blocks.front().value(QStringLiteral("text")).toString(), QStringLiteral("Vom Lemma."));

    // By its own text the word finds its own article.
    const auto own = repo->wordArticleByText(book.textAr);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->title, QStringLiteral("Wort-Artikel"));

    // Only German articles count; the stored block order is kept.
    const auto kitab = repo->wordArticleByText(s("كِتَابٌ"));
    ASSERT_TRUE(kitab);
    EXPECT_EQ(kitab->title, QStringLiteral("Buch"));
    ASSERT_EQ(kitab->blocks.size(), 2);
    EXPECT_EQ(kitab->blocks[1].value(QStringLiteral("type")).toString(), QStringLiteral("list"));

    // A word without a lemma falls to its text; blank texts are passed over.
    EXPECT_EQ(repo->wordArticle(wordAt(*repo, 1, 1, 1))->title, QStringLiteral("Im Namen"));
    EXPECT_FALSE(repo->wordArticleByText(QStringLiteral("   ")));
    EXPECT_FALSE(repo->wordArticleByText(s("ظظظظ")));
}

TEST_F(RepoDict, DictionaryWithoutArticlesIsProbedOnce)
{
    db.reset();
    repo.reset();
    test::FixtureOptions options;
    options.dictWordArticles = false;
    open(options);

    const QuranWord book = wordAt(*repo, 2, 2, 2);
    const int before = db->dict.statementsPrepared();
    EXPECT_FALSE(repo->wordArticle(book));
    EXPECT_EQ(db->dict.statementsPrepared() - before, 1) << "the probe, and no article query";
    EXPECT_FALSE(repo->wordArticleByText(s("كتاب")));
    EXPECT_FALSE(repo->wordArticle(book));
    EXPECT_EQ(db->dict.statementsPrepared() - before, 1) << "the answer is kept";

    // Even a table that appears later is not looked for again in this process.
    {
        Database writable =
            Database::open(QDir(dir.path()).filePath(QStringLiteral("dict.db")), Database::Mode::readWriteCreate);
        writable.exec(QStringLiteral("CREATE TABLE word_articles (id INTEGER PRIMARY KEY, word_norm TEXT, lang TEXT, "
                                     "title TEXT, subtitle TEXT, body TEXT NOT NULL)"));
        writable.query(QStringLiteral("INSERT INTO word_articles (word_norm, lang, title, body) VALUES (?1, 'de', 'Buch', ?2)"),
                       Repo::normalizeArabic(s("كتاب")), QStringLiteral(R"({"blocks":[]})"))
            .run();
    }
    EXPECT_FALSE(repo->wordArticleByText(s("كتاب")));
    Repo fresh(db);
    EXPECT_TRUE(fresh.wordArticleByText(s("كتاب")));
}

TEST_F(RepoDict, MalformedArticleBodyFails)
{
    {
        Database writable =
            Database::open(QDir(dir.path()).filePath(QStringLiteral("dict.db")), Database::Mode::readWriteCreate);
        writable.query(QStringLiteral("INSERT INTO word_articles (word_norm, lang, title, body) VALUES (?1, 'de', 'X', ?2)"),
                       Repo::normalizeArabic(s("قمر")), QStringLiteral(R"({"blocks": "not a list"})"))
            .run();
    }
    EXPECT_THROW(repo->wordArticleByText(s("قمر")), DataFormatError);
}
