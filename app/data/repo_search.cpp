// Repo: full-text searches over the FTS5 tables, the word-gloss search and the
// root reads.

#include "app/data/repo.h"

#include <sqlite3.h>

namespace kalimor {

namespace {

const QString kOpen = QString::fromUtf8(Repo::kHitOpen);
const QString kClose = QString::fromUtf8(Repo::kHitClose);
const QString kCut = QString::fromUtf8(Repo::kSnippetCut);

// Steps a MATCH statement to its end. The statement compiled, so an ordinary
// SQL error while it runs comes from the query text that FTS5 parses only now
// (a syntax error, an unknown column filter); other failures (I/O, a corrupt
// index, a row of the wrong type) stay what they are.
template <typename F>
auto collectMatches(Statement& st, F&& fn)
{
    try {
        return st.collect(std::forward<F>(fn));
    } catch (const DbTypeError&) {
        throw;
    } catch (const DbError& e) {
        if (e.code() == SQLITE_ERROR)
            throw Repo::SearchQueryError(e);
        throw;
    }
}

int verseSurah(const Row& row)
{
    const std::int64_t surah = row.int64("surah");
    if (!isValidSurah(surah))
        throw DbTypeError(QStringLiteral("search hit with surah %1 outside 1..114").arg(surah));
    return int(surah);
}

QString verseTitle(int surah, int ayah)
{
    return QStringLiteral("Sure %1:%2").arg(surah).arg(ayah);
}

SearchHit verseHit(const char* kind, const Row& row)
{
    SearchHit hit;
    hit.kind = QString::fromLatin1(kind);
    hit.surah = verseSurah(row);
    hit.ayah = row.integer("ayah");
    hit.title = verseTitle(*hit.surah, *hit.ayah);
    hit.snippet = row.text("snippet");
    return hit;
}

QString trimmedOrEmpty(const std::optional<QString>& text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

Repo::SearchQueryError::SearchQueryError(const DbError& cause)
    : DbError(cause.sqliteMessage(), cause.code(), cause.extendedCode(), QStringLiteral("search query"))
{
}

std::vector<SearchHit> Repo::searchAyahs(const QString& query)
{
    Statement st = quranDb().query(
        QStringLiteral("SELECT surah, ayah, snippet(ayah_fts, 0, ?2, ?3, ?4, 14) AS snippet "
                       "FROM ayah_fts WHERE ayah_fts MATCH ?1 LIMIT ?5"),
        query, kOpen, kClose, kCut, kAyahSearchLimit);
    return collectMatches(st, [](const Row& row) { return verseHit("ayah", row); });
}

std::vector<SearchHit> Repo::searchTranslations(const QString& query, int limit)
{
    Statement st = quranDb().query(
        QStringLiteral("SELECT trans_key, surah, ayah, snippet(trans_fts, 0, ?2, ?3, ?4, 18) AS snippet "
                       "FROM trans_fts WHERE trans_fts MATCH ?1 LIMIT ?5"),
        query, kOpen, kClose, kCut, limit);
    return collectMatches(st, [](const Row& row) {
        (void)row.text("trans_key"); // read for its type; the hit does not carry it
        return verseHit("translation", row);
    });
}

std::vector<SearchHit> Repo::searchSections(const QString& query, int limit)
{
    Statement st = libraryDb().query(
        QStringLiteral("SELECT sections_fts.book_id AS book_id, sections_fts.section_id AS section_id, "
                       "books.title AS title, snippet(sections_fts, 0, ?2, ?3, ?4, 18) AS snippet "
                       "FROM sections_fts JOIN books ON books.id = sections_fts.book_id "
                       "WHERE sections_fts MATCH ?1 LIMIT ?5"),
        query, kOpen, kClose, kCut, limit);
    return collectMatches(st, [](const Row& row) {
        SearchHit hit;
        hit.kind = QStringLiteral("section");
        hit.title = row.text("title");
        hit.snippet = row.text("snippet");
        hit.bookId = row.int64("book_id");
        hit.sectionId = row.int64("section_id");
        return hit;
    });
}

std::vector<SearchHit> Repo::searchHadiths(const QString& query, int limit)
{
    Statement st = libraryDb().query(
        QStringLiteral("SELECT hadiths_fts.book_id AS book_id, hadiths_fts.hadith_id AS hadith_id, "
                       "books.title AS title, "
                       "snippet(hadiths_fts, 1, ?2, ?3, ?4, 18) AS translation_snippet, "
                       "snippet(hadiths_fts, 0, ?2, ?3, ?4, 14) AS arabic_snippet "
                       "FROM hadiths_fts JOIN books ON books.id = hadiths_fts.book_id "
                       "WHERE hadiths_fts MATCH ?1 LIMIT ?5"),
        query, kOpen, kClose, kCut, limit);
    return collectMatches(st, [](const Row& row) {
        SearchHit hit;
        hit.kind = QStringLiteral("hadith");
        hit.title = row.text("title");
        hit.bookId = row.int64("book_id");
        hit.hadithId = row.int64("hadith_id");
        // snippet() gives a column's opening words even when the hit lies in
        // the other column; the translation's snippet only counts when the hit
        // marker is in it, else the Arabic one shows where the hit is.
        const QString translation = trimmedOrEmpty(row.optionalText("translation_snippet"));
        hit.snippet = translation.contains(kOpen) ? translation
                                                  : trimmedOrEmpty(row.optionalText("arabic_snippet"));
        return hit;
    });
}

std::vector<QuranWord> Repo::searchWordGlosses(const QString& text, int limit)
{
    const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    return quranDb()
        .query(QStringLiteral("SELECT * FROM words WHERE gloss_de LIKE ?1 OR translit LIKE ?1 LIMIT ?2"), pattern,
               limit)
        .collect(&Repo::_word);
}

std::vector<Repo::RootHit> Repo::searchRoots(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QString arabicPattern = QLatin1Char('%') + trimmed + QLatin1Char('%');
    const QString latinPattern = QLatin1Char('%') + trimmed.toLower() + QLatin1Char('%');
    const auto hit = [](const Row& row) {
        return RootHit{row.text("root_bw"), row.text("root_ar"), row.integer("n")};
    };
    // The same match and grouping over the distinct roots (word_tables.h),
    // some 1,600 rows instead of every word. Ties go by the Buckwalter root,
    // descending: the order SQLite's bounded sort gave them when the words
    // query named no order for them, kept so that the list does not change.
    // The Arabic side matches the normalised root with the typed text
    // normalised alike, so that امن finds أمن and vowels typed do no harm.
    // Text that normalises to nothing (Latin, digits) matches no Arabic
    // root, unless nothing was typed at all: a NULL pattern matches no row.
    if (hasWordTables()) {
        const QString normalised = normalizeArabic(trimmed);
        const std::optional<QString> normPattern = normalised.isEmpty() && !trimmed.isEmpty()
            ? std::nullopt
            : std::optional<QString>(QLatin1Char('%') + normalised + QLatin1Char('%'));
        return quranDb()
            .query(QStringLiteral("SELECT root_bw, MAX(root_ar) AS root_ar, SUM(n) AS n FROM root_counts "
                                  "WHERE root_norm LIKE ?1 OR root_bw LIKE ?2 "
                                  "GROUP BY root_bw ORDER BY n DESC, root_bw DESC LIMIT ?3"),
                   normPattern, latinPattern, kRootSearchLimit)
            .collect(hit);
    }
    // An older quran.db.
    // MAX picks the Arabic root of one word of the group, passing over NULLs.
    // NOT INDEXED: left to itself the planner groups along the root index and
    // fetches every row from the table out of order, ten times slower than
    // one pass over the table.
    return quranDb()
        .query(QStringLiteral("SELECT root_bw, MAX(root_ar) AS root_ar, COUNT(*) AS n FROM words NOT INDEXED "
                              "WHERE root_ar LIKE ?1 OR root_bw LIKE ?2 "
                              "GROUP BY root_bw ORDER BY n DESC, root_bw DESC LIMIT ?3"),
               arabicPattern, latinPattern, kRootSearchLimit)
        .collect(hit);
}

int Repo::rootCount(const QString& rootBw)
{
    return quranDb()
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM words WHERE root_bw = ?1"), rootBw)
        .first([](const Row& row) { return row.integer("n"); })
        .value_or(0);
}

std::vector<QuranWord> Repo::wordsByRoot(const QString& rootBw, int limit)
{
    return quranDb()
        .query(QStringLiteral("SELECT * FROM words WHERE root_bw = ?1 ORDER BY surah, ayah, pos LIMIT ?2"), rootBw,
               limit)
        .collect(&Repo::_word);
}

std::vector<Repo::LexiconLine> Repo::lexiconForRoot(const QString& rootBw)
{
    // The bare gloss columns come from one row of the group, the same row for both.
    return quranDb()
        .query(QStringLiteral("SELECT lemma_ar, gloss_de, gloss_en, COUNT(*) AS n FROM words "
                              "WHERE root_bw = ?1 AND lemma_ar IS NOT NULL "
                              "GROUP BY lemma_ar ORDER BY n DESC LIMIT ?2"),
               rootBw, kLexiconLimit)
        .collect([](const Row& row) {
            return LexiconLine{row.text("lemma_ar"), row.optionalText("gloss_de"), row.optionalText("gloss_en"),
                               row.integer("n")};
        });
}

} // namespace kalimor
