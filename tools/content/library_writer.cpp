/*
 * Turns the row structs into inserts through statements that are prepared once and reused for each
 * row. Adding a book or a chapter returns its new id, which the caller passes on to the next
 * level, so a book comes before its chapters and a chapter before its sections. The sort counters
 * live in the writer, which makes the order of the calls the reading order.
 */
#include "tools/content/library_writer.h"

#include "tools/content/content_db.h"

namespace kalimor::content {

// The writer keeps a reference to the database, which must outlive it. The values in the add
// methods follow the column lists here by position, so a new column has to be added in both
// places.
LibraryWriter::LibraryWriter(Database& db)
    : db_(db)
    , category_(db.prepare(QStringLiteral("INSERT INTO categories (slug, name_de, name_en, sort) VALUES (?, ?, ?, ?)")))
    , book_(db.prepare(QStringLiteral(
          "INSERT INTO books (slug, category, title, title_ar, author, author_dates, lang, source, license, "
          "description_de, is_sample, kind, sort) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
    , chapter_(db.prepare(QStringLiteral("INSERT INTO chapters (book_id, title, sort) VALUES (?, ?, ?)")))
    , section_(db.prepare(QStringLiteral(
          "INSERT INTO sections (book_id, chapter_id, sort, heading, content, content_ar, anchor_kind, anchor_ref) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")))
    , hadith_(db.prepare(QStringLiteral(
          "INSERT INTO hadiths (book_id, division, hadith_no, arabic, english, reference) VALUES (?, ?, ?, ?, ?, ?)")))
{
}

void LibraryWriter::addCategory(const QString& slug, const QString& nameDe, const QString& nameEn)
{
    runWith(category_, slug, nameDe, nameEn, ++categorySort_);
}

qint64 LibraryWriter::addBook(const BookRow& b)
{
    // Sort positions leave room, so a book could later be placed between two.
    bookSort_ += 10;
    // The counter was raised first, so the books get 10, 20, 30 and so on.
    runWith(book_, b.slug, b.category, b.title, b.titleAr, b.author, b.authorDates, b.lang, b.source, b.license,
            b.descriptionDe, b.isSample ? 1 : 0, b.kind, bookSort_);
    return db_.lastInsertId();
}

qint64 LibraryWriter::addChapter(qint64 bookId, const QString& title)
{
    // The counter is not reset for a new book: if the first ends at chapter 12, the next begins at
    // 13. Order within a book is all it has to give.
    runWith(chapter_, bookId, title, ++chapterSort_);
    return db_.lastInsertId();
}

qint64 LibraryWriter::addSection(qint64 bookId, std::optional<qint64> chapterId, const SectionRow& s)
{
    runWith(section_, bookId, chapterId, ++sectionSort_, s.heading, s.content, s.contentAr, s.anchorKind, s.anchorRef);
    return db_.lastInsertId();
}

qint64 LibraryWriter::addHadith(qint64 bookId, const HadithRow& h)
{
    runWith(hadith_, bookId, h.division, h.number, h.arabic, h.english, h.reference);
    return db_.lastInsertId();
}

} // namespace kalimor::content
