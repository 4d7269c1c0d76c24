// The search screen's rules without its screen: the match expression made
// from the user's text, the scopes, the searches each scope runs over the
// fixture (with a rejected expression and a failing word search), and the
// rows built from the hits: groups in order, a collection and a book of one
// title in one group, snippets on one line with their markers.
#include <QDir>

#include <gtest/gtest.h>

#include "app/data/kalimor_db.h"
#include "app/data/arabic_tokenizer.h"
#include "app/data/repo.h"
#include "app/features/library/search/search_query.h"
#include "app/features/library/search/search_results.h"
#include "app/theme/category_colors.h"
#include "tests/features/library/search/search_fixture.h"

namespace kalimor {
namespace {

TEST(SearchExpression, QuotesEveryWordOrTheWholePhrase)
{
    struct Case {
        const char* text;
        const char* perWord;
        const char* exact;
    };
    const Case cases[] = {
        {"Geduld", "\"Geduld\"", "\"Geduld\""},
        // Runs of blanks, tabs and line breaks part the words, also in the
        // phrase, where the engine's tokenizer would part them anyway.
        {"Geduld   und\t\tDank", "\"Geduld\" \"und\" \"Dank\"", "\"Geduld und Dank\""},
        {"Geduld\nDank", "\"Geduld\" \"Dank\"", "\"Geduld Dank\""},
        // Quotes typed by the user are removed before quoting.
        {"\"Geduld\" \"Dank\"", "\"Geduld\" \"Dank\"", "\"Geduld Dank\""},
        {"Ged\"uld", "\"Geduld\"", "\"Geduld\""},
        {"\"Geduld", "\"Geduld\"", "\"Geduld\""},
        // Operators and prefix stars are only text inside the quotes.
        {"Geduld OR Dank*", "\"Geduld\" \"OR\" \"Dank*\"", "\"Geduld OR Dank*\""},
        {"2:255", "\"2:255\"", "\"2:255\""},
        // The search markers are the tokenizer's own: a typed one is dropped.
        {"Ged\x01uld", "\"Geduld\"", "\"Geduld\""},
        // Nothing but quotes: per word there is no term left, which the
        // engine rejects; the phrase is empty and matches nothing.
        {"\"\"", "", "\"\""},
        {"\" \"", "", "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(matchExpression(text, false), FullTextQuery(QString::fromUtf8(c.perWord)));
        EXPECT_EQ(matchExpression(text, true), FullTextQuery(QString::fromUtf8(c.exact)));
    }
    // ftsQuery quotes the words as typed, for a search that folds nothing.
    EXPECT_EQ(ftsQuery(QStringLiteral("Geduld   OR \"Dank")), QStringLiteral("\"Geduld\" \"OR\" \"Dank\""));
}

// Arabic words are asked for loosely, with their particles, and as typed
// for the rows shown first; Latin words beside them stay as they are.
TEST(SearchExpression, ArabicWordsCarryTheLooseAndTheExactMarker)
{
    const QChar loose{char16_t(kLooseSearchMarker)};
    const QChar exact{char16_t(kExactSearchMarker)};
    const QString q = QStringLiteral("\"");
    const FullTextQuery words = matchExpression(QStringLiteral("الصبر Geduld"), false);
    EXPECT_EQ(words.match, q + loose + QStringLiteral("الصبر\" \"Geduld\""));
    EXPECT_EQ(words.preferred, q + exact + QStringLiteral("الصبر\" \"Geduld\""));
    const FullTextQuery phrase = matchExpression(QStringLiteral("يوم  القيامة"), true);
    EXPECT_EQ(phrase.match, q + loose + QStringLiteral("يوم ") + loose + QStringLiteral("القيامة\""));
    EXPECT_EQ(phrase.preferred, q + exact + QStringLiteral("يوم ") + exact + QStringLiteral("القيامة\""));
    // With the last word as a prefix, as a search while typing asks.
    const FullTextQuery typing = fullTextQuery(QStringLiteral("Geduld Da"), false, true);
    EXPECT_EQ(typing.match, QStringLiteral("\"Geduld\" \"Da\"*"));
    EXPECT_TRUE(typing.preferred.isEmpty());
}

TEST(SearchExpression, TwoCodeUnitsAreEnoughToSearch)
{
    EXPECT_FALSE(isSearchableQuery(QString()));
    EXPECT_FALSE(isSearchableQuery(QStringLiteral("a")));
    EXPECT_FALSE(isSearchableQuery(QStringLiteral("ص")));
    EXPECT_TRUE(isSearchableQuery(QStringLiteral("ab")));
    // A letter with its vowel sign is two code units.
    EXPECT_TRUE(isSearchableQuery(QStringLiteral("صَ")));
}

TEST(SearchScopes, KeysLabelsAndTheSearchesEachRuns)
{
    using Src = SearchSource;
    struct Case {
        const char* key;
        const char* label;
        std::vector<Src> runs;
    };
    const Case cases[] = {
        {"alle", "Alle", {Src::ayahs, Src::translations, Src::hadiths, Src::sections, Src::wordGlosses}},
        {"koran", "Koran", {Src::ayahs}},
        {"uebersetzungen", "Übersetzungen", {Src::translations}},
        {"hadith", "Hadithe", {Src::hadiths}},
        {"buecher", "Bücher", {Src::sections}},
        {"woerter", "Wörter", {Src::wordGlosses}},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::optional<SearchScope> scope = searchScopeFromKey(QString::fromLatin1(c.key));
        ASSERT_TRUE(scope);
        EXPECT_EQ(*scope, kSearchScopes[i++]);
        EXPECT_EQ(searchScopeKey(*scope), QString::fromLatin1(c.key));
        EXPECT_EQ(searchScopeLabel(*scope), QString::fromUtf8(c.label));
        for (Src source : {Src::ayahs, Src::translations, Src::hadiths, Src::sections, Src::wordGlosses})
            EXPECT_EQ(scopeSearches(*scope, source), std::ranges::count(c.runs, source) == 1);
    }
    EXPECT_FALSE(searchScopeFromKey(QStringLiteral("Alle")));
    EXPECT_FALSE(searchScopeFromKey(QString()));
}

SearchHit hit(const char* kind, const char* title, const char* snippet = "…‹x›…")
{
    SearchHit h;
    h.kind = QString::fromLatin1(kind);
    h.title = QString::fromUtf8(title);
    h.snippet = QString::fromUtf8(snippet);
    return h;
}

QStringList shape(const QList<SearchRow>& rows)
{
    QStringList out;
    for (const SearchRow& r : rows) {
        switch (r.type) {
        case SearchRow::Type::header:
            out << QStringLiteral("# ") + r.title;
            break;
        case SearchRow::Type::hit:
            out << QStringLiteral("%1%2 %3").arg(r.inGroup ? QStringLiteral("  ") : QString(), r.title).arg(r.index);
            break;
        case SearchRow::Type::word:
            out << QStringLiteral("w %1 %2").arg(r.title, r.text);
            break;
        }
    }
    return out;
}

TEST(SearchRows, GroupsVersesTranslationsBooksByFirstTitleThenWords)
{
    SearchOutcome outcome;
    // In the order the searches run, but interleaved here to show that the
    // two verse groups gather their kind wherever it stands.
    outcome.hits = {hit("translation", "Sure 2:6"), hit("ayah", "Sure 2:6"), hit("hadith", "Die Vierzig"),
                    hit("hadith", "Sahih"), hit("translation", "Sure 2:6"), hit("section", "Das Buch"),
                    hit("section", "Die Vierzig"), hit("section", "Das Buch")};
    QuranWord glossed;
    glossed.surah = 2;
    glossed.ayah = 6;
    glossed.pos = 1;
    glossed.glossDe = QStringLiteral("Geduld");
    glossed.glossEn = QStringLiteral("patience");
    QuranWord english = glossed;
    english.pos = 2;
    english.glossDe.reset();
    QuranWord bare = english;
    bare.pos = 3;
    bare.glossEn.reset();
    outcome.words = {glossed, english, bare};

    const QList<SearchRow> rows = buildSearchRows(outcome);
    EXPECT_EQ(shape(rows), (QStringList{
                               QStringLiteral("# KORAN · 1"),
                               QStringLiteral("Sure 2:6 1"),
                               QStringLiteral("# ÜBERSETZUNG · 2"),
                               QStringLiteral("Sure 2:6 0"),
                               QStringLiteral("Sure 2:6 4"),
                               // The collection's hadith and the book's section share a group.
                               QStringLiteral("# DIE VIERZIG · 2"),
                               QStringLiteral("  Die Vierzig 2"),
                               QStringLiteral("  Die Vierzig 6"),
                               QStringLiteral("# SAHIH · 1"),
                               QStringLiteral("  Sahih 3"),
                               QStringLiteral("# DAS BUCH · 2"),
                               QStringLiteral("  Das Buch 5"),
                               QStringLiteral("  Das Buch 7"),
                               QStringLiteral("# WÖRTER · 3"),
                               QStringLiteral("w 2:6 Geduld"),
                               QStringLiteral("w 2:6 patience"),
                               QStringLiteral("w 2:6 "),
                           }));
    // Keys stay unique although the two translation hits look alike.
    QSet<QString> keys;
    for (const SearchRow& r : rows)
        keys.insert(r.key);
    EXPECT_EQ(keys.size(), rows.size());

    EXPECT_TRUE(buildSearchRows(SearchOutcome{}).isEmpty());
}

TEST(SearchRows, TilesShowTheirKindAndTheSnippetOnOneLine)
{
    SearchOutcome outcome;
    outcome.hits = {hit("ayah", "Sure 1:1", "a\nb"), hit("translation", "Sure 1:1", "…‹Geduld›\r\nund\rDank…"),
                    hit("hadith", "H", "x\u2028y"), hit("section", "B", "‹<b>fett</b>›")};
    const QList<SearchRow> rows = buildSearchRows(outcome);
    struct Expected {
        int row;
        const char* text;
        const char* icon;
        const char* label;
        const char* slug;
    };
    const Expected expected[] = {
        {1, "a b", "menu_book", "KORAN", "quran"},
        {3, "…‹Geduld› und Dank…", "translate", "ÜBERSETZUNG", "tafsir"},
        {5, "x y", "format_quote", "", "hadith"},
        // Markup in a snippet is text; the markers stay.
        {7, "‹<b>fett</b>›", "auto_stories", "", "sirah"},
    };
    ASSERT_EQ(rows.size(), 8);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.row);
        const SearchRow& r = rows[e.row];
        EXPECT_EQ(r.text, QString::fromUtf8(e.text));
        EXPECT_EQ(r.style.icon, QString::fromLatin1(e.icon));
        EXPECT_EQ(r.style.label, QString::fromUtf8(e.label));
        EXPECT_EQ(r.style.tint, categoryColor(QString::fromLatin1(e.slug)).value());
    }
}

class SearchRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        test::FixtureDbs::build(dir_.path());
        test::addSabrRows(dir_.path());
    }
    std::unique_ptr<Repo> openRepo() { return std::make_unique<Repo>(KalimorDb::openFolder(dir_.path())); }

    QTemporaryDir dir_;
};

