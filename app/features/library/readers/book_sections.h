#pragma once

// The rules of the book reader's section views: which view shows a section,
// the rows of a profile card, the scaled text sizes, and the header's badge
// letter and author line. Pure functions; the views in BookReaderScreen.qml
// only bind what these give.

#include <QList>
#include <QString>

#include <optional>

#include "app/data/models.h"

namespace kalimor {

// The view of a section: a profile card before a bilingual unit before plain text.
enum class SectionViewKind { profile, bilingual, plain };
SectionViewKind sectionViewKind(const Section& section);
QString sectionViewKindName(SectionViewKind kind);

// One fact of a profile card: the label and its Arabic and German values
// (either may be empty).
struct ProfileRow {
    QString label;
    QString valueAr;
    QString valueDe;
    bool operator==(const ProfileRow&) const = default;
};

// The facts of a profile section's content: a JSON array of rows, each an
// array of one to three texts (label, Arabic value, German value; texts after
// the third are ignored). Content that is not such an array, a row that is
// empty or a value that is not a text gives no rows at all.
QList<ProfileRow> parseProfile(const QString& json);

// The section views' text sizes in logical pixels at a font scale. Chapter
// titles, bilingual headings and profile rows are not scaled and are not here.
struct SectionTextSizes {
    double heading = 0;         // a section's heading
    double content = 0;         // a section's running text
    double bilingualArabic = 0; // the Arabic half of a bilingual unit
    double translation = 0;     // its translation
};
SectionTextSizes sectionTextSizes(bool arabicBook, double fontScale);

// The header badge's letter: the first UTF-16 unit of the Arabic title, or
// "·" without one.
QString bookBadgeLetter(const std::optional<QString>& titleAr);

// "author · dates · source", the dates left out when absent or empty.
QString bookAuthorLine(const Book& book);

} // namespace kalimor
