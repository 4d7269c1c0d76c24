// Repo: the commentaries (tafsir.db) and the library with its hadith
// collections (library.db).

#include "app/data/repo.h"

namespace kalimor {

// ---- Tafsir -------------------------------------------------------------------

std::vector<TafsirInfo> Repo::tafsirs()
{
    return tafsirDb().prepare(QStringLiteral("SELECT * FROM tafsirs ORDER BY sort")).collect(&TafsirInfo::fromRow);
}

namespace {

// The row of tafsir_ayahs that holds the text of verse ?3 of surah ?2 in
// commentary ?1: its own, or that of its group's first verse.
constexpr const char* kTextRow =
    "FROM tafsir_ayahs WHERE tafsir_key = ?1 AND surah = ?2 AND ayah = COALESCE("
    "(SELECT text_ayah FROM tafsir_group_verses WHERE tafsir_key = ?1 AND surah = ?2 AND ayah = ?3), ?3) LIMIT 1";

QString textRowQuery(const char* columns)
{
    return QStringLiteral("SELECT %1 %2").arg(QLatin1String(columns), QLatin1String(kTextRow));
}

} // namespace

std::optional<QString> Repo::tafsirText(const QString& tafsirKey, int surah, int ayah)
{
    return tafsirDb()
        .query(textRowQuery("text"), tafsirKey, surah, ayah)
        .first([](const Row& row) { return row.text("text"); });
}

std::optional<int> Repo::tafsirTextVerse(const QString& tafsirKey, int surah, int ayah)
{
    return tafsirDb()
        .query(textRowQuery("ayah"), tafsirKey, surah, ayah)
        .first([](const Row& row) { return int(row.int64("ayah")); });
}

std::vector<int> Repo::tafsirTextVerses(const QString& tafsirKey, int surah)
{
    return tafsirDb()
        .query(QStringLiteral("SELECT ayah FROM tafsir_ayahs WHERE tafsir_key = ?1 AND surah = ?2 ORDER BY ayah"),
               tafsirKey, surah)
        .collect([](const Row& row) { return int(row.int64("ayah")); });
}

bool Repo::hasTextStruct()
{
    if (!hasTextStruct_) {
        hasTextStruct_ = tafsirDb()
                             .prepare(QStringLiteral("SELECT EXISTS(SELECT 1 FROM pragma_table_info('tafsir_ayahs') "
                                                     "WHERE name = 'text_struct') AS present"))
                             .first([](const Row& row) { return row.int64("present") == 1; })
                             .value_or(false);
    }
    return *hasTextStruct_;
}

std::optional<QList<QJsonObject>> Repo::tafsirStruct(const QString& tafsirKey, int surah, int ayah)
{
    if (!hasTextStruct())
        return std::nullopt;
    const auto value = tafsirDb()
                           .query(textRowQuery("text_struct"), tafsirKey, surah, ayah)
                           .first([](const Row& row) { return row.optionalText("text_struct"); });
    if (!value || !*value || (*value)->isEmpty())
        return std::nullopt;
    return decodeBlocks(**value);
}

std::vector<Repo::TafsirVerseText> Repo::tafsirSurahTexts(const QString& tafsirKey, int surah)
{
    // Rows of group verses other than the first are never stored here, so
    // the primary key's range scan yields each group once.
    const bool withStruct = hasTextStruct();
    const QString sql = withStruct
                            ? QStringLiteral("SELECT ayah, text, text_struct FROM tafsir_ayahs "
                                             "WHERE tafsir_key = ?1 AND surah = ?2 ORDER BY ayah")
                            : QStringLiteral("SELECT ayah, text FROM tafsir_ayahs "
                                             "WHERE tafsir_key = ?1 AND surah = ?2 ORDER BY ayah");
    return tafsirDb().query(sql, tafsirKey, surah).collect([withStruct](const Row& row) {
        TafsirVerseText v;
        v.ayah = row.integer("ayah");
        v.text = row.text("text");
        if (withStruct) {
            v.textStruct = row.optionalText("text_struct");
            if (v.textStruct && v.textStruct->isEmpty())
                v.textStruct.reset();
        }
        return v;
    });
}

// ---- Library ------------------------------------------------------------------

std::vector<Category> Repo::categories()
{
    return libraryDb().prepare(QStringLiteral("SELECT * FROM categories ORDER BY sort")).collect(&Category::fromRow);
}

std::vector<Book> Repo::books()
{
    return libraryDb().prepare(QStringLiteral("SELECT * FROM books ORDER BY sort, id")).collect(&Book::fromRow);
}

std::optional<Book> Repo::bookBySlug(const QString& slug)
{
    return libraryDb()
        .query(QStringLiteral("SELECT * FROM books WHERE slug = ?1 LIMIT 1"), slug)
        .first(&Book::fromRow);
}

std::vector<Chapter> Repo::chapters(qint64 bookId)
{
    return libraryDb()
        .query(QStringLiteral("SELECT * FROM chapters WHERE book_id = ?1 ORDER BY sort"), bookId)
        .collect(&Chapter::fromRow);
}

std::vector<Section> Repo::sections(qint64 chapterId)
{
    return libraryDb()
        .query(QStringLiteral("SELECT * FROM sections WHERE chapter_id = ?1 ORDER BY sort"), chapterId)
        .collect(&Section::fromRow);
}

std::optional<Book> Repo::bookById(qint64 bookId)
{
    return libraryDb()
        .query(QStringLiteral("SELECT * FROM books WHERE id = ?1 LIMIT 1"), bookId)
        .first(&Book::fromRow);
}

std::vector<Repo::ChapterSection> Repo::bookSections(qint64 bookId)
{
    // The chapters are found by book through their index, each chapter's
    // sections through (chapter_id, sort); sections without a chapter never
    // join. The id breaks ties of `sort` as the index's row order would.
    return libraryDb()
        .query(QStringLiteral("SELECT s.* FROM chapters c JOIN sections s ON s.chapter_id = c.id "
                              "WHERE c.book_id = ?1 ORDER BY s.chapter_id, s.sort, s.id"),
               bookId)
        .collect([](const Row& row) { return ChapterSection{row.int64("chapter_id"), Section::fromRow(row)}; });
}

std::optional<Section> Repo::sectionById(qint64 sectionId)
{
    return libraryDb()
        .query(QStringLiteral("SELECT * FROM sections WHERE id = ?1 LIMIT 1"), sectionId)
        .first(&Section::fromRow);
}

namespace {

// The hadiths of book ?1, the first `limit` in id order, with `columns`;
// with a division only those of it.
Statement hadithsQuery(Database& db, const char* columns, qint64 bookId, const std::optional<QString>& division,
                       int limit)
{
    if (!division)
        return db.query(
            QStringLiteral("SELECT %1 FROM hadiths WHERE book_id = ?1 ORDER BY id LIMIT ?2").arg(QLatin1String(columns)),
            bookId, limit);
    // The same expression as hadithDivisions, so the hadiths without a
    // division stay reachable under the empty one.
    return db.query(QStringLiteral("SELECT %1 FROM hadiths WHERE book_id = ?1 AND COALESCE(division, '') = ?2 "
                                   "ORDER BY id LIMIT ?3")
                        .arg(QLatin1String(columns)),
                    bookId, *division, limit);
}

} // namespace

std::vector<Hadith> Repo::hadiths(qint64 bookId, const std::optional<QString>& division)
{
    return hadithsQuery(libraryDb(), "*", bookId, division, kHadithLimit).collect(&Hadith::fromRow);
}

std::vector<Hadith> Repo::hadithHeads(qint64 bookId, const std::optional<QString>& division)
{
    // The texts are most of a row's bytes and their conversion most of its
    // reading; the grade follows them in the row, which costs only a walk
    // over the record's pages.
    return hadithsQuery(libraryDb(), "id, book_id, division, hadith_no, grade", bookId, division, kHadithLimit)
        .collect([](const Row& row) {
            Hadith h;
            h.id = row.int64("id");
            h.bookId = row.int64("book_id");
            h.division = row.optionalText("division").value_or(QString());
            const auto number = row.optionalInt64("hadith_no");
            h.hadithNo = number ? int(*number) : 0;
            h.grade = row.optionalText("grade");
            return h;
        });
}

std::vector<QString> Repo::hadithDivisions(qint64 bookId)
{
    return libraryDb()
        .query(QStringLiteral("SELECT COALESCE(division, '') AS division, MIN(id) AS first_id FROM hadiths "
                              "WHERE book_id = ?1 GROUP BY COALESCE(division, '') ORDER BY first_id"),
               bookId)
        .collect([](const Row& row) { return row.text("division"); });
}

std::optional<Hadith> Repo::hadithById(qint64 hadithId)
{
    return libraryDb()
        .query(QStringLiteral("SELECT * FROM hadiths WHERE id = ?1 LIMIT 1"), hadithId)
        .first(&Hadith::fromRow);
}

std::vector<Section> Repo::sharhForHadith(int hadithNo)
{
    return libraryDb()
        .query(QStringLiteral("SELECT * FROM sections WHERE anchor_kind = 'hadith' AND anchor_ref = ?1 ORDER BY sort"),
               QStringLiteral("tedrin40:%1").arg(hadithNo))
        .collect(&Section::fromRow);
}

} // namespace kalimor
