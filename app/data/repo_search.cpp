// Repo: full-text searches over the FTS5 tables, the word-gloss search and the
// root reads.

#include "app/data/repo.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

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

// The rows that answer a query, in id order, each with whether it answers
// the query's preferred expression too. One statement walks the matching
// rows once; the preferred ids are gathered once beside it, so the rows need
// no second walk to be sorted. Reads the index alone, so it stays cheap for
// a word in every other row.
struct MatchingRow {
    qint64 id;
    bool preferred;
};

std::vector<MatchingRow> matchingRows(Database& db, const QString& table, const FullTextQuery& query)
{
    if (query.preferred.isEmpty()) {
        Statement st = db.query(QStringLiteral("SELECT rowid FROM %1 WHERE %1 MATCH ?1").arg(table), query.match);
        return collectMatches(st, [](const Row& row) { return MatchingRow{qint64(row.int64At(0)), false}; });
    }
    Statement st = db.query(QStringLiteral("SELECT rowid, rowid IN (SELECT rowid FROM %1 WHERE %1 MATCH ?2) "
                                           "FROM %1 WHERE %1 MATCH ?1")
                                .arg(table),
        query.match, query.preferred);
    return collectMatches(
        st, [](const Row& row) { return MatchingRow{qint64(row.int64At(0)), row.int64At(1) != 0}; });
}

// The ids of a set of rows, as a JSON array for json_each.
QString idList(const std::vector<qint64>& ids)
{
    QString out = QStringLiteral("[");
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += QString::number(ids[i]);
    }
    return out + QLatin1Char(']');
}

// A search over one of the two verse tables.
struct VerseSearch {
    const char* table;
    const char* kind;
    int snippetTokens;
    const char* extraColumns; // read for their type only
};

// The filter that keeps the chosen rows (the ids in ?5, the lowest in ?6,
// the highest in ?7) of a MATCH: the engine walks only the ids between the
// lowest and the highest, not every row that answers once more.
QString chosenRowsFilter(const QString& table)
{
    return QStringLiteral("AND %1.rowid >= ?6 AND %1.rowid <= ?7 AND +%1.rowid IN (SELECT value FROM json_each(?5))")
        .arg(table);
}

std::pair<qint64, qint64> idSpan(const std::vector<qint64>& ids)
{
    if (ids.empty())
        return {1, 0};
    const auto [low, high] = std::minmax_element(ids.begin(), ids.end());
    return {*low, *high};
}

Repo::SearchPage findVerses(Database& db, const VerseSearch& search, const FullTextQuery& query, int limit)
{
    const QString table = QString::fromLatin1(search.table);
    const std::vector<MatchingRow> all = matchingRows(db, table, query);
    Repo::SearchPage page;
    page.total = int(all.size());
    if (all.empty())
        return page;
    const QString columns = QStringLiteral("SELECT %1.rowid AS id, %3surah, ayah, snippet(%1, 0, ?2, "
                                           "?3, ?4, %2) AS snippet "
                                           "FROM %1 WHERE %1 MATCH ?1 ")
                                .arg(table)
                                .arg(search.snippetTokens)
                                .arg(QString::fromLatin1(search.extraColumns));
    const auto hit = [&search](const Row& row) {
        if (row.has("trans_key"))
            (void)row.text("trans_key"); // read for its type; the hit does not carry it
        return verseHit(search.kind, row);
    };
    const auto preferredCount
        = std::count_if(all.begin(), all.end(), [](const MatchingRow& r) { return r.preferred; });
    if (preferredCount == 0 || preferredCount == std::ptrdiff_t(all.size())) {
        // The text's own order: the first rows are the ones shown.
        Statement st = db.query(columns + QStringLiteral("LIMIT ?5"), query.match, kOpen, kClose, kCut, limit);
        page.hits = collectMatches(st, hit);
        return page;
    }
    std::vector<qint64> chosen;
    for (const bool wanted : {true, false}) {
        for (const MatchingRow& row : all) {
            if (int(chosen.size()) >= limit)
                break;
            if (row.preferred == wanted)
                chosen.push_back(row.id);
        }
    }
    const auto [low, high] = idSpan(chosen);
    Statement st = db.query(
        columns + chosenRowsFilter(table), query.match, kOpen, kClose, kCut, idList(chosen), low, high);
    std::map<qint64, SearchHit> found;
    for (auto& [id, h] : collectMatches(st, [&hit](const Row& row) {
             return std::pair{qint64(row.int64("id")), hit(row)};
         }))
        found.emplace(id, std::move(h));
    for (const qint64 id : chosen) {
        if (auto it = found.find(id); it != found.end())
            page.hits.push_back(std::move(it->second));
    }
    return page;
}

