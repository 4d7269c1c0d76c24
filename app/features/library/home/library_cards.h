#pragma once

// What the library home's cards show, built from the records alone: the
// works read last, the covers, the shelves of a category and the verse
// bookmarks. LibraryScreenState (library_screen.h) loads the records and
// hands these to its lists.

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "app/data/models.h"
#include "app/data/repo.h"

namespace kalimor {

// The verse numbers as "surah:verse".
QString verseNumbers(int surah, int ayah);

// The book id of a reading-position key "book:<id>"; none for any other key
// or a rest that is not a whole number.
std::optional<qint64> bookIdOfReadingKey(const QString& key);

// The books of `keys` (newest first) that name a book of `books`, in that
// order; other keys are skipped.
std::vector<Book> continueReading(const std::vector<QString>& keys, const std::vector<Book>& books);

// What a cover shows: a book of the library or a commentary of the tafsir
// database.
struct BookCover {
    enum class Kind { book, tafsir };
    Kind kind = Kind::book;
    qint64 bookId = 0;
    QString tafsirKey;
    QString title;
    // Empty when the work has none.
    QString titleAr;
    QString authorLine;
    QString badge;
    bool isHadith = false;

    bool operator==(const BookCover&) const = default;
};

BookCover bookCover(const Book& book);
BookCover tafsirCover(const TafsirInfo& tafsir);

// One category's shelf: its heading and its covers.
struct Shelf {
    QString slug;
    QString name;
    QList<BookCover> covers;
};

// One shelf per category but "quran", in the categories' order, each with
// its books in the order of `books`; the "tafsir" shelf lists the
// commentaries first. A shelf without covers is left out.
std::vector<Shelf> buildShelves(const std::vector<Category>& categories, const std::vector<Book>& books,
                                const std::vector<TafsirInfo>& tafsirs);

// One verse bookmark as its card shows it.
struct BookmarkCard {
    int surah = 0;
    int ayah = 0;
    // The stored label, or "surah:verse" when there is none.
    QString line;
    // Empty when the verse has none in the chosen translation.
    QString translation;

    bool operator==(const BookmarkCard&) const = default;
};

// The cards of `bookmarks` in their order. A bookmark whose surah is not in
// `surahs` (ordered by id) or whose verse lies beyond its surah is skipped.
QList<BookmarkCard> bookmarkCards(const std::vector<Repo::VerseBookmark>& bookmarks,
                                  const std::vector<Surah>& surahs,
                                  const std::function<std::optional<QString>(int surah, int ayah)>& translation);

} // namespace kalimor
