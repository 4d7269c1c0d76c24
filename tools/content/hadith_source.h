#pragma once

// The hadith archive: one folder per book, one JSON file per chapter
// ("introduction.json" first, then 1.json, 2.json, ...; the forty-hadith books
// have a single all.json), each with the book's metadata, the chapter's names
// and its hadiths.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kalimor::content {

struct SourceHadith {
    int idInBook = 0;
    QString arabic;
    QString english; // narrator line, a line break, then the text; empty when there is none
};

struct SourceChapter {
    // The chapter file's name without ".json": the book number of the
    // collection ("2", "35b"), "introduction", or "all" for a one-file book.
    QString key;
    QString titleEn;
    QString titleAr;
    std::vector<SourceHadith> hadiths;
};

struct SourceHadithBook {
    QString titleEn;
    QString titleAr;
    QString authorEn;
    QString authorAr;
    std::vector<SourceChapter> chapters;
};

// Reads one book folder; nothing when it holds no chapter file.
std::optional<SourceHadithBook> readHadithBook(const QString& folder);

// The chapter files of a book folder in reading order.
QStringList chapterFilesInOrder(const QString& folder);

// Division names for a chapter of `count` hadiths: the chapter's name when it
// fits into one division, else the name with "(1/3)", "(2/3)", ... for each
// run of at most `perDivision` hadiths.
QStringList divisionNames(const QString& chapter, int count, int perDivision = 200);

// The English text as one readable paragraph per source paragraph: the
// archive's hard line wraps and indentation folded into single blanks.
QString tidyEnglish(const QString& text);
// The Arabic text with each line trimmed and runs of blanks folded.
QString tidyArabic(const QString& text);

} // namespace kalimor::content
