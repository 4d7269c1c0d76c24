// The palette's hit list over the fixture databases: folding and the
// full-text query as tables; verse references, names with a verse, the
// surah number listed once, the caps, a search that fails dropping only its
// own group, surahs whose names begin one another, the fallbacks of word
// glosses and book labels, and what Arabic input gives.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/data/db.h"
#include "app/data/kalimor_db.h"
#include "app/data/repo.h"
#include "app/data/arabic_tokenizer.h"
#include "app/features/shell/palette/palette_results.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/support/content_views.h"

namespace kalimor {
namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(PaletteFold, FoldsTransliterationsTogether)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Al-Baqara", "albakara"},  {"Bakara", "bakara"},     {"Yā-Sīn", "iasin"},      {"Yasin", "iasin"},
        {"Muhammad", "muhamad"},    {"Al-Faatiha", "alfatiha"}, {"Fâtiha", "fatiha"},    {"İhlâs", "ihlas"},
        {"Dschinn", "jin"},         {"Tschad", "cad"},        {"Schams", "sams"},       {"Ḥadīth", "hadit"},
        {"Aṭ-Ṭūr", "atur"},         {"Al-Fajr ", "alfajr"},   {"Straße", "strase"},     {"Qaf", "kaf"},
        {"Wāqiʿa", "vakia"},        {"Ash-Shams", "ashshams"},   {"Sure 2", "sure2"},      {"ـَُّ", ""},
        {"", ""},                   {"!?", ""},               {"Mūsā’s", "musas"},      {"Dhikr", "dikr"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(paletteFold(s(in)), s(out)) << in;
}

TEST(PaletteFold, FoldsArabicAsTheSearchDoes)
{
    // Each pair must meet on one key that is not empty: vowels, Quranic
    // marks, tatweel and the alef forms make no difference.
    const std::pair<const char*, const char*> same[] = {
        {"البقرة", "البَقَرَة"},  {"البقرة", "ٱلْبَقَرَةِ"}, {"الإخلاص", "الاخلاص"},
        {"الأربعون", "الاربعون"}, {"الرحمن", "الرَّحْمَن"},  {"الرحمن", "الرحـــمن"},
        {"موسى", "موسي"},
    };
    for (const auto& [a, b] : same) {
        EXPECT_FALSE(paletteFold(s(a)).isEmpty()) << a;
        EXPECT_EQ(paletteFold(s(a)), paletteFold(s(b))) << a << " / " << b;
    }
    // Different words stay apart, and Latin folds beside the Arabic.
    EXPECT_NE(paletteFold(s("البقرة")), paletteFold(s("الرحمن")));
    EXPECT_EQ(paletteFold(s("Sure البقرة")), s("sure") + paletteFold(s("البقرة")));
    // Marks, tatweel, Arabic digits and punctuation leave nothing.
    for (const char* nothing : {"ـ", "َُِّْ", "ـــَـ", "٢٥٥", "،؟"})
        EXPECT_EQ(paletteFold(s(nothing)), QString()) << nothing;
}

TEST(PaletteFts, QuotesLatinWordsAsPrefixesAndArabicWordsWhole)
{
    // "~" stands for the loose marker, "=" for the exact one (search_match.h).
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"Gnade, Gottes!", R"("Gnade"* "Gottes"*)"},
        {"a!", std::nullopt},
        {"a", std::nullopt},
        {"  ", std::nullopt},
        {"الرحمن", R"("~الرحمن")"},
        {"بِسْمِ اللَّهِ", R"("~بسم" "~الله")"},
        {"الرحـــمن", R"("~الرحمن")"},
        {"Licht، النور", R"("Licht"* "~النور")"},
        {"ـَـُ", std::nullopt},
        {"ب", std::nullopt},
        {"ab", R"("ab"*)"},
        {"Licht und NOT", R"("Licht"* "und"* "NOT"*)"},
        {"AND OR NEAR", R"("AND"* "OR"* "NEAR"*)"},
        {"Übel ärgert", R"("Übel"* "ärgert"*)"},
        {"\"x\" y", R"("x"* "y"*)"},
        {"snake_case", R"("snake_case"*)"},
        {"2:255", R"("2"* "255"*)"},
    };
    const auto markers = [](const char* text) {
        QString out = s(text);
        out.replace(QLatin1Char('~'), QChar(char16_t(kLooseSearchMarker)));
        out.replace(QLatin1Char('='), QChar(char16_t(kExactSearchMarker)));
        return out;
    };
    for (const auto& [in, out] : cases) {
        const auto fts = paletteFts(s(in));
        if (!out) {
            EXPECT_FALSE(fts.has_value()) << in;
            continue;
        }
        ASSERT_TRUE(fts.has_value()) << in;
        EXPECT_EQ(fts->match, markers(*out)) << in;
        // Arabic words are asked for as typed first; Latin ones have no other form.
        QString preferred = markers(*out);
        preferred.replace(QChar(char16_t(kLooseSearchMarker)), QChar(char16_t(kExactSearchMarker)));
        EXPECT_EQ(fts->preferred, preferred == fts->match ? QString() : preferred) << in;
    }
}