QStringList kinds(const SearchOutcome& outcome)
{
    QStringList out;
    for (const SearchHit& h : outcome.hits)
        out << h.kind + QLatin1Char(' ') + h.title;
    for (const QuranWord& w : outcome.words)
        out << QStringLiteral("word %1:%2:%3").arg(w.surah).arg(w.ayah).arg(w.pos);
    return out;
}

TEST_F(SearchRunTest, EachScopeRunsItsSearchesInOrder)
{
    auto repo = openRepo();
    const QString term = QString::fromLatin1(test::sabr::term);
    const QStringList ayah{QStringLiteral("ayah Sure 2:6")};
    const QStringList translation{QStringLiteral("translation Sure 2:6")};
    // The orphan's hadith is not listed: its book is missing.
    const QStringList hadith{QStringLiteral("hadith Die Vierzig")};
    const QStringList sections{QStringLiteral("section Das Buch des Gebets"), QStringLiteral("section Die Vierzig")};
    // The German gloss and the transliteration are searched, not the English gloss.
    const QStringList words{QStringLiteral("word 2:6:1")};
    struct Case {
        SearchScope scope;
        QStringList expected;
    };
    const Case cases[] = {
        {SearchScope::all, ayah + translation + hadith + sections + words},
        {SearchScope::quran, ayah},
        {SearchScope::translations, translation},
        {SearchScope::hadith, hadith},
        {SearchScope::books, sections},
        {SearchScope::words, words},
    };
    for (const Case& c : cases) {
        for (bool exact : {false, true}) {
            SCOPED_TRACE(searchScopeKey(c.scope).toStdString() + (exact ? " exact" : ""));
            const SearchOutcome outcome = runSearch(*repo, term, c.scope, exact);
            EXPECT_FALSE(outcome.failed);
            EXPECT_EQ(kinds(outcome), c.expected);
        }
    }
}

