// The OpenITI books in library.db: Ibn Rajab's commentary on the fifty
// hadiths (a sharh book whose passages are anchored to the forty-hadith
// collection), Ibn Hisham's Sira, and an encyclopedia of well-known Companions
// taken from Ibn 'Abd al-Barr's al-Isti'ab.

#include "tools/content/library_build.h"
#include "tools/content/openiti_text.h"

#include "app/data/arabic_normalize.h"

#include <QHash>
#include <QRegularExpression>

#include <stdexcept>

namespace kalimor::content {

namespace {

// Paths below the source folder, resolved through BuildContext::source in readDocument.
const QString kIbnRajab = QStringLiteral(
    "openiti/data/0795IbnRajabHanbali/0795IbnRajabHanbali.JamicCulumWaHikam/0795IbnRajabHanbali.JamicCulumWaHikam.Shamela0004268-ara1");
// This file name ends in ".completed"; the version that writeSira records as the book's source
// leaves that ending off.
const QString kSira = QStringLiteral(
    "openiti/data/0213IbnHisham/0213IbnHisham.SiraNabawiyya/0213IbnHisham.SiraNabawiyya.Shamela0023833-ara1.completed");
const QString kIstiab = QStringLiteral(
    "openiti/data/0463IbnCabdBarr/0463IbnCabdBarr.IsticabFiMacrifatAshab/0463IbnCabdBarr.IsticabFiMacrifatAshab.Shamela0012288-ara1");

// Takes the brackets off only as a pair, so a heading with just one of them keeps it. readIbnRajab
// needs this before it can test how a heading begins.
QString stripBrackets(const QString& heading)
{
    QString t = heading.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        t = t.mid(1, t.size() - 2).trimmed();
    return t;
}

// A value of the file's metadata header ("#META# 020.BookTITLE :: ...").
std::optional<QString> metaValue(const QString& document, const QString& field)
{
    // The number before the field name may be any, and the dot does not match a line break, so the
    // value ends with its line. The first matching line counts.
    const QRegularExpression re(QStringLiteral("#META# \\d+\\.%1\\s*::\\s*(.+)").arg(QRegularExpression::escape(field)));
    const auto m = re.match(document);
    if (!m.hasMatch())
        return std::nullopt;
    const QString v = m.captured(1).trimmed();
    // The header's marks for an unknown value are treated like an absent field, so that the
    // caller's own fallback applies instead of "NODATA" appearing as a title.
    if (v.isEmpty() || v == QLatin1String("NODATA") || v == QLatin1String("NOTGIVEN"))
        return std::nullopt;
    return v;
}

// An entry is accepted when both its number and its name agree, so a wrong number gives a warning
// and not another person's biography. `match` is compared as it stands, without passing through
// bare(), and must already be in normalized letters: "ابو موسي" with a plain alef and a final ya,
// where `titleAr` has "أبو موسى".
struct Companion {
    int entry;            // the entry's number in al-Isti'ab
    const char* match;    // a part of its heading that must be there (bare letters)
    const char* slug;
    const char* title;    // the name in transliteration
    const char* titleAr;  // the name by which the Companion is known
};

// Well-known Companions: the ten promised Paradise, the Prophet's family and
// wives, and the most cited narrators and leaders.
const Companion kCompanions[] = {
    {1633, "ابو بكر الصديق", "abu-bakr-as-siddiq", "Abu Bakr as-Siddiq", "أبو بكر الصديق"},
    {1878, "عمر بن الخطاب", "umar-ibn-al-khattab", "'Umar ibn al-Khattab", "عمر بن الخطاب"},
    {1778, "عثمان بن عفان", "uthman-ibn-affan", "'Uthman ibn 'Affan", "عثمان بن عفان"},
    {1855, "علي بن ابي طالب", "ali-ibn-abi-talib", "'Ali ibn Abi Talib", "علي بن أبي طالب"},
    {1280, "طلحة بن عبيد الله", "talha-ibn-ubaydillah", "Talha ibn 'Ubaydillah", "طلحة بن عبيد الله"},
    {808, "الزبير بن العوام", "az-zubayr-ibn-al-awwam", "az-Zubayr ibn al-'Awwam", "الزبير بن العوام"},
    {1447, "عبد الرحمن بن عوف", "abd-ar-rahman-ibn-awf", "'Abd ar-Rahman ibn 'Awf", "عبد الرحمن بن عوف"},
    {963, "سعد بن ابي وقاص", "sad-ibn-abi-waqqas", "Sa'd ibn Abi Waqqas", "سعد بن أبي وقاص"},
    {982, "سعيد بن زيد", "said-ibn-zayd", "Sa'id ibn Zayd", "سعيد بن زيد"},
    {1332, "عامر بن عبد الله بن الجراح", "abu-ubayda-ibn-al-jarrah", "Abu 'Ubayda ibn al-Jarrah", "أبو عبيدة بن الجراح"},
    {541, "حمزة بن عبد المطلب", "hamza-ibn-abd-al-muttalib", "Hamza ibn 'Abd al-Muttalib", "حمزة بن عبد المطلب"},
    {327, "جعفر بن ابي طالب", "jafar-ibn-abi-talib", "Ja'far ibn Abi Talib", "جعفر بن أبي طالب"},
    {843, "زيد بن حارثة", "zayd-ibn-haritha", "Zayd ibn Haritha", "زيد بن حارثة"},
    {21, "اسامة بن زيد", "usama-ibn-zayd", "Usama ibn Zayd", "أسامة بن زيد"},
    {213, "بلال بن رباح", "bilal-ibn-rabah", "Bilal ibn Rabah", "بلال بن رباح"},
    {1863, "عمار بن ياسر", "ammar-ibn-yasir", "'Ammar ibn Yasir", "عمار بن ياسر"},
    {1014, "سلمان الفارسي", "salman-al-farisi", "Salman al-Farisi", "سلمان الفارسي"},
    {339, "جندب بن جنادة", "abu-dharr-al-ghifari", "Abu Dharr al-Ghifari", "أبو ذر الغفاري"},
    {6, "ابي بن كعب", "ubayy-ibn-kab", "Ubayy ibn Ka'b", "أبي بن كعب"},
    {2416, "معاذ بن جبل", "muadh-ibn-jabal", "Mu'adh ibn Jabal", "معاذ بن جبل"},
    {840, "زيد بن ثابت", "zayd-ibn-thabit", "Zayd ibn Thabit", "زيد بن ثابت"},
    {1659, "عبد الله بن مسعود", "abdullah-ibn-masud", "'Abdullah ibn Mas'ud", "عبد الله بن مسعود"},
    {1588, "عبد الله بن العباس", "abdullah-ibn-abbas", "'Abdullah ibn 'Abbas", "عبد الله بن عباس"},
    {1612, "عبد الله بن عمر بن الخطاب", "abdullah-ibn-umar", "'Abdullah ibn 'Umar", "عبد الله بن عمر"},
    {3208, "ابو هريرة", "abu-hurayra", "Abu Hurayra", "أبو هريرة"},
    {84, "انس بن مالك", "anas-ibn-malik", "Anas ibn Malik", "أنس بن مالك"},
    {603, "خالد بن الوليد", "khalid-ibn-al-walid", "Khalid ibn al-Walid", "خالد بن الوليد"},
    {2553, "مصعب بن عمير", "musab-ibn-umayr", "Mus'ab ibn 'Umayr", "مصعب بن عمير"},
    {958, "سعد بن معاذ", "sad-ibn-muadh", "Sa'd ibn Mu'adh", "سعد بن معاذ"},
    {944, "سعد بن عبادة", "sad-ibn-ubada", "Sa'd ibn 'Ubada", "سعد بن عبادة"},
    {3193, "ابو موسي الاشعري", "abu-musa-al-ashari", "Abu Musa al-Ash'ari", "أبو موسى الأشعري"},
    {492, "حذيفة بن اليمان", "hudhayfa-ibn-al-yaman", "Hudhayfa ibn al-Yaman", "حذيفة بن اليمان"},
    {2866, "ابو ايوب الانصاري", "abu-ayyub-al-ansari", "Abu Ayyub al-Ansari", "أبو أيوب الأنصاري"},
    {2997, "ابو سعيد الخدري", "abu-said-al-khudri", "Abu Sa'id al-Khudri", "أبو سعيد الخدري"},
    {286, "جابر بن عبد الله بن عمرو", "jabir-ibn-abdillah", "Jabir ibn 'Abdillah", "جابر بن عبد الله"},
    {2940, "ابو الدرداء", "abu-ad-darda", "Abu ad-Darda'", "أبو الدرداء"},
    {555, "الحسن بن علي بن ابي طالب", "al-hasan-ibn-ali", "al-Hasan ibn 'Ali", "الحسن بن علي"},
    {556, "الحسين بن علي بن ابي طالب", "al-husayn-ibn-ali", "al-Husayn ibn 'Ali", "الحسين بن علي"},
    {3311, "خديجة بنت خويلد", "khadija-bint-khuwaylid", "Khadija bint Khuwaylid", "خديجة بنت خويلد"},
    {4029, "عائشة بنت ابي بكر", "aisha-bint-abi-bakr", "'A'isha bint Abi Bakr", "عائشة بنت أبي بكر"},
    {4057, "فاطمة بنت رسول الله", "fatima-bint-muhammad", "Fatima bint Muhammad", "فاطمة بنت رسول الله"},
    {4111, "ام سلمة", "umm-salama", "Umm Salama", "أم سلمة"},
    {3297, "حفصة بنت عمر", "hafsa-bint-umar", "Hafsa bint 'Umar", "حفصة بنت عمر"},
    {3226, "اسماء بنت ابي بكر", "asma-bint-abi-bakr", "Asma' bint Abi Bakr", "أسماء بنت أبي بكر"},
};

// Comparisons on bare letters, so that hamza forms and vowels do not matter.
// Blanks are kept between the words.
QString bare(const QString& text)
{
    // Each word is normalized by itself and the words are joined again with one blank. Runs of
    // blanks collapse, and a word of which nothing remains is left out, so it cannot leave a
    // double blank that would defeat a comparison.
    QStringList words;
    for (const QString& w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString n = normalizeArabic(w);
        if (!n.isEmpty())
            words << n;
    }
    return words.join(QLatin1Char(' '));
}

// Reads a whole book into memory as UTF-8. Returns nothing when the source is absent; `what` is
// the text that tells what the build lacks without it.
std::optional<QString> readDocument(const BuildContext& ctx, const QString& path, const QString& what)
{
    const auto p = ctx.source(path, what);
    if (!p)
        return std::nullopt;
    return QString::fromUtf8(readWholeFile(*p));
}

} // namespace

Provenance openItiProvenance(const QString& version)
{
    // The license is the same for each OpenITI book; only the version differs.
    return {QStringLiteral("OpenITI (%1)").arg(version), QStringLiteral("CC BY-NC-SA 4.0")};
}

// Works on the two words after "الحديث". The first is a round ten or a unit; after a unit, the
// second decides whether it is a teen, a compound or the unit alone. "الحديث الثالث عشر" is 10 + 3
// = 13, "الحديث الثالث والأربعون" is 3 + 40 = 43, and "الحديث الثالث" followed by anything else is
// 3.
std::optional<int> ibnRajabHadithNumber(const QString& heading)
{
    // Ordinals as bare letters; 1 is الأول alone but الحادي in 11, 21, ...
    static const QHash<QString, int> units{
        {QStringLiteral("الاول"), 1},  {QStringLiteral("الحادي"), 1}, {QStringLiteral("الثاني"), 2},
        {QStringLiteral("الثالث"), 3}, {QStringLiteral("الرابع"), 4}, {QStringLiteral("الخامس"), 5},
        {QStringLiteral("السادس"), 6}, {QStringLiteral("السابع"), 7}, {QStringLiteral("الثامن"), 8},
        {QStringLiteral("التاسع"), 9}, {QStringLiteral("العاشر"), 10}};
    // Both case endings, -un and -in, are listed. The keys are compared with the output of bare(),
    // so they are written without hamza: "الاربعون", not "الأربعون".
    static const QHash<QString, int> tens{
        {QStringLiteral("العشرون"), 20},  {QStringLiteral("العشرين"), 20},  {QStringLiteral("الثلاثون"), 30},
        {QStringLiteral("الثلاثين"), 30}, {QStringLiteral("الاربعون"), 40}, {QStringLiteral("الاربعين"), 40},
        {QStringLiteral("الخمسون"), 50},  {QStringLiteral("الخمسين"), 50}};
    const QStringList words = bare(heading).split(QLatin1Char(' '));
    if (words.size() < 2 || words[0] != QStringLiteral("الحديث"))
        return std::nullopt;
    // A round ten stands alone, as in "الحديث الأربعون" for 40, and needs no look at the next
    // word.
    if (const auto t = tens.constFind(words[1]); t != tens.cend())
        return *t;
    const auto u = units.constFind(words[1]);
    if (u == units.cend())
        return std::nullopt;
    const bool hadi = words[1] == QStringLiteral("الحادي");
    // value() gives an empty string when the heading ends after two words. Both tests below then
    // fail and the unit counts by itself.
    const QString next = words.value(2);
    // "العاشر" is kept out by the limit of 10, since it forms no teens, and "الأول" because 11 is
    // formed with "الحادي". "الثاني عشر" gives 10 + 2 = 12.
    if (*u < 10 && next == QStringLiteral("عشر") && words[1] != QStringLiteral("الاول"))
        return 10 + *u;
    // U+0648 is the waw, "and", written together with the ten. Without it the rest is looked up:
    // "السابع والثلاثون" gives 7 + 30 = 37. A waw before a word that is no ten fails the lookup,
    // and the unit alone is returned.
    if (*u < 10 && next.startsWith(QChar(0x0648)) && tens.contains(next.mid(1)) && words[1] != QStringLiteral("الاول"))
        return *u + tens.value(next.mid(1));
    if (hadi)
        return std::nullopt; // الحادي stands only in a compound
    return *u;
}

// Goes through the blocks once, with `current` as the state. Text before the first hadith heading
// is the preface; after a heading, the leading matn blocks form the hadith and the rest its
// commentary. An absent file gives an empty result and the build goes on, while a fault in the
// numbering throws.
std::optional<IbnRajabBook> readIbnRajab(const BuildContext& ctx)
{
    const auto doc = readDocument(ctx, kIbnRajab,
                                  QStringLiteral("no commentary on the forty hadith, and hadiths 43 to 50 are missing"));
    if (!doc)
        return std::nullopt;
    // The anchors name the hadith each passage explains; a heading that named
    // no number, or numbers out of order, would tie passages to the wrong one.
    const auto fail = [](const QString& why) {
        throw std::runtime_error(("Ibn Rajab's commentary (the hadith anchors of library.db): " + why).toStdString());
    };
    IbnRajabBook book;
    IbnRajabHadith* current = nullptr;
    for (const MarkdownBlock& b : parseOpenItiMarkdown(*doc)) {
        if (b.kind == MarkdownBlock::Kind::heading) {
            const QString title = stripBrackets(b.text);
            // Any other heading is skipped and leaves `current` as it is, so the paragraphs under
            // it still belong to the hadith before it, or to the preface.
            if (title.startsWith(QStringLiteral("الحديث"))) {
                const std::optional<int> number = ibnRajabHadithNumber(title);
                // fail() throws, so the code below is reached only with a number.
                if (!number)
                    fail(QStringLiteral("the heading «%1» names no hadith number").arg(title));
                // With seven hadiths read, the next must be 8: a 7 or less is a repetition, a 9 or
                // more means that 8 has no heading. Checking at each heading lets the message name
                // the exact place.
                const int expected = int(book.hadiths.size()) + 1;
                if (*number < expected)
                    fail(QStringLiteral("hadith %1 has a second heading «%2»").arg(*number).arg(title));
                if (*number > expected)
                    fail(QStringLiteral("no heading for hadith %1 (the next is «%2»)").arg(expected).arg(title));
                book.hadiths.push_back({*number, title, {}, {}});
                // Taken anew after each push_back, because a growing vector may move its elements
                // and leave the old pointer dangling.
                current = &book.hadiths.back();
            }
            continue;
        }
        // Matn blocks count as the hadith only until the first paragraph of commentary. Later ones
        // are quotations within the explanation and stay in their place there. Several leading
        // blocks are joined with line breaks into one text.
        if (!current)
            book.introduction << b.text;
        else if (b.matn && current->commentary.isEmpty())
            current->matn += (current->matn.isEmpty() ? QString() : QStringLiteral("\n")) + b.text;
        else
            current->commentary << b.text;
    }
    // The numbers are known to run from 1 without a gap, so the count equals the last number. This
    // catches a text that ends early or goes on past fifty.
    if (book.hadiths.size() != 50)
        fail(QStringLiteral("%1 hadith headings, not 50").arg(book.hadiths.size()));
    // A few hadiths are quoted without the matn markup: their first paragraph,
    // which opens with the hadith's ordinal, is the quotation.
    for (IbnRajabHadith& h : book.hadiths) {
        // takeFirst moves the paragraph out of the commentary. If it stayed there, the hadith
        // would be written twice, the second time as a passage explaining itself.
        if (h.matn.isEmpty() && !h.commentary.isEmpty() && h.commentary.first().startsWith(QStringLiteral("الحديث")))
            h.matn = h.commentary.takeFirst();
    }
    return book;
}

// Writes the preface as a chapter of its own, then one chapter for each hadith, in the order
// readIbnRajab has checked. Chapters and sections get their positions as they are added, so this
// order is how the book reads.
void writeIbnRajabBook(LibraryWriter& out, const IbnRajabBook& book)
{
    const Provenance p = openItiProvenance(QStringLiteral("0795IbnRajabHanbali.JamicCulumWaHikam.Shamela0004268-ara1"));
    BookRow row;
    row.slug = QStringLiteral("jami-al-ulum-wal-hikam");
    row.category = QStringLiteral("sharh");
    row.title = QStringLiteral("Jami' al-'Ulum wa-l-Hikam");
    row.titleAr = QStringLiteral("جامع العلوم والحكم في شرح خمسين حديثا من جوامع الكلم");
    row.author = QStringLiteral("Ibn Rajab al-Hanbali");
    row.authorDates = QStringLiteral("736–795 n. H.");
    row.lang = QStringLiteral("ar");
    row.source = p.source;
    row.license = p.license;
    row.descriptionDe = QStringLiteral("Ibn Raǧabs Kommentar zu den fünfzig Hadithen (den vierzig an-Nawawīs und "
                                       "seinen Ergänzungen), arabisch.");
    const qint64 id = out.addBook(row);
    // Without a preface its chapter is left out, so no empty chapter appears.
    if (!book.introduction.isEmpty()) {
        const qint64 ch = out.addChapter(id, QStringLiteral("مقدمة المؤلف"));
        for (const QString& para : book.introduction)
            out.addSection(id, ch, SectionRow{std::nullopt, para, std::nullopt, std::nullopt, std::nullopt});
    }
    for (const IbnRajabHadith& h : book.hadiths) {
        const qint64 ch = out.addChapter(id, h.heading);
        // The quoted hadith opens its chapter without an anchor, since it is not an explanation;
        // the paragraphs after it carry one.
        if (!h.matn.isEmpty())
            out.addSection(id, ch, SectionRow{std::nullopt, h.matn, std::nullopt, std::nullopt, std::nullopt});
        // The slug of the forty-hadith book and the hadith's number, for example "tedrin40:43".
        // Both parts must agree with what writeFortyHadith stores.
        const QString anchor = QStringLiteral("tedrin40:%1").arg(h.number);
        for (const QString& para : h.commentary)
            out.addSection(id, ch, SectionRow{std::nullopt, para, std::nullopt, QStringLiteral("hadith"), anchor});
    }
}

// Headings of level 1 open chapters. A deeper heading gets no row of its own: it is held back and
// becomes the heading of the next paragraph's section.
void writeSira(LibraryWriter& out, const BuildContext& ctx)
{
    const auto doc = readDocument(ctx, kSira, QStringLiteral("the Sira is not written"));
    if (!doc)
        return;
    const Provenance p = openItiProvenance(QStringLiteral("0213IbnHisham.SiraNabawiyya.Shamela0023833-ara1"));
    BookRow row;
    row.slug = QStringLiteral("sira-ibn-hisham");
    row.category = QStringLiteral("sirah");
    row.title = QStringLiteral("as-Sira an-Nabawiyya");
    // Has a value in either case, which the unnamed opening chapter below relies on when it reads
    // *row.titleAr.
    row.titleAr = metaValue(*doc, QStringLiteral("BookTITLE")).value_or(QStringLiteral("السيرة النبوية"));
    row.author = QStringLiteral("Ibn Hisham");
    row.authorDates = QStringLiteral("gest. 213 n. H.");
    row.lang = QStringLiteral("ar");
    row.source = p.source;
    row.license = p.license;
    row.descriptionDe = QStringLiteral("Ibn Hišāms Überlieferung der Prophetenbiographie Ibn Isḥāqs, arabisch.");
    const qint64 id = out.addBook(row);
    std::optional<qint64> chapter;
    std::optional<QString> pendingHeading;
    int chapters = 0, sections = 0;
    for (const MarkdownBlock& b : parseOpenItiMarkdown(*doc)) {
        if (b.kind == MarkdownBlock::Kind::heading) {
            // A subheading still waiting at the end of a chapter is dropped here, or it would land
            // on the first paragraph of the new one.
            if (b.level == 1) {
                chapter = out.addChapter(id, b.text);
                ++chapters;
                pendingHeading.reset();
            } else {
                // Of several subheadings in a row, the last replaces those before it.
                pendingHeading = b.text;
            }
            continue;
        }
        // Text ahead of the first level 1 heading needs a chapter too and gets one named after the
        // book. If the text begins with such a heading, this chapter is not created.
        if (!chapter) {
            chapter = out.addChapter(id, *row.titleAr);
            ++chapters;
        }
        out.addSection(id, chapter, SectionRow{pendingHeading, b.text, std::nullopt, std::nullopt, std::nullopt});
        // The subheading belongs to the first paragraph after it; those that follow are stored
        // without a heading.
        pendingHeading.reset();
        ++sections;
    }
    ctx.log->info(QStringLiteral("   book sira-ibn-hisham: %1 chapters, %2 sections").arg(chapters).arg(sections));
}

// First collects the numbered entries of the whole work, then looks up each Companion of the list
// among them. Each one found becomes a book with a single chapter, shelved in the order of the
// list and not by entry number.
void writeEncyclopedia(LibraryWriter& out, const BuildContext& ctx)
{
    const auto doc = readDocument(ctx, kIstiab, QStringLiteral("the encyclopedia stays empty"));
    if (!doc)
        return;
    // Entry number -> its heading and paragraphs.
    struct Entry {
        QString heading;
        QStringList paragraphs;
    };
    // `entries` and `numbers` run in parallel: index i in both is the same entry, so they have to
    // be filled together.
    std::vector<Entry> entries;
    std::vector<int> numbers;
    // "(1633) ..." is split into the entry's number and the rest of the line, which may be empty.
    static const QRegularExpression numbered(QStringLiteral("^\\((\\d+)\\)\\s*(.*)$"));
    Entry* current = nullptr;
    for (const MarkdownBlock& b : parseOpenItiMarkdown(*doc)) {
        if (b.kind == MarkdownBlock::Kind::heading) {
            const auto m = numbered.match(b.text);
            if (m.hasMatch()) {
                entries.push_back({m.captured(2).trimmed(), {}});
                numbers.push_back(m.captured(1).toInt());
                current = &entries.back();
            } else {
                // A heading without a number ends the entry. The text under it is ignored until
                // the next numbered heading, so that it is not added to the biography before it.
                current = nullptr;
            }
            continue;
        }
        if (current)
            current->paragraphs << b.text;
    }

    const Provenance p = openItiProvenance(QStringLiteral("0463IbnCabdBarr.IsticabFiMacrifatAshab.Shamela0012288-ara1"));
    int written = 0;
    for (const Companion& c : kCompanions) {
        const QString match = QString::fromUtf8(c.match);
        const Entry* found = nullptr;
        // Goes on after an entry whose number fits but whose name does not, so a number that
        // occurs twice still leads to the right person. The first entry that fits in both is
        // taken.
        for (size_t i = 0; i < entries.size() && !found; ++i) {
            if (numbers[i] != c.entry)
                continue;
            // The first paragraph is searched along with the heading, in case the name stands
            // there or runs over into it. value(0) is an empty string for an entry without
            // paragraphs.
            const QString head = bare(entries[i].heading + QLatin1Char(' ') + entries[i].paragraphs.value(0));
            if (head.contains(match))
                found = &entries[i];
        }
        // One absent Companion is a warning and not a failure. No book has been added at this
        // point, so the skipped one leaves no empty row behind.
        if (!found) {
            ctx.log->warn(QStringLiteral("al-Isti'ab entry %1 (%2) not found").arg(c.entry).arg(QLatin1String(c.slug)));
            continue;
        }
        BookRow row;
        row.slug = QString::fromUtf8(c.slug);
        row.category = QStringLiteral("encyclopedia");
        row.title = QString::fromUtf8(c.title);
        row.titleAr = QString::fromUtf8(c.titleAr);
        row.author = QStringLiteral("Ibn 'Abd al-Barr");
        row.authorDates = QStringLiteral("368–463 n. H.");
        row.lang = QStringLiteral("ar");
        row.source = p.source;
        row.license = p.license;
        row.descriptionDe = QStringLiteral("Biographie aus al-Istīʿāb fī maʿrifat al-aṣḥāb Ibn ʿAbd al-Barrs "
                                           "(Eintrag %1), arabisch.").arg(c.entry);
        const qint64 id = out.addBook(row);
        const qint64 ch = out.addChapter(id, *row.titleAr);
        // The heading is the entry's first line of text: the name and lineage.
        QStringList paragraphs = found->paragraphs;
        // Put in front of a copy, so the collected entry stays as it was read. An empty heading
        // would otherwise become an empty section.
        if (!found->heading.isEmpty())
            paragraphs.prepend(found->heading);
        // Here the Arabic goes into `contentAr` and `content` stays empty, whereas the commentary
        // and the Sira put their Arabic into `content`. Code that reads sections has to expect
        // both.
        for (const QString& para : paragraphs)
            out.addSection(id, ch, SectionRow{std::nullopt, QString(), para, std::nullopt, std::nullopt});
        ++written;
    }
    // The last figure counts all numbered entries in the source, not just the chosen ones. A
    // sudden drop in it points to headings that no longer fit the pattern.
    ctx.log->info(QStringLiteral("   encyclopedia: %1 of %2 Companions from al-Isti'ab (%3 entries read)")
                      .arg(written).arg(std::size(kCompanions)).arg(entries.size()));
}

} // namespace kalimor::content