class PaletteResultsTest : public ::testing::Test {
protected:
    // Builds the fixtures, lets `prepare` change quran.db or library.db, and
    // opens them.
    void open(const std::function<void(Database& quran, Database& library)>& prepare = {})
    {
        repo_.reset();
        ASSERT_TRUE(dir_.isValid());
        test::FixtureDbs::build(dir_.path());
        if (prepare) {
            Database quran = Database::open(QDir(dir_.path()).filePath(QStringLiteral("quran.db")),
                                            Database::Mode::readWriteCreate);
            Database library = Database::open(QDir(dir_.path()).filePath(QStringLiteral("library.db")),
                                              Database::Mode::readWriteCreate);
            prepare(quran, library);
        }
        repo_ = std::make_unique<Repo>(KalimorDb::openFolder(dir_.path()));
    }

    // Surahs 3 to 20, so that the caps can be reached; each folds to
    // "surenumer..." and has the Arabic name "سورة".
    static void addSurahs(Database& quran, Database&)
    {
        for (int n = 3; n <= 20; ++n) {
            if (n == 112 || n == 114)
                continue;
            quran
                .query(QStringLiteral("INSERT INTO surahs (id, name_ar, name_translit, name_de, name_en, ayah_count, revelation) "
                                      "VALUES (?1, ?2, ?3, ?4, 'Test', 10, 'Meccan')"),
                       n, s("سورة"), QStringLiteral("Test-") + QString::number(n),
                       QStringLiteral("Sure Nummer ") + QString::number(n))
                .run();
        }
    }

    QList<PaletteHit> results(const char* query) { return paletteResults(repo_.get(), s(query)); }

    static QStringList groups(const QList<PaletteHit>& hits)
    {
        QStringList out;
        for (const PaletteHit& h : hits)
            out.append(h.group);
        return out;
    }
    static int inGroup(const QList<PaletteHit>& hits, const char* group)
    {
        return static_cast<int>(groups(hits).count(s(group)));
    }
    static QList<int> surahsOf(const QList<PaletteHit>& hits, const char* group)
    {
        QList<int> out;
        for (const PaletteHit& h : hits)
            if (h.group == s(group))
                out.append(h.action.surah);
        return out;
    }

    QTemporaryDir dir_;
    std::unique_ptr<Repo> repo_;
};

TEST_F(PaletteResultsTest, WithoutARepoThereIsNothing)
{
    EXPECT_TRUE(paletteResults(nullptr, QString()).isEmpty());
    EXPECT_TRUE(paletteResults(nullptr, s("2:255")).isEmpty());
}