TEST_F(SearchRunTest, PerWordFindsWordsApartTheExactPhraseOnlyTogether)
{
    auto repo = openRepo();
    // "Mit sabrtest und Geduld." in the German translation.
    struct Case {
        const char* query;
        bool exact;
        int translations;
    };
    const Case cases[] = {
        {"Geduld sabrtest", false, 1}, {"Geduld sabrtest", true, 0}, {"sabrtest und", true, 1},
        {"\"sabrtest und\"", true, 1}, {"sabrtest \"und", false, 1}, {"sabrtes", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query) + (c.exact ? " exact" : ""));
        const SearchOutcome outcome = runSearch(*repo, QString::fromUtf8(c.query), SearchScope::translations, c.exact);
        EXPECT_FALSE(outcome.failed);
        EXPECT_EQ(outcome.hits.size(), size_t(c.translations));
    }
}

TEST_F(SearchRunTest, TheWordSearchTakesTheQueryAsTyped)
{
    auto repo = openRepo();
    // Quotes stay in its pattern, and the exact switch does not touch it.
    EXPECT_EQ(runSearch(*repo, QStringLiteral("sabrtest-Probe"), SearchScope::words, true).words.size(), 1u);
    EXPECT_EQ(runSearch(*repo, QStringLiteral("\"sabrtest\""), SearchScope::words, false).words.size(), 0u);
    EXPECT_EQ(runSearch(*repo, QStringLiteral("\"sabrtest\""), SearchScope::words, true).words.size(), 0u);
    // The full-text searches drop those quotes.
    EXPECT_EQ(runSearch(*repo, QStringLiteral("\"sabrtest\""), SearchScope::quran, true).hits.size(), 1u);
}

