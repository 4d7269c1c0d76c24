/*
 * Loads the font files of a folder into Qt's font database, then ties the family names that views
 * request to the families those files really contain. The second step works on the results of the
 * first, so aliases are resolved only after all files have been tried. Failures are collected and
 * logged, and never stop the run. Qt's font database needs a QGuiApplication, so one must exist
 * before the call.
 */
#include "app/theme/fonts.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRegularExpression>

namespace kalimor {

namespace {

// The requested family and the file (a wildcard pattern) that provides it.
struct FontAlias {
    const char* family;
    const char* filePattern;
};

const FontAlias kFontAliases[] = {
    // No openly licensed Uthmani Hafs face ships with the system; the Quran
    // variant of Amiri is drawn for the same text.
    {"UthmanicHafs", "AmiriQuran.ttf"},
    {"IndoPak", "*IndoPak*.ttf"},
    {"Amiri", "Amiri-Regular.ttf"},
    {"Newsreader", "Newsreader_400Regular.ttf"},
    {"HankenGrotesk", "HankenGrotesk_400Regular.ttf"},
};

} // namespace

FontRegistration registerFonts(const QString& fontsDir)
{
    FontRegistration result;
    const QDir dir(fontsDir);
    // The icon fonts ship as their package's WOFF2 files, which Qt's font engine reads as they are.
    const QFileInfoList files =
        dir.exists() ? dir.entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.woff2")},
                                         QDir::Files, QDir::Name)
                     : QFileInfoList{};
    if (files.isEmpty())
        qWarning().noquote() << "fonts: no font files in" << QDir::toNativeSeparators(fontsDir);

    QHash<QString, QString> familyOfFile;
    for (const QFileInfo& file : files) {
        const int id = QFontDatabase::addApplicationFont(file.absoluteFilePath());
        const QStringList families = id < 0 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
        // A negative id means Qt refused the file; an accepted file without any family is of no
        // use either, so both count as failed.
        if (families.isEmpty()) {
            result.failed.append(file.fileName());
            qWarning().noquote() << "fonts: could not load" << file.fileName();
            continue;
        }
        result.loaded.append(file.fileName());
        familyOfFile.insert(file.fileName(), families.first());
    }

    for (const FontAlias& alias : kFontAliases) {
        const QString requested = QString::fromLatin1(alias.family);
        // The converted pattern is anchored and must match the whole file name, so
        // "Amiri-Regular.ttf" does not also catch a longer name that contains it.
        const QRegularExpression pattern(
            QRegularExpression::wildcardToRegularExpression(QString::fromLatin1(alias.filePattern)));
        QString real;
        // `loaded` keeps the folder's name order, so if several files fit a wildcard, the first by
        // name wins.
        for (const QString& name : result.loaded) {
            if (pattern.match(name).hasMatch()) {
                real = familyOfFile.value(name);
                break;
            }
        }
        if (real.isEmpty()) {
            result.missingFamilies.append(requested);
            qWarning().noquote() << "fonts: no file for the family" << requested;
            continue;
        }
        // A file that already carries the requested name is found without help; only a differing
        // name needs a substitution.
        if (real != requested) {
            QFont::insertSubstitution(requested, real);
            result.substitutes.insert(requested, real);
        }
    }
    return result;
}

// At size 16 with multiple 1.5, lines should be 24 pixels apart; if the font's own spacing is 20,
// the factor is 24 / 20 = 1.2.
qreal lineHeightFactor(const QString& family, qreal pixelSize, qreal multiple)
{
    if (pixelSize <= 0)
        return multiple;
    QFont font(family);
    // `setPixelSize` takes whole pixels above zero, so 15.4 is measured at 15, and 0.3, which
    // rounds to 0, is raised to 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    const qreal spacing = QFontMetricsF(font).lineSpacing();
    return spacing > 0 ? multiple * pixelSize / spacing : multiple;
}

} // namespace kalimor