TEST_F(PaletteResultsTest, AVerseReferenceGivesExactlyOneJump)
{
    open();
    struct Case {
        const char* query;
        int ayah;
        const char* title;
    };
    const Case cases[] = {
        {"2:255", 255, "Die Kuh 2:255"}, {"2.255", 255, "Die Kuh 2:255"}, {"2 255", 255, "Die Kuh 2:255"},
        {"2 : 255", 255, "Die Kuh 2:255"}, {" 2:255 ", 255, "Die Kuh 2:255"}, {"2:999", 286, "Die Kuh 2:286"},
        {"2:0", 1, "Die Kuh 2:1"},       {"114:6", 6, "Die Menschen 114:6"},
    };
    for (const Case& c : cases) {
        const auto hits = results(c.query);
        ASSERT_EQ(hits.size(), 1) << c.query;
        const PaletteHit& hit = hits[0];
        EXPECT_EQ(hit.group, s("Sprung")) << c.query;
        EXPECT_EQ(hit.title, s(c.title)) << c.query;
        EXPECT_EQ(hit.caption, s("Zum Vers springen"));
        EXPECT_EQ(hit.tintSlug, std::optional<QString>(s("quran")));
        EXPECT_EQ(hit.action.kind, PaletteAction::Kind::quran);
        EXPECT_EQ(hit.action.ayah, c.ayah) << c.query;
        EXPECT_TRUE(hit.action.setContext);
        EXPECT_EQ(hit.action.title, hit.title.section(QLatin1Char(' '), 0, -2)) << c.query;
    }
}

TEST_F(PaletteResultsTest, NumbersThatNameNoVerseAreFreeText)
{
    open();
    // No surah 0 or 115, a four-digit verse, and Arabic-Indic digits, which
    // the reference pattern does not take for digits.
    for (const char* query : {"0:5", "115:1", "2:2555", "٢:٢٥٥"}) {
        const auto hits = results(query);
        EXPECT_EQ(inGroup(hits, "Sprung"), 0) << query;
        ASSERT_FALSE(hits.isEmpty()) << query;
        EXPECT_EQ(hits.back().group, s("Aktionen")) << query;
        EXPECT_EQ(hits.back().title, s("Alle Ergebnisse für „") + s(query) + QLatin1Char('"')) << query;
        EXPECT_EQ(hits.back().action.kind, PaletteAction::Kind::search);
    }
}

TEST_F(PaletteResultsTest, ANameWithAVerseJumpsInEveryMatchingSurah)
{
    open(&PaletteResultsTest::addSurahs);
    auto hits = results("Bakara 255");
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].title, s("Die Kuh 2:255"));

    // Eighteen surahs fold to "sure numer ..."; seven jumps, in order, each
    // verse held to its surah (ten verses each).
    hits = results("Nummer, 25");
    EXPECT_EQ(groups(hits), QStringList(7, s("Sprung")));
    EXPECT_EQ(surahsOf(hits, "Sprung"), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(hits[0].title, s("Sure Nummer 3 3:10"));

    // A name that matches nothing is searched as free text, whole.
    hits = results("xyz 5");
    EXPECT_EQ(inGroup(hits, "Sprung"), 0);
    ASSERT_FALSE(hits.isEmpty());
    EXPECT_EQ(hits.back().title, s("Alle Ergebnisse für „xyz 5\""));
}

