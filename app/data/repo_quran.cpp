// Repo: the Quran text, words, translations, pages and juz (quran.db).

#include "app/data/repo.h"

#include <algorithm>

namespace kalimor {

// Reads surahs, words, verse texts, translations and the page and juz starts from quran.db. Calls
// go straight to the database, except that the words of whole surahs are kept in a small cache
// ordered by last use. Reads of a single text give nullopt when there is no row, whereas the page
// and juz methods fall back to a default. startOf turns a page or juz number into its first verse,
// and locate goes the other way over the same tables.
std::vector<Surah> Repo::surahs()
{
    return quranDb().prepare(QStringLiteral("SELECT * FROM surahs ORDER BY id")).collect(&Surah::fromRow);
}

std::vector<QuranWord> Repo::words(int surah, int ayah)
{
    return quranDb()
        .query(QStringLiteral("SELECT * FROM words WHERE surah = ?1 AND ayah = ?2 ORDER BY pos"), surah, ayah)
        .collect(&QuranWord::fromRow);
}

// The result is shared and read-only, so a caller may keep it after the cache has dropped that
// surah.
SurahWordsPtr Repo::wordsForSurah(int surah)
{
    const auto hit = std::find_if(wordCache_.begin(), wordCache_.end(),
                                  [surah](const auto& entry) { return entry.first == surah; });
    if (hit != wordCache_.end()) {
        // Most recently used goes to the end.
        auto entry = std::move(*hit);
        // The entry is moved out first because erasing invalidates hit. It is then copied back in,
        // not moved, since the return still reads it.
        wordCache_.erase(hit);
        wordCache_.push_back(entry);
        return entry.second;
    }
    // An invalid number gets an empty map that is not cached, so it cannot push out a real surah.
    if (!isValidSurah(surah))
        return std::make_shared<const SurahWords>();

    auto grouped = std::make_shared<SurahWords>();
    Statement st = quranDb().query(QStringLiteral("SELECT * FROM words WHERE surah = ?1 ORDER BY ayah, pos"), surah);
    while (st.step()) {
        // Rows come by ayah and pos, so each verse's list fills in word order.
        QuranWord word = QuranWord::fromRow(st.row());
        (*grouped)[word.ayah].push_back(std::move(word));
    }
    SurahWordsPtr words = std::move(grouped);
    wordCache_.emplace_back(surah, words);
    // Hits move to the end, so the front is the least recently used: after loading 1, 2, 3 and
    // asking for 1 again, 2 is the next to go.
    if (wordCache_.size() > std::size_t(kWordCacheSize))
        wordCache_.erase(wordCache_.begin());
    return words;
}

std::optional<QString> Repo::ayahText(int surah, int ayah)
{
    return quranDb()
        .query(QStringLiteral("SELECT text_ar FROM ayahs WHERE surah = ?1 AND ayah = ?2 LIMIT 1"), surah, ayah)
        .first([](const Row& row) { return row.text("text_ar"); });
}

std::map<int, QString> Repo::ayahTexts(int surah)
{
    // The map sorts by ayah, so the query needs no order.
    std::map<int, QString> out;
    quranDb()
        .query(QStringLiteral("SELECT ayah, text_ar FROM ayahs WHERE surah = ?1"), surah)
        .forEach([&out](const Row& row) { out.emplace(row.integer("ayah"), row.text("text_ar")); });
    return out;
}

std::vector<TranslationInfo> Repo::translations()
{
    return quranDb().prepare(QStringLiteral("SELECT * FROM translations ORDER BY sort")).collect(&TranslationInfo::fromRow);
}

std::optional<QString> Repo::translationText(const QString& translationKey, int surah, int ayah)
{
    return quranDb()
        .query(QStringLiteral("SELECT text FROM ayah_translations WHERE trans_key = ?1 AND surah = ?2 AND ayah = ?3 "
                              "LIMIT 1"),
               translationKey, surah, ayah)
        .first([](const Row& row) { return row.text("text"); });
}

int Repo::pageCount()
{
    const auto last = quranDb()
                          .prepare(QStringLiteral("SELECT MAX(idx) AS last FROM page_starts"))
                          .first([](const Row& row) { return row.optionalInt64("last"); });
    // MAX over an empty table still returns one row, holding NULL. The outer optional covers a
    // missing row and the inner one that NULL; both lead to the default.
    return last && *last ? int(**last) : kDefaultPageCount;
}

namespace {

// The two start tables by their fixed names; no other text ever reaches these
// statements.
QString startTableName(Repo::StartTable table)
{
    return table == Repo::StartTable::pages ? QStringLiteral("page_starts") : QStringLiteral("juz_starts");
}

} // namespace

// A number without a row gives 1:1, the beginning of the Quran.
VerseRef Repo::startOf(StartTable table, int number)
{
    const QString sql = QStringLiteral("SELECT surah, ayah FROM %1 WHERE idx = ?1 LIMIT 1").arg(startTableName(table));
    return quranDb()
        .query(sql, number)
        .first([](const Row& row) { return VerseRef{row.integer("surah"), row.integer("ayah")}; })
        .value_or(VerseRef{1, 1});
}

JuzPage Repo::locate(int surah, int ayah)
{
    // Takes the last start at or before the verse. With starts 1:1, 2:1 and 2:6 as idx 1 to 3,
    // verse 2:5 matches the first two and gets 2. A verse before every start, or an empty table,
    // gives 1.
    const auto indexOf = [&](StartTable table) {
        // Relies on the starts growing with idx, as the printed layout does.
        const QString sql = QStringLiteral("SELECT idx FROM %1 WHERE surah < ?1 OR (surah = ?1 AND ayah <= ?2) "
                                           "ORDER BY idx DESC LIMIT 1")
                                .arg(startTableName(table));
        return quranDb().query(sql, surah, ayah).first([](const Row& row) { return row.integer("idx"); }).value_or(1);
    };
    const int juz = indexOf(StartTable::juz);
    const int page = indexOf(StartTable::pages);
    return {juz, page};
}

} // namespace kalimor