TEST_F(SearchRunTest, ARejectedExpressionLeavesNoHitsAtAll)
{
    auto repo = openRepo();
    for (SearchScope scope : {SearchScope::all, SearchScope::quran, SearchScope::books}) {
        SCOPED_TRACE(searchScopeKey(scope).toStdString());
        const SearchOutcome outcome = runSearch(*repo, QStringLiteral("\"\""), scope, false);
        EXPECT_TRUE(outcome.failed);
        // The engine's verdict holds for good: the outcome may be kept.
        EXPECT_FALSE(outcome.transient);
        EXPECT_TRUE(outcome.hits.empty());
        EXPECT_TRUE(outcome.words.empty());
    }
    // The same text as a phrase, or for the word search alone, is no error.
    EXPECT_FALSE(runSearch(*repo, QStringLiteral("\"\""), SearchScope::all, true).failed);
    EXPECT_FALSE(runSearch(*repo, QStringLiteral("\"\""), SearchScope::words, false).failed);
    // Under two characters nothing runs.
    const SearchOutcome none = runSearch(*repo, QStringLiteral("\""), SearchScope::all, false);
    EXPECT_FALSE(none.failed);
    EXPECT_EQ(none.count(), 0);
}

TEST_F(SearchRunTest, AFailingWordSearchKeepsTheFullTextHits)
{
    {
        Database quran = Database::open(QDir(dir_.path()).filePath(QStringLiteral("quran.db")),
                                        Database::Mode::readWriteCreate);
        quran.exec(QStringLiteral("ALTER TABLE words RENAME TO words_gone"));
    }
    auto repo = openRepo();
    const SearchOutcome outcome = runSearch(*repo, QString::fromLatin1(test::sabr::term), SearchScope::all, false);
    EXPECT_TRUE(outcome.failed);
    EXPECT_TRUE(outcome.transient);
    EXPECT_EQ(outcome.hits.size(), 5u);
    EXPECT_TRUE(outcome.words.empty());
}

} // namespace
} // namespace kalimor