// Whether the trigram index can answer LIKE '%text%': it looks up the runs
// of three characters or more between the wildcards, and text without one
// leaves it nothing to look up. Counted in characters: SQLite 3.40 counts the
// run in bytes, and for text whose only runs are one or two accented letters
// (ḥ, ür) its index then finds no row at all, where the narrow table's scan
// finds them.
bool hasArabicScript(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF)
            || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
    });
}

bool glossIndexFinds(const QString& text)
{
    int run = 0;
    for (const uint c : text.toUcs4()) {
        run = (c == '%' || c == '_') ? 0 : run + 1;
        if (run >= 3)
            return true;
    }
    return false;
}

// Whether quran.db has the gloss tables, which one built before them lacks.
// Asked at each search: the catalogue is a few pages in the cache, a read of
// microseconds.
bool hasGlossIndex(Database& quran)
{
    return quran
        .query(QStringLiteral("SELECT COUNT(*) = 2 AS n FROM sqlite_master WHERE type = 'table' "
                              "AND name IN ('word_glosses', 'word_gloss_fts')"))
        .first([](const Row& row) { return row.int64("n") == 1; })
        .value_or(false);
}

} // namespace

Repo::SearchQueryError::SearchQueryError(const DbError& cause)
    : DbError(cause.sqliteMessage(), cause.code(), cause.extendedCode(), QStringLiteral("search query"))
{
}

std::vector<SearchHit> Repo::searchAyahs(const FullTextQuery& query)
{
    return findAyahs(query).hits;
}

std::vector<SearchHit> Repo::searchTranslations(const FullTextQuery& query, int limit)
{
    return findTranslations(query, limit).hits;
}

std::vector<SearchHit> Repo::searchSections(const FullTextQuery& query, int limit)
{
    return findSections(query, limit).hits;
}

std::vector<SearchHit> Repo::searchHadiths(const FullTextQuery& query, int limit)
{
    return findHadiths(query, limit).hits;
}

Repo::SearchPage Repo::findAyahs(const FullTextQuery& query, int limit)
{
    const VerseSearch search{"ayah_fts", "ayah", 14, ""};
    return findVerses(quranDb(), search, query, limit);
}

Repo::SearchPage Repo::findTranslations(const FullTextQuery& query, int limit)
{
    const VerseSearch search{"trans_fts", "translation", 18, "trans_key, "};
    return findVerses(quranDb(), search, query, limit);
}

Repo::SearchPage Repo::findSections(const FullTextQuery& query, int limit)
{
    return findInLibrary(query, limit, false);
}

Repo::SearchPage Repo::findHadiths(const FullTextQuery& query, int limit)
{
    return findInLibrary(query, limit, true);
}

const std::optional<std::vector<Repo::BookRun>>& Repo::bookRuns(bool hadiths)
{
    auto& cached = hadiths ? hadithRuns_ : sectionRuns_;
    if (cached)
        return *cached;
    const QString table = hadiths ? QStringLiteral("hadiths") : QStringLiteral("sections");
    std::vector<BookRun> runs = libraryDb()
                                    .query(QStringLiteral("SELECT t.book_id AS book_id, MIN(t.id) AS "
                                                          "first, MAX(t.id) AS last "
                                                          "FROM %1 t JOIN books ON books.id = t.book_id "
                                                          "GROUP BY t.book_id ORDER BY first")
                                               .arg(table))
                                    .collect([](const Row& row) {
                                        return BookRun{row.int64("first"), row.int64("last"), row.int64("book_id")};
    });
    const qint64 rows = libraryDb()
                            .query(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(table))
                            .first([](const Row& row) { return row.int64("n"); })
                            .value_or(0);
    const qint64 rowsInBooks = libraryDb()
                                   .query(QStringLiteral("SELECT COUNT(*) AS n FROM %1 t JOIN books ON "
                                                         "books.id = t.book_id")
                                              .arg(table))
                                   .first([](const Row& row) { return row.int64("n"); })
                                   .value_or(0);
    // Runs hold only when no book's ids reach into another's and no row
    // belongs to a book that is not listed (its id could lie inside a run).
    bool disjoint = rows == rowsInBooks;
    for (size_t i = 1; disjoint && i < runs.size(); ++i)
        disjoint = runs[i].first > runs[i - 1].last;
    cached = disjoint ? std::optional<std::vector<BookRun>>(std::move(runs)) : std::nullopt;
    return *cached;
}

