#pragma once

// The application's own fonts, loaded from the assets folder at start.
//
// Views ask for fonts by the family names the design uses ("UthmanicHafs",
// "IndoPak", "Amiri", "Newsreader", "HankenGrotesk"). Where a shipped file
// carries a different family name, the requested name is mapped to it with a
// font substitution, so views never need to know the file's own name.

#include <QHash>
#include <QString>
#include <QStringList>

namespace kalimor {

struct FontRegistration {
    QStringList loaded;                  // file names that Qt accepted
    QStringList failed;                  // file names that Qt refused
    QHash<QString, QString> substitutes; // requested family -> real family
    QStringList missingFamilies;         // requested families with no file
};

// Loads every .ttf, .otf and .woff2 in `fontsDir` and maps the requested families.
// A missing folder or file is logged and reported; start-up goes on with the
// platform's fonts.
FontRegistration registerFonts(const QString& fontsDir);

// The factor of a proportional line height (a text block's or a Text's, both
// a multiple of the font's own line spacing) that sets lines `multiple` times
// the pixel size apart. Fonts differ: Amiri's own spacing is about 1.76 of
// its size, so 1.95 times the size is about 1.11 of that spacing.
qreal lineHeightFactor(const QString& family, qreal pixelSize, qreal multiple);

} // namespace kalimor
