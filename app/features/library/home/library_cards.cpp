/*
 * Turns library records into the values the home screen's cards show. The functions hold no state:
 * records come in as parameters and copies go out, so a result stays valid when the caller
 * replaces its records. Reading keys are parsed and then looked up by book id, shelves gather
 * covers category by category, and bookmarks are checked against the surah list before a card is
 * made.
 */
#include "app/features/library/home/library_cards.h"

#include <algorithm>
#include <unordered_map>

#include "app/l10n/strings.h"
#include "app/theme/category_names.h"

namespace kalimor {

namespace {

const QString kReadingKeyPrefix = QStringLiteral("book:");
const QString kTafsirSlug = QStringLiteral("tafsir");
const QString kQuranSlug = QStringLiteral("quran");

} // namespace

QString verseNumbers(int surah, int ayah)
{
    return QString::number(surah) + QLatin1Char(':') + QString::number(ayah);
}

std::optional<qint64> bookIdOfReadingKey(const QString& key)
{
    if (!key.startsWith(kReadingKeyPrefix))
        return std::nullopt;
    bool ok = false;
    // The number must fill the whole rest of the key: "book:12" gives 12, while "book:" and
    // "book:12a" leave ok false and yield nothing.
    const qint64 id = QStringView(key).mid(kReadingKeyPrefix.size()).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

std::vector<Book> continueReading(const std::vector<QString>& keys, const std::vector<Book>& books)
{
    std::unordered_map<qint64, const Book*> byId;
    // The map points into books, which stays unchanged until the return; of two books with one id,
    // emplace keeps the first.
    for (const Book& b : books)
        byId.emplace(b.id, &b);
    std::vector<Book> out;
    for (const QString& key : keys) {
        const std::optional<qint64> id = bookIdOfReadingKey(key);
        if (!id)
            continue;
        const auto found = byId.find(*id);
        if (found != byId.end())
            out.push_back(*found->second);
    }
    return out;
}

BookCover bookCover(const Book& book)
{
    BookCover c;
    c.kind = BookCover::Kind::book;
    c.bookId = book.id;
    c.title = book.title;
    c.titleAr = book.titleAr.value_or(QString());
    c.authorLine = book.author;
    if (book.authorDates && !book.authorDates->isEmpty())
        c.authorLine += QStringLiteral(" · ") + *book.authorDates;
    c.badge = book.isSample ? S::sampleContent() : book.lang.toUpper();
    c.isHadith = book.isHadithCollection();
    return c;
}

BookCover tafsirCover(const TafsirInfo& tafsir)
{
    BookCover c;
    c.kind = BookCover::Kind::tafsir;
    c.tafsirKey = tafsir.key;
    c.title = shortTafsirTitle(tafsir.title);
    c.titleAr = QStringLiteral("تفسير");
    c.authorLine = tafsir.author;
    c.badge = tafsir.lang.toUpper();
    return c;
}

std::vector<Shelf> buildShelves(const std::vector<Category>& categories, const std::vector<Book>& books,
                                const std::vector<TafsirInfo>& tafsirs)
{
    std::vector<Shelf> shelves;
    for (const Category& category : categories) {
        if (category.slug == kQuranSlug)
            continue;
        Shelf shelf;
        shelf.slug = category.slug;
        shelf.name = categoryTitle(category.slug, category.nameDe);
        if (category.slug == kTafsirSlug) {
            for (const TafsirInfo& t : tafsirs)
                shelf.covers.append(tafsirCover(t));
        }
        // Runs for the tafsir shelf too, after its commentaries. A book whose category is not
        // among categories lands on no shelf.
        for (const Book& b : books) {
            if (b.category == category.slug)
                shelf.covers.append(bookCover(b));
        }
        if (!shelf.covers.isEmpty())
            shelves.push_back(std::move(shelf));
    }
    return shelves;
}

QList<BookmarkCard> bookmarkCards(const std::vector<Repo::VerseBookmark>& bookmarks,
                                  const std::vector<Surah>& surahs,
                                  const std::function<std::optional<QString>(int surah, int ayah)>& translation)
{
    QList<BookmarkCard> cards;
    for (const Repo::VerseBookmark& b : bookmarks) {
        const auto s = std::find_if(surahs.begin(), surahs.end(), [&](const Surah& x) { return x.id == b.surah; });
        // The upper bound applies only to a known verse count: with ayahCount 7, verse 8 is
        // dropped, while with ayahCount 0 any verse from 1 up passes.
        if (s == surahs.end() || b.ayah < 1 || (s->ayahCount > 0 && b.ayah > s->ayahCount))
            continue;
        BookmarkCard card;
        card.surah = b.surah;
        card.ayah = b.ayah;
        card.line = b.label && !b.label->isEmpty() ? *b.label : verseNumbers(b.surah, b.ayah);
        // An empty function is allowed and leaves the translation blank; calling it would throw.
        if (translation)
            card.translation = translation(b.surah, b.ayah).value_or(QString());
        cards.append(card);
    }
    return cards;
}

} // namespace kalimor