Repo::SearchPage Repo::findInLibrary(const FullTextQuery& query, int limit, bool hadiths)
{
    const QString table = hadiths ? QStringLiteral("hadiths_fts") : QStringLiteral("sections_fts");
    // Which book each matching row belongs to, in id order.
    std::vector<std::pair<qint64, qint64>> rows; // id, book
    std::set<qint64> preferred;
    if (const auto& runs = bookRuns(hadiths)) {
        for (const MatchingRow& row : matchingRows(libraryDb(), table, query)) {
            const auto it = std::upper_bound(
                runs->begin(), runs->end(), row.id, [](qint64 v, const BookRun& r) { return v < r.first; });
            if (it != runs->begin() && row.id <= std::prev(it)->last) {
                rows.emplace_back(row.id, std::prev(it)->bookId);
                if (row.preferred)
                    preferred.insert(row.id);
            }
        }
    } else {
        Statement st = libraryDb().query(QStringLiteral("SELECT %1.rowid AS id, %1.book_id AS book_id FROM %1 "
                                                        "JOIN books ON books.id = %1.book_id WHERE %1 MATCH ?1")
                                             .arg(table),
            query.match);
        rows = collectMatches(st, [](const Row& row) {
            return std::pair<qint64, qint64>{row.int64("id"), row.int64("book_id")};
        });
        // A library whose books share id runs is rare: it walks the rows
        // as typed on their own.
        if (!query.preferred.isEmpty()) {
            for (const MatchingRow& row : matchingRows(libraryDb(), table, FullTextQuery(query.preferred)))
                preferred.insert(row.id);
        }
    }
    SearchPage page;
    page.total = int(rows.size());
    if (rows.empty())
        return page;
    // Each book's rows, those answering as typed first; books in text order.
    std::vector<qint64> bookOrder;
    std::map<qint64, std::vector<qint64>> byBook;
    for (const auto& [id, book] : rows) {
        if (++page.totalByBook[book] == 1)
            bookOrder.push_back(book);
    }
    for (const bool first : {true, false}) {
        for (const auto& [id, book] : rows) {
            if (preferred.count(id) == (first ? 1u : 0u))
                byBook[book].push_back(id);
        }
    }
    // One row of each book in turn, until the limit: every book with hits
    // shows some while the limit allows.
    std::map<qint64, size_t> share;
    for (int taken = 0; taken < limit;) {
        bool any = false;
        for (const qint64 book : bookOrder) {
            if (taken >= limit)
                break;
            if (share[book] < byBook[book].size()) {
                ++share[book];
                ++taken;
                any = true;
            }
        }
        if (!any)
            break;
    }
    std::vector<qint64> chosen;
    for (const qint64 book : bookOrder) {
        const std::vector<qint64>& ids = byBook[book];
        chosen.insert(chosen.end(), ids.begin(), ids.begin() + std::ptrdiff_t(share[book]));
    }
    const QString sql = hadiths ? QStringLiteral("SELECT hadiths_fts.rowid AS id, hadiths_fts.book_id AS "
                                                 "book_id, "
                                                 "hadiths_fts.hadith_id AS hadith_id, books.title AS title, "
                                                 // snippet() gives a column's opening words even
                                                 // when the hit lies in the other column: the
                                                 // translation's snippet when it holds a hit,
                                                 // else the Arabic one. CASE makes only the one.
                                                 "CASE WHEN kalimor_column_hit(hadiths_fts, 1) "
                                                 "THEN snippet(hadiths_fts, 1, ?2, ?3, ?4, 18) "
                                                 "ELSE snippet(hadiths_fts, 0, ?2, ?3, ?4, 14) END AS snippet "
                       "FROM hadiths_fts JOIN books ON books.id = hadiths_fts.book_id "
                                                 "WHERE hadiths_fts MATCH ?1 AND hadiths_fts.rowid >= ?6 AND hadiths_fts.rowid <= ?7 AND +hadiths_fts.rowid IN (SELECT "
                                                 "value FROM json_each(?5))")
                                : QStringLiteral("SELECT sections_fts.rowid AS id, sections_fts.book_id AS "
                                                 "book_id, "
                                                 "sections_fts.section_id AS section_id, books.title AS title, "
                                                 "snippet(sections_fts, 0, ?2, ?3, ?4, 18) AS snippet "
                                                 "FROM sections_fts JOIN books ON books.id = "
                                                 "sections_fts.book_id "
                                                 "WHERE sections_fts MATCH ?1 AND sections_fts.rowid >= ?6 AND sections_fts.rowid <= ?7 AND +sections_fts.rowid IN "
                                                 "(SELECT value FROM json_each(?5))");
    // The span of the chosen ids bounds the walk: the rows after the last
    // shown one are not met again.
    const auto [low, high] = idSpan(chosen);
    Statement st = libraryDb().query(sql, query.match, kOpen, kClose, kCut, idList(chosen), low, high);
    std::map<qint64, SearchHit> found;
    for (auto& [id, hit] : collectMatches(st, [hadiths](const Row& row) {
        SearchHit hit;
             hit.kind = hadiths ? QStringLiteral("hadith") : QStringLiteral("section");
        hit.title = row.text("title");
        hit.bookId = row.int64("book_id");
             if (hadiths) {
        hit.hadithId = row.int64("hadith_id");
                 hit.snippet = trimmedOrEmpty(row.optionalText("snippet"));
             } else {
                 hit.sectionId = row.int64("section_id");
                 hit.snippet = row.text("snippet");
             }
             return std::pair<qint64, SearchHit>{row.int64("id"), std::move(hit)};
         }))
        found.emplace(id, std::move(hit));
    page.hits.reserve(chosen.size());
    for (const qint64 id : chosen) {
        if (auto it = found.find(id); it != found.end())
            page.hits.push_back(std::move(it->second));
    }
    return page;
}