TEST_F(PaletteResultsTest, TheEmptyQuerySuggestsTheFirstSevenSurahs)
{
    open(&PaletteResultsTest::addSurahs);
    for (const char* query : {"", "   "}) {
        const auto hits = results(query);
        EXPECT_EQ(groups(hits), QStringList(7, s("Vorschläge"))) << query;
        EXPECT_EQ(surahsOf(hits, "Vorschläge"), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    }
    const auto first = results("")[1];
    EXPECT_EQ(first.title, s("Die Kuh  ·  Sure 2"));
    EXPECT_EQ(first.caption, s("Al-Baqara · 286 Verse"));
    EXPECT_EQ(first.action.ayah, 1);
    EXPECT_FALSE(first.action.setContext);
}

TEST_F(PaletteResultsTest, ASurahNumberIsListedOnceAndFirst)
{
    open(&PaletteResultsTest::addSurahs);
    // Surah 2 by its number, then the surahs whose names hold a 2 ("Sure
    // Nummer 12", "... 20"), but not surah 2 again; one character searches
    // no full text and offers no full search.
    auto hits = results("2");
    EXPECT_EQ(surahsOf(hits, "Suren"), (QList<int>{2, 12, 20}));
    EXPECT_EQ(inGroup(hits, "Suren"), static_cast<int>(hits.size()));
    hits = results("12");
    EXPECT_EQ(surahsOf(hits, "Suren"), (QList<int>{12}));
    // "Kuh" finds surah 2 by name.
    hits = results("kuh");
    EXPECT_EQ(surahsOf(hits, "Suren"), (QList<int>{2}));
}

TEST_F(PaletteResultsTest, ArabicQueriesMatchArabicNamesAndText)
{
    open([](Database& quran, Database&) {
        // Stored as the Uthmani text writes it: vowels and alef wasla.
        quran.exec(QStringLiteral("UPDATE surahs SET name_ar = '") + s("ٱلْبَقَرَةِ")
                   + QStringLiteral("' WHERE id = 2"));
    });
    struct Case {
        const char* query;
        QList<int> surahs;
        QList<qint64> books;
        QStringList tafsirs;
    };
    const Case cases[] = {
        {"البقرة", {2}, {}, {}},
        {"البَقَرَة", {2}, {}, {}},
        {"بقر", {2}, {}, {}},
        {"الاخلاص", {112}, {}, {}},
        {"الناس", {114}, {}, {}},
        {"ال", {1, 2, 112, 114}, {test::fixture::prayerBook, test::fixture::fortyCollection}, {s("muyassar_ar")}},
        {"كتاب الصلاة", {}, {test::fixture::prayerBook}, {}},
        {"الاربعون", {}, {test::fixture::fortyCollection}, {}},
        {"الميسر", {}, {}, {s("muyassar_ar")}},
        // Nothing left after folding names nothing.
        {"ـَـُ", {}, {}, {}},
        {"!?", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto hits = results(c.query);
        QList<qint64> books;
        QStringList tafsirs;
        for (const PaletteHit& h : hits) {
            if (h.group == s("Bücher"))
                books.append(h.action.bookId);
            if (h.group == s("Tafsir"))
                tafsirs.append(h.action.text);
        }
        EXPECT_EQ(surahsOf(hits, "Suren"), c.surahs) << c.query;
        EXPECT_EQ(books, c.books) << c.query;
        EXPECT_EQ(tafsirs, c.tafsirs) << c.query;
    }
    // A name with a verse, in Arabic.
    auto hits = results("البقرة 255");
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].title, s("Die Kuh 2:255"));

    // Arabic words reach the full text, vowelled or not; marks alone do not.
    for (const char* query : {"الأعمال", "الاعمال", "الأَعْمَال", "بالنيـات"}) {
        hits = results(query);
        const auto found = std::find_if(hits.begin(), hits.end(), [](const PaletteHit& h) {
            return h.action.hadithId == test::fixture::hadithWithGerman;
        });
        ASSERT_NE(found, hits.end()) << query;
        EXPECT_EQ(found->group, s("Verse & Inhalte"));
    }
    hits = results("الظهر");
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [](const PaletteHit& h) {
        return h.action.sectionId == test::fixture::bilingualSection;
    }));
    hits = results("ـَـُ");
    EXPECT_EQ(inGroup(hits, "Verse & Inhalte") + inGroup(hits, "Wörter"), 0);
}

TEST_F(PaletteResultsTest, ASurahWhoseNameBeginsAnothersIsKept)
{
    open([](Database& quran, Database&) {
        quran.exec(QStringLiteral("UPDATE surahs SET name_de = 'Die Menschen' WHERE id = 112"));
        quran.exec(QStringLiteral("UPDATE surahs SET name_de = 'Die Mensch' WHERE id = 114"));
    });
    EXPECT_EQ(surahsOf(results("mensch"), "Suren"), (QList<int>{112, 114}));
}

