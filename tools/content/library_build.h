#pragma once

// The parts of library.db: the hadith archive (hadith.cpp) and the OpenITI
// books (openiti.cpp), put together with the categories by library.cpp.

#include "tools/content/build_context.h"
#include "tools/content/hadith_source.h"
#include "tools/content/library_writer.h"

#include <QString>

#include <vector>

namespace kalimor::content {

// Where a text came from and under which terms, as books.source and books.license.
struct Provenance {
    QString source;
    QString license;
};
Provenance hadithArchiveProvenance();
Provenance openItiProvenance(const QString& version);

// The hadith collections (kind "hadith") listed before the forty hadith.
void writeMainCollections(LibraryWriter& out, const BuildContext& ctx);
// The two smaller forties, after the forty hadith.
void writeOtherForties(LibraryWriter& out, const BuildContext& ctx);
// The hadith books read as bilingual books (Arabic with English).
void writeBilingualBooks(LibraryWriter& out, const BuildContext& ctx);
// The citation of hadith `number` of a chapter file (its key as in
// `SourceChapter`): "Sahih Muslim, Book 2, Hadith 5", or title and number for
// a one-file book.
QString hadithReference(const QString& bookTitle, const QString& chapterKey, int number);
// Writes one chapter's hadiths into their divisions (at most 200 each).
void writeHadithChapter(LibraryWriter& out, qint64 bookId, const QString& bookTitle, const SourceChapter& chapter,
                        const QString& divisionName);

// Ibn Rajab's commentary on the fifty hadiths, split by hadith.
struct IbnRajabHadith {
    int number = 0;
    QString heading;              // the bracketed title, without its brackets
    QString matn;                 // the hadith as the commentary quotes it
    QStringList commentary;       // the paragraphs after it
};
struct IbnRajabBook {
    QStringList introduction;     // the author's preface, paragraph by paragraph
    std::vector<IbnRajabHadith> hadiths;
};
// The hadith's number as its heading spells it ("الحديث الحادي والعشرون ..."
// is 21), or nothing when the heading names no number.
std::optional<int> ibnRajabHadithNumber(const QString& heading);
// Throws std::runtime_error naming the fault when the hadith headings do not
// number 1 to 50 in order, each once.
std::optional<IbnRajabBook> readIbnRajab(const BuildContext& ctx);
// The commentary as a book of category "sharh" whose passages are anchored to
// the hadiths of the forty-hadith collection.
void writeIbnRajabBook(LibraryWriter& out, const IbnRajabBook& book);
// Ibn Hisham's Sira, chapters from its headings.
void writeSira(LibraryWriter& out, const BuildContext& ctx);
// The encyclopedia: one book per Companion of a curated list, from al-Isti'ab.
void writeEncyclopedia(LibraryWriter& out, const BuildContext& ctx);

} // namespace kalimor::content