std::vector<QuranWord> Repo::searchWordGlosses(const QString& text, int limit)
{
    // The glosses are German and the transliterations Latin: a text with an
    // Arabic letter in it is in neither, and a short one would otherwise
    // cost a pass over every word to learn that.
    if (hasArabicScript(text))
        return {};
    const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    if (!hasGlossIndex(quranDb())) {
        // An older quran.db: one pass over the words.
        return quranDb()
            .query(QStringLiteral("SELECT * FROM words WHERE gloss_de LIKE ?1 OR "
                                  "translit LIKE ?1 LIMIT ?2"),
                   pattern, limit)
            .collect(&QuranWord::fromRow);
    }
    // The first ids that answer, in the order a scan of words met them (the
    // schema's word_glosses); SQLite checks the LIKE on each row the index
    // returns, so both ways find the rows of a scan. Each column's own
    // search stops at the limit: the first ids of the two together lie among
    // the first of each.
    const QString hits = glossIndexFinds(text)
        ? QStringLiteral("SELECT id FROM (SELECT rowid AS id FROM word_gloss_fts WHERE gloss_de LIKE ?1 "
                         "ORDER BY rowid LIMIT ?2) "
                         "UNION SELECT id FROM (SELECT rowid AS id FROM word_gloss_fts WHERE translit LIKE ?1 "
                         "ORDER BY rowid LIMIT ?2) "
                         "ORDER BY id LIMIT ?2")
        : QStringLiteral("SELECT id FROM word_glosses WHERE gloss_de LIKE ?1 OR translit LIKE ?1 "
                         "ORDER BY id LIMIT ?2");
    return quranDb()
        .query(QStringLiteral("WITH hit (id) AS (%1) "
                              "SELECT w.* FROM hit JOIN word_glosses g ON g.id = hit.id "
                              "JOIN words w ON w.surah = g.surah AND w.ayah = g.ayah AND w.pos = g.pos "
                              "ORDER BY hit.id")
                   .arg(hits),
               pattern, limit)
        .collect(&QuranWord::fromRow);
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
        .query(QStringLiteral("SELECT * FROM words WHERE root_bw = ?1 ORDER BY "
                              "surah, ayah, pos LIMIT ?2"),
            rootBw, limit)
        .collect(&QuranWord::fromRow);
}

std::vector<Repo::LexiconLine> Repo::lexiconForRoot(const QString& rootBw)
{
    // The bare gloss columns come from one row of the group, the same row for
    // both.
    return quranDb()
        .query(QStringLiteral("SELECT lemma_ar, gloss_de, gloss_en, COUNT(*) AS n FROM words "
                              "WHERE root_bw = ?1 AND lemma_ar IS NOT NULL "
                              "GROUP BY lemma_ar ORDER BY n DESC LIMIT ?2"),
               rootBw, kLexiconLimit)
        .collect([](const Row& row) {
            return LexiconLine{
                row.text("lemma_ar"), row.optionalText("gloss_de"), row.optionalText("gloss_en"), row.integer("n")};
        });
}

} // namespace kalimor