TEST_F(PaletteResultsTest, TheCapsHold)
{
    open([](Database& quran, Database& library) {
        addSurahs(quran, library);
        for (int n = 100; n < 108; ++n)
            library
                .query(QStringLiteral("INSERT INTO books (id, slug, category, title, author, lang, source, license, sort) "
                                      "VALUES (?1, ?2, 'fiqh', ?3, 'Verfasser X', 'de', 'fixture', 'CC0', 50)"),
                       n, QStringLiteral("buch") + QString::number(n), QStringLiteral("Buch ") + QString::number(n))
                .run();
    });
    // Surahs 3 to 20 are all named "سورة": eight of them. Every one of the
    // thirteen books has a "Verfasser": six of them; "e" is in both tafsirs'
    // authors.
    auto hits = results("سورة");
    EXPECT_EQ(surahsOf(hits, "Suren"), (QList<int>{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(hits.back().group, s("Aktionen"));
    EXPECT_EQ(inGroup(results("Verfasser"), "Bücher"), 6);
    EXPECT_EQ(inGroup(results("e"), "Tafsir"), static_cast<int>(std::min<std::size_t>(4, repo_->tafsirs().size())));

    // "Nummer" names eighteen surahs: eight of them.
    EXPECT_EQ(inGroup(results("Nummer"), "Suren"), 8);

    // Translations and words are held to six each ("Allah" and "the" are in
    // many more); one character searches no full text at all.
    hits = results("the");
    EXPECT_EQ(std::count_if(hits.begin(), hits.end(), [](const PaletteHit& h) { return h.icon == s("subject"); }), 6);
    hits = results("Allah");
    EXPECT_LE(inGroup(hits, "Verse & Inhalte"), 6 + 4 + 4);
    EXPECT_LE(inGroup(hits, "Wörter"), 6);
    for (const char* one : {"a", "e"}) {
        hits = results(one);
        EXPECT_EQ(inGroup(hits, "Verse & Inhalte") + inGroup(hits, "Wörter") + inGroup(hits, "Aktionen"), 0) << one;
    }
    // "a!" has no full-text query but is two characters: only the entry.
    hits = results("a!");
    EXPECT_EQ(inGroup(hits, "Verse & Inhalte") + inGroup(hits, "Wörter"), 0);
    EXPECT_EQ(inGroup(hits, "Aktionen"), 1);
}

TEST_F(PaletteResultsTest, OperatorWordsAreSearchedNotParsed)
{
    open();
    // Unquoted, each of these makes FTS5 reject the query and the groups
    // vanish; quoted, the translations are searched and give what they hold.
    for (const char* query : {"Merciful NOT", "Merciful AND", "OR Merciful", "Merciful NEAR"}) {
        const auto fts = paletteFts(s(query));
        ASSERT_TRUE(fts) << query;
        EXPECT_NO_THROW(repo_->searchTranslations(*fts, 6)) << query;
    }
    EXPECT_GT(inGroup(results("Merciful"), "Verse & Inhalte"), 0);
    EXPECT_GT(inGroup(results("Entirely Merciful"), "Verse & Inhalte"), 0);
}

TEST_F(PaletteResultsTest, AFailingSearchDropsOnlyItsOwnGroup)
{
    open();
    const auto before = results("Barmherzigen");
    ASSERT_GT(inGroup(before, "Verse & Inhalte"), 0);
    ASSERT_GT(inGroup(before, "Wörter"), 0);

    open([](Database& quran, Database&) { quran.exec(QStringLiteral("DROP TABLE trans_fts")); });
    const auto after = results("Barmherzigen");
    EXPECT_EQ(inGroup(after, "Verse & Inhalte"), 0);
    EXPECT_EQ(inGroup(after, "Wörter"), inGroup(before, "Wörter"));
    EXPECT_EQ(inGroup(after, "Aktionen"), 1);
}

TEST_F(PaletteResultsTest, AHitOfASurahThatIsMissingEndsOnlyThatSearch)
{
    // Surah 3 has verses and a translation but no row in the surah list.
    open([](Database& quran, Database&) {
        quran.exec(QStringLiteral("INSERT INTO ayah_translations (trans_key, surah, ayah, text) "
                                  "VALUES ('de_morvaken', 3, 1, 'Barmherzigen ohne Sure')"));
    });
    const auto hits = results("Barmherzigen");
    EXPECT_GT(inGroup(hits, "Wörter"), 0);
    EXPECT_EQ(inGroup(hits, "Aktionen"), 1);
    for (const PaletteHit& h : hits)
        EXPECT_NE(h.action.surah, 3) << h.title.toStdString();
}

TEST_F(PaletteResultsTest, AWordHitFallsBackFromGlossToArabic)
{
    struct Case {
        const char* set; // what the word keeps
        const char* title;
        const char* caption;
    };
    const Case cases[] = {
        {"gloss_de = 'des Barmherzigen.'", "des Barmherzigen.  ·  Die Eröffnende 1:1", "xqztrahimi"},
        {"gloss_de = NULL", "the Most Merciful.  ·  Die Eröffnende 1:1", "xqztrahimi"},
        {"gloss_de = NULL, gloss_en = ''", "xqztrahimi  ·  Die Eröffnende 1:1", "xqztrahimi"},
    };
    for (const Case& c : cases) {
        open([&](Database& quran, Database&) {
            quran.exec(QStringLiteral("UPDATE words SET translit = 'xqztrahimi', ") + s(c.set)
                       + QStringLiteral(" WHERE surah = 1 AND ayah = 1 AND pos = 4"));
        });
        const auto hits = results("xqzt");
        ASSERT_EQ(inGroup(hits, "Wörter"), 1) << c.set;
        const PaletteHit& word = hits[groups(hits).indexOf(s("Wörter"))];
        EXPECT_EQ(word.title, s(c.title)) << c.set;
        EXPECT_EQ(word.caption, s(c.caption)) << c.set;
        EXPECT_EQ(word.action.kind, PaletteAction::Kind::word);
        ASSERT_TRUE(word.action.word);
        EXPECT_EQ(word.action.word->pos, 4);
    }
    // Without a transliteration the caption is the Arabic text; the search
    // then has to find the word by its gloss.
    open([](Database& quran, Database&) {
        quran.exec(QStringLiteral("UPDATE words SET translit = NULL, gloss_de = 'xqzt' "
                                  "WHERE surah = 1 AND ayah = 1 AND pos = 4"));
    });
    const auto hits = results("xqzt");
    ASSERT_EQ(inGroup(hits, "Wörter"), 1);
    EXPECT_EQ(hits[groups(hits).indexOf(s("Wörter"))].caption, repo_->words(1, 1).at(3).textAr);
}

TEST_F(PaletteResultsTest, BooksShowTheirCategoryOrItsSlug)
{
    open([](Database&, Database& library) {
        library.exec(QStringLiteral("UPDATE books SET category = 'unbekannt' WHERE id = 1"));
    });
    auto hits = results("Gebets");
    ASSERT_EQ(inGroup(hits, "Bücher"), 1);
    const PaletteHit book = hits[groups(hits).indexOf(s("Bücher"))];
    EXPECT_EQ(book.title, s("Das Buch des Gebets"));
    EXPECT_EQ(book.caption, s("Verfasser A · unbekannt"));
    EXPECT_EQ(book.icon, s("auto_stories"));
    EXPECT_EQ(book.action.kind, PaletteAction::Kind::book);
    EXPECT_EQ(book.action.bookId, test::fixture::prayerBook);
    EXPECT_FALSE(book.action.hadith);
}

// The shipped names, as the user types them: the surah meant comes first,
// and the Latin spellings still meet.
TEST(PaletteShippedContent, NamesFindTheirSurahFirst)
{
    if (!test::hasShippedContent(QStringLiteral("quran.db")) || !test::hasShippedContent(QStringLiteral("library.db")))
        GTEST_SKIP() << "the content is not built";
    const auto app = test::openShippedContent();
    ASSERT_NE(app, nullptr) << "the databases did not open";
    Repo& repo = app->providers().data.repoProvider.get();
    const std::pair<const char*, int> cases[] = {
        {"البقرة", 2}, {"البَقَرَة", 2}, {"الرحمن", 55}, {"الرَّحْمَن", 55}, {"الفاتحة", 1},
        {"يس", 36},    {"Bakara", 2},    {"Baqara", 2},  {"Al-Baqara", 2},  {"Rahman", 55},
    };
    for (const auto& [query, surah] : cases) {
        const auto hits = paletteResults(&repo, s(query));
        ASSERT_FALSE(hits.isEmpty()) << query;
        EXPECT_EQ(hits[0].group, s("Suren")) << query;
        EXPECT_EQ(hits[0].action.surah, surah) << query;
    }
    // An Arabic word that the shipped hadiths hold reaches the full text.
    const auto hits = paletteResults(&repo, s("الأعمال"));
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [](const PaletteHit& h) { return h.icon == s("format_quote"); }));
    for (const PaletteHit& h : paletteResults(&repo, s("ـَـُ")))
        EXPECT_EQ(h.group, s("Aktionen")) << h.title.toStdString();
}

} // namespace
} // namespace kalimor
