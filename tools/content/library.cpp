// library.db: the eleven categories, then the books in shelf order: the
// hadith collections with the forty hadith, the bilingual hadith books, the
// commentary on the forty, the Sira and the encyclopedia.

#include "tools/content/builders.h"
#include "tools/content/library_build.h"

namespace kalimor::content {

namespace {

// Plain UTF-8 literals, turned into QStrings when buildLibraryDb adds them. The slug is the value
// a book's `category` field repeats.
struct CategorySpec {
    const char* slug;
    const char* nameDe;
    const char* nameEn;
};

// The order here is the order of the categories: LibraryWriter numbers them as they arrive, so
// "quran" gets sort 1 and "misc" 11. The writers of the books name their category by these slugs
// as literals ("hadith", "sharh", "sirah", "encyclopedia"), so a renamed slug has to be changed
// there too.
const CategorySpec kCategories[] = {
    {"quran", "Der Edle Koran", "The Noble Quran"},
    {"tafsir", "Tafsir (Koranexegese)", "Tafsir (Quran exegesis)"},
    {"hadith", "Hadith", "Hadith"},
    {"sharh", "Scharh (Kommentare)", "Sharh (commentaries)"},
    {"encyclopedia", "Enzyklopädie", "Encyclopedia"},
    {"sirah", "Sira (Das Leben des Propheten ﷺ)", "Sira (the life of the Prophet ﷺ)"},
    {"fatwa", "Fatwas & Fragen und Antworten", "Fatwas & questions and answers"},
    {"refutations", "Widerlegungen abweichender Strömungen", "Refutations of deviant currents"},
    {"islamic-misc", "Weitere islamische Quellen", "Further Islamic sources"},
    {"fiqh", "Fiqh (Islamisches Recht)", "Fiqh (Islamic law)"},
    {"misc", "Weitere Quellen und Werke", "Further sources and works"},
};

// The forty hadith of an-Nawawi (42 in the archive, Arabic with English) and
// the eight that Ibn Rajab added, known only from his commentary (Arabic).
void writeFortyHadith(LibraryWriter& out, const BuildContext& ctx, const std::optional<IbnRajabBook>& ibnRajab)
{
    std::optional<SourceHadithBook> nawawi;
    if (auto folder = ctx.source(QStringLiteral("hadith/db/by_chapter/forties/nawawi40"),
                                 QStringLiteral("hadiths 1 to 42 of the forty hadith are missing")))
        nawawi = readHadithBook(*folder);
    // readIbnRajab returns either nothing or exactly fifty hadiths, so this is true whenever the
    // commentary was read, and numbers 43 to 50 are then present.
    const bool additions = ibnRajab && ibnRajab->hadiths.size() == 50;
    if (!nawawi && !additions)
        return;

    const Provenance archive = hadithArchiveProvenance();
    const Provenance openIti = openItiProvenance(QStringLiteral("0795IbnRajabHanbali.JamicCulumWaHikam.Shamela0004268-ara1"));
    BookRow row;
    // The anchors of the commentary are built from this slug ("tedrin40:7" in writeIbnRajabBook).
    // Changing it here alone would leave them pointing at no book.
    row.slug = QStringLiteral("tedrin40");
    row.category = QStringLiteral("hadith");
    row.title = nawawi && !nawawi->titleEn.isEmpty() ? nawawi->titleEn : QStringLiteral("The Forty Hadith of Imam Nawawi");
    row.titleAr = QStringLiteral("الأربعون النووية");
    row.author = QStringLiteral("an-Nawawi");
    row.authorDates = QStringLiteral("631–676 n. H.");
    row.lang = QStringLiteral("ar");
    QStringList sources, licenses;
    if (nawawi) {
        sources << archive.source;
        licenses << archive.license;
    }
    if (additions) {
        sources << QStringLiteral("Nr. 43–50: %1").arg(openIti.source);
        licenses << QStringLiteral("Nr. 43–50: %1").arg(openIti.license);
    }
    row.source = sources.join(QStringLiteral("; "));
    row.license = licenses.join(QStringLiteral("; "));
    row.descriptionDe = QStringLiteral("Die vierzig Hadithe an-Nawawīs (42) mit englischer Übersetzung und die acht "
                                       "Ergänzungen Ibn Raǧabs (Nr. 43–50, nur arabisch), mit seinem Kommentar.");
    // With one of the two sources absent the book is still written, but marked as a sample because
    // part of the fifty is lacking.
    row.isSample = !nawawi || !additions;
    row.kind = QStringLiteral("hadith");
    const qint64 id = out.addBook(row);

    int count = 0;
    if (nawawi) {
        for (const SourceChapter& ch : nawawi->chapters) {
            // A chapter without an English title takes the book's title as the name of its
            // division.
            writeHadithChapter(out, id, nawawi->titleEn, ch, ch.titleEn.isEmpty() ? nawawi->titleEn : ch.titleEn);
            count += int(ch.hadiths.size());
        }
    }
    if (additions) {
        const QString division = QStringLiteral("Ibn Rajab's additions");
        for (const IbnRajabHadith& h : ibnRajab->hadiths) {
            // Numbers 1 to 42 are taken from the archive alone. Without it they are not filled in
            // from the commentary, and the book holds just the eight additions.
            if (h.number <= 42)
                continue;
            HadithRow hadith;
            hadith.division = division;
            hadith.number = h.number;
            hadith.arabic = h.matn;
            hadith.reference = QStringLiteral("Jami' al-'Ulum wa-l-Hikam, %1").arg(h.number);
            out.addHadith(id, hadith);
            ++count;
        }
    }
    ctx.log->info(QStringLiteral("   hadith tedrin40: %1 hadiths").arg(count));
}

} // namespace

void buildLibraryDb(ContentDb& out, const BuildContext& ctx)
{
    // One writer serves the whole build, since it holds the counters for the sort positions. A
    // second one would start again at the first position.
    LibraryWriter writer(out.db());
    for (const CategorySpec& c : kCategories)
        writer.addCategory(QString::fromUtf8(c.slug), QString::fromUtf8(c.nameDe), QString::fromUtf8(c.nameEn));

    // Read once and used twice: for hadiths 43 to 50 and for the commentary's own book. A fault in
    // its numbering throws here, before any book is added.
    const std::optional<IbnRajabBook> ibnRajab = readIbnRajab(ctx);
    writeMainCollections(writer, ctx);
    // The order of these calls is the shelf order, because each added book gets the next higher
    // sort position.
    writeFortyHadith(writer, ctx, ibnRajab);
    writeOtherForties(writer, ctx);
    writeBilingualBooks(writer, ctx);
    if (ibnRajab)
        writeIbnRajabBook(writer, *ibnRajab);
    writeSira(writer, ctx);
    writeEncyclopedia(writer, ctx);
}

} // namespace kalimor::content
