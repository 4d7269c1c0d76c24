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

} // namespace kalimor
