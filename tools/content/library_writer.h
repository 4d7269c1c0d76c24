#pragma once

// Writes the rows of library.db: books with their chapters and sections, and
// the hadiths of the collections. Ids and sort positions are handed out in
// the order things are added, so a book's chapters and sections read back in
// the order of their source.

#include "app/data/db.h"

#include <QString>

#include <optional>

namespace kalimor::content {

struct BookRow {
    QString slug;
    QString category;
    QString title;
    std::optional<QString> titleAr;
    QString author;
    std::optional<QString> authorDates;
    QString lang;
    QString source;
    QString license;
    std::optional<QString> descriptionDe;
    bool isSample = false;
    std::optional<QString> kind; // "hadith" for a collection, else nothing
};

struct SectionRow {
    std::optional<QString> heading;
    QString content;
    std::optional<QString> contentAr;
    std::optional<QString> anchorKind;
    std::optional<QString> anchorRef;
};

struct HadithRow {
    std::optional<QString> division;
    std::optional<int> number;
    std::optional<QString> arabic;
    std::optional<QString> english;
    std::optional<QString> reference;
};

class LibraryWriter {
public:
    explicit LibraryWriter(Database& db);

    void addCategory(const QString& slug, const QString& nameDe, const QString& nameEn);
    qint64 addBook(const BookRow& book);
    qint64 addChapter(qint64 bookId, const QString& title);
    qint64 addSection(qint64 bookId, std::optional<qint64> chapterId, const SectionRow& section);
    qint64 addHadith(qint64 bookId, const HadithRow& hadith);

private:
    Database& db_;
    Statement category_, book_, chapter_, section_, hadith_;
    int categorySort_ = 0;
    int bookSort_ = 0;
    int chapterSort_ = 0;
    int sectionSort_ = 0;
};

} // namespace kalimor::content
