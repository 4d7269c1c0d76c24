// The hadith archive in library.db: the great collections and the smaller
// forties as hadith collections, the other hadith books as bilingual books.

#include "tools/content/library_build.h"

#include <QSet>

namespace kalimor::content {

namespace {

// One row of the tables below. The texts are UTF-8 literals with non-ASCII letters, so they are
// converted with fromUtf8; only the plain ASCII folder and slug also go through QLatin1String for
// paths and log lines.
struct CollectionSpec {
    const char* folder;  // under hadith/db/by_chapter/
    const char* slug;
    const char* category;
    const char* author;
    // May be nullptr, as for the qudsi forty; opt() then leaves the dates unset.
    const char* authorDates;
    const char* descriptionDe;
};

// Other parts open collections by slug: al-Bukhari's is "vessam", as the
// forty's is "tedrin40"; the titles stay the archive's.
const CollectionSpec kMainCollections[] = {
    {"the_9_books/bukhari", "vessam", "hadith", "al-Bukhari", "194–256 n. H.",
     "Die Hadithsammlung al-Buḫārīs, arabisch mit englischer Übersetzung."},
    {"the_9_books/muslim", "muslim", "hadith", "Muslim ibn al-Hajjaj", "206–261 n. H.",
     "Die Hadithsammlung Muslims, arabisch mit englischer Übersetzung."},
    {"the_9_books/abudawud", "abudawud", "hadith", "Abu Dawud as-Sijistani", "202–275 n. H.",
     "Die Sunan Abū Dāwūds, arabisch mit englischer Übersetzung."},
    {"the_9_books/tirmidhi", "tirmidhi", "hadith", "at-Tirmidhi", "209–279 n. H.",
     "Die Sammlung at-Tirmiḏīs, arabisch mit englischer Übersetzung."},
    {"the_9_books/nasai", "nasai", "hadith", "an-Nasa'i", "215–303 n. H.",
     "Die Sunan an-Nasāʾīs, arabisch mit englischer Übersetzung."},
    {"the_9_books/ibnmajah", "ibnmajah", "hadith", "Ibn Majah", "209–273 n. H.",
     "Die Sunan Ibn Māǧas, arabisch mit englischer Übersetzung."},
    {"the_9_books/malik", "malik", "hadith", "Malik ibn Anas", "93–179 n. H.",
     "Das Muwaṭṭaʾ Māliks, arabisch mit englischer Übersetzung."},
};

const CollectionSpec kOtherForties[] = {
    {"forties/qudsi40", "qudsi40", "hadith", "Ezzeddin Ibrahim, Denys Johnson-Davies (Auswahl)", nullptr,
     "Vierzig Hadith qudsī, arabisch mit englischer Übersetzung."},
    {"forties/shahwaliullah40", "shahwaliullah40", "hadith", "Shah Waliullah Dahlawi", "1114–1176 n. H.",
     "Die vierzig Hadithe Schāh Walīullāhs, arabisch mit englischer Übersetzung."},
};

// Hadith books whose chapters read as a book: each hadith a bilingual passage.
const CollectionSpec kBilingualBooks[] = {
    {"other_books/riyad_assalihin", "riyad-as-salihin", "hadith", "an-Nawawi", "631–676 n. H.",
     "Riyāḍ aṣ-Ṣāliḥīn an-Nawawīs, arabisch mit englischer Übersetzung."},
    {"other_books/bulugh_almaram", "bulugh-al-maram", "fiqh", "Ibn Hajar al-'Asqalani", "773–852 n. H.",
     "Bulūġ al-marām, die Hadithe der Rechtsbestimmungen, arabisch mit englischer Übersetzung."},
    {"other_books/aladab_almufrad", "al-adab-al-mufrad", "islamic-misc", "al-Bukhari", "194–256 n. H.",
     "Al-Adab al-mufrad al-Buḫārīs über das gute Benehmen, arabisch mit englischer Übersetzung."},
    {"other_books/shamail_muhammadiyah", "shamail-muhammadiyya", "sirah", "at-Tirmidhi", "209–279 n. H.",
     "Aš-Šamāʾil al-muḥammadiyya at-Tirmiḏīs über Gestalt und Wesen des Propheten ﷺ, arabisch mit englischer "
     "Übersetzung."},
};

// Only a null pointer becomes "no value"; an empty literal would still count as a value. optText()
// differs in treating empty text as absent.
std::optional<QString> opt(const char* s)
{
    return s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt;
}

std::optional<QString> optText(const QString& s)
{
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}

// Shared by both kinds of output. `kind` is "hadith" for a collection, which sets the language to
// "ar", or nullptr for a bilingual book, which sets it to "en" and leaves the row's kind unset.
BookRow bookRowFor(const CollectionSpec& spec, const SourceHadithBook& source, const char* kind)
{
    const Provenance p = hadithArchiveProvenance();
    BookRow row;
    row.slug = QString::fromUtf8(spec.slug);
    row.category = QString::fromUtf8(spec.category);
    // The English title wins; the Arabic one stands in only when the archive gives no English
    // title, and is stored in titleAr in either case.
    row.title = source.titleEn.isEmpty() ? source.titleAr : source.titleEn;
    row.titleAr = optText(source.titleAr);
    row.author = QString::fromUtf8(spec.author);
    row.authorDates = opt(spec.authorDates);
    row.lang = QString::fromUtf8(kind ? "ar" : "en");
    row.source = p.source;
    row.license = p.license;
    row.descriptionDe = opt(spec.descriptionDe);
    row.kind = opt(kind);
    return row;
}

// Writes one collection: the book row first, because its id is needed by every hadith, then the
// chapters in reading order. A source folder that is not available, or one without chapter files,
// ends only this collection, and no book row is added for it.
void writeCollection(LibraryWriter& out, const BuildContext& ctx, const CollectionSpec& spec)
{
    const auto folder = ctx.source(QStringLiteral("hadith/db/by_chapter/%1").arg(QLatin1String(spec.folder)),
                                   QStringLiteral("collection %1 not written").arg(QLatin1String(spec.slug)));
    if (!folder)
        return;
    const auto book = readHadithBook(*folder);
    if (!book) {
        ctx.log->warn(QStringLiteral("collection %1 has no chapter files").arg(QLatin1String(spec.slug)));
        return;
    }
    const qint64 id = out.addBook(bookRowFor(spec, *book, "hadith"));
    // Divisions are looked up by name, so two chapters must never share one.
    QSet<QString> used;
    int count = 0;
    for (size_t i = 0; i < book->chapters.size(); ++i) {
        const SourceChapter& ch = book->chapters[i];
        // A chapter without an English name takes its Arabic one, and one with neither takes the
        // book's English title. That last fallback can easily repeat within a book, which the
        // check below handles.
        QString name = !ch.titleEn.isEmpty() ? ch.titleEn : !ch.titleAr.isEmpty() ? ch.titleAr : book->titleEn;
        // The suffix is the chapter's position in the book, counted from 1: if the third and the
        // seventh chapter are both called "Prayer", the seventh becomes "Prayer [7]".
        if (used.contains(name))
            name = QStringLiteral("%1 [%2]").arg(name).arg(i + 1);
        used.insert(name);
        // The English book title goes into the references, while `name`, already made distinct,
        // becomes the division.
        writeHadithChapter(out, id, book->titleEn, ch, name);
        count += int(ch.hadiths.size());
    }
    ctx.log->info(QStringLiteral("   hadith %1: %2 hadiths in %3 chapters").arg(QLatin1String(spec.slug)).arg(count).arg(book->chapters.size()));
}

} // namespace

Provenance hadithArchiveProvenance()
{
    return {QStringLiteral("sunnah.com, über github.com/AhmedBaset/hadith-json"),
            QStringLiteral("Keine Lizenzangabe der Quelle; die englischen Übersetzungen sind urheberrechtlich geschützt "
                           "(ihre Verlage)")};
}

// The key's form selects the citation. With title "T" and number 12, key "35b" gives "T, Book 35b,
// Hadith 12", "introduction" gives "T, Introduction, Hadith 12", and another key such as "all"
// gives "T 12", since a one-file book needs no book number.
QString hadithReference(const QString& bookTitle, const QString& chapterKey, int number)
{
    // The archive numbers the hadiths anew in every book of a collection, so
    // the number is cited with its book, as "in-book" references are.
    if (!chapterKey.isEmpty() && chapterKey.front().isDigit())
        return QStringLiteral("%1, Book %2, Hadith %3").arg(bookTitle, chapterKey).arg(number);
    if (chapterKey == QLatin1String("introduction"))
        return QStringLiteral("%1, Introduction, Hadith %2").arg(bookTitle).arg(number);
    return QStringLiteral("%1 %2").arg(bookTitle).arg(number);
}

void writeHadithChapter(LibraryWriter& out, qint64 bookId, const QString& bookTitle, const SourceChapter& chapter,
                        const QString& divisionName)
{
    // divisionNames() is called with its default of 200 hadiths per division, and the index below
    // divides by the same 200. The two must change together, or the index could run past the list
    // or put hadiths under the wrong name.
    const QStringList divisions = divisionNames(divisionName, int(chapter.hadiths.size()));
    for (size_t i = 0; i < chapter.hadiths.size(); ++i) {
        const SourceHadith& h = chapter.hadiths[i];
        HadithRow row;
        // With 450 hadiths there are three names: indexes 0 to 199 take the first, 200 to 399 the
        // second and 400 to 449 the third.
        row.division = divisions[qsizetype(i / 200)];
        // The reader yields 0 when the archive gives no number. Such a hadith is still written,
        // but without a number or reference, so nothing false is cited.
        if (h.idInBook > 0) {
            row.number = h.idInBook;
            row.reference = hadithReference(bookTitle, chapter.key, h.idInBook);
        }
        row.arabic = optText(h.arabic);
        row.english = optText(h.english);
        out.addHadith(bookId, row);
    }
}

void writeMainCollections(LibraryWriter& out, const BuildContext& ctx)
{
    for (const CollectionSpec& spec : kMainCollections)
        writeCollection(out, ctx, spec);
}

void writeOtherForties(LibraryWriter& out, const BuildContext& ctx)
{
    for (const CollectionSpec& spec : kOtherForties)
        writeCollection(out, ctx, spec);
}

// Unlike writeCollection(), this needs no distinct chapter names: sections are attached through
// the id that addChapter() returns, so two chapters may share a title. A book that cannot be read
// is skipped and the loop goes on with the next.
void writeBilingualBooks(LibraryWriter& out, const BuildContext& ctx)
{
    for (const CollectionSpec& spec : kBilingualBooks) {
        const auto folder = ctx.source(QStringLiteral("hadith/db/by_chapter/%1").arg(QLatin1String(spec.folder)),
                                       QStringLiteral("book %1 not written").arg(QLatin1String(spec.slug)));
        if (!folder)
            continue;
        const auto book = readHadithBook(*folder);
        if (!book)
            continue;
        // The null kind marks this as an ordinary book instead of a hadith collection.
        const qint64 id = out.addBook(bookRowFor(spec, *book, nullptr));
        int sections = 0;
        for (const SourceChapter& ch : book->chapters) {
            const QString title = !ch.titleEn.isEmpty() ? ch.titleEn : !ch.titleAr.isEmpty() ? ch.titleAr : book->titleEn;
            const qint64 chapterId = out.addChapter(id, title);
            for (const SourceHadith& h : ch.hadiths) {
                SectionRow s;
                // The English text is the main content and is assigned even when empty, so a
                // hadith that exists only in Arabic still gets its section. The hadith's number is
                // not carried over.
                s.content = h.english;
                s.contentAr = optText(h.arabic);
                out.addSection(id, chapterId, s);
                ++sections;
            }
        }
        ctx.log->info(QStringLiteral("   book %1: %2 bilingual sections in %3 chapters").arg(QLatin1String(spec.slug)).arg(sections).arg(book->chapters.size()));
    }
}

} // namespace kalimor::content
