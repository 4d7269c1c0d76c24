/*
 * Builds the German texts that carry a number, a name, a path or a query. Short ones join fixed
 * pieces around the value; longer ones fill numbered markers with arg. shownOfTotal decides
 * between the short and the "von" form of a count, and resultsOf builds on it. No argument is
 * rejected: zero, negative numbers and empty strings go into the text as they come.
 */
#include "app/l10n/strings.h"

#include <QLocale>

namespace kalimor {

QString S::surahLine(const QString& nameDe, const QString& nameTranslit, int ayahCount, const QString& revelationDe)
{
    // The separators are fixed, so an empty name or revelation leaves its " · " standing.
    // QString::number ignores the locale, so the count has no grouping mark.
    return nameDe + QStringLiteral(" · ") + nameTranslit + QStringLiteral(" · ") + QString::number(ayahCount) +
           QStringLiteral(" Verse · ") + revelationDe;
}

QString S::tabSurahTitle(int number, const QString& nameDe)
{
    return QStringLiteral("Sure ") + QString::number(number) + QStringLiteral(" · ") + nameDe;
}

QString S::results(int count, const QString& query)
{
    // The query is joined on instead of being filled in with arg, so a query that contains "%1"
    // shows up unchanged. "Treffer" is both singular and plural, so a count of 1 needs no case of
    // its own.
    return QString::number(count) + QStringLiteral(" Treffer für „") + query + QStringLiteral("“");
}

// A total equal to or below shown means nothing was hidden, and the number stands alone and
// ungrouped: (1566, 1566) gives "1566". Otherwise both numbers are grouped: (1500, 2000) gives
// "1.500 von 2.000".
QString S::shownOfTotal(int shown, int total)
{
    if (total <= shown)
        return QString::number(shown);
    // Grouped, as German writes large numbers: a count of thousands reads at a glance.
    static const QLocale german(QLocale::German, QLocale::Germany);
    // Uses its own German locale because the application's locale stays English, which would write
    // 1,566 instead of 1.566. The static object is built on first use and then shared by all
    // calls.
    return german.toString(shown) + QStringLiteral(" von ") + german.toString(total);
}

QString S::resultsOf(int shown, int total, const QString& query)
{
    // When nothing is hidden this matches results(shown, query) exactly; with 40 of 1566 and the
    // query "x" it gives "40 von 1.566 Treffer für „x“".
    return shownOfTotal(shown, total) + QStringLiteral(" Treffer für „") + query + QStringLiteral("“");
}

QString S::searchNoHits(const QString& query)
{
    return QStringLiteral("Keine Treffer für „") + query + QStringLiteral("“");
}

QString S::rootOccurrences(int count)
{
    return QString::number(count) + QStringLiteral(" Vorkommen im Koran");
}

QString S::rootOccurrencesShown(int shown, int count)
{
    // Each arg call replaces the lowest marker left, so shown must come first. Chaining is
    // harmless here because a number cannot bring in a new marker. The wording presumes that the
    // list was cut short; the caller has to check that shown is below count.
    return QStringLiteral("Angezeigt werden die ersten %1 von %2 Vorkommen.").arg(shown).arg(count);
}

QString S::sharhOfHadith(int hadithNumber)
{
    return QStringLiteral("Kommentar zu Hadith ") + QString::number(hadithNumber);
}

QString S::worksIn(int works)
{
    // The category count is part of the sentence, not a count of categories.
    return QString::number(works) +
           QStringLiteral(" Werke in 11 Kategorien. Ein Klick öffnet das Werk in einem neuen Tab.");
}

QString S::hadithLabel(int hadithNumber)
{
    return QStringLiteral("Hadith ") + QString::number(hadithNumber);
}

QString S::userDbOpenFailed(const QString& path, const QString& reason)
{
    // Both values go into one arg call, which replaces the markers in a single pass. With two
    // chained calls, a path containing "%2" would itself be filled with the reason.
    return QStringLiteral("Die Datenbank mit deinen Notizen („%1“) kann nicht geöffnet werden.\n%2").arg(path, reason);
}

QString S::userDbCopyFailed(const QString& folder)
{
    // The compiler joins the adjacent literals without adding anything, so the space at the end of
    // a piece is what separates the words across the line break.
    return QStringLiteral("Die Datenbank mit deinen Notizen ist beschädigt, und im Ordner „%1“ ließ sich keine Kopie "
                          "von ihr anlegen. Damit nichts verloren geht, bleibt sie unverändert. Prüfe, ob dort Platz "
                          "frei ist und du dort schreiben darfst, und starte dann neu.")
        .arg(folder);
}

QString S::userDbCannotReplace(const QString& path)
{
    return QStringLiteral("Die neue Datenbank konnte nicht angelegt werden. „%1“ ist unverändert, die Kopie der "
                          "beschädigten Datei bleibt erhalten.")
        .arg(path);
}

QString S::salvageSummary(int notes, int markings, int bookmarks, int readingPositions)
{
    // Picks the singular for exactly 1 and the plural for everything else, including 0: "1 Notiz",
    // but "0 Notizen" and "3 Notizen".
    const auto count = [](int n, const char* one, const char* many) {
        return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? one : many);
    };
    // The four phrases fill %1 to %4 in the order of the parameters. "Lesezeichen" is passed twice
    // because its singular and plural are the same word.
    return QStringLiteral("Übernommen: %1, %2, %3 und %4.")
        .arg(count(notes, "Notiz", "Notizen"), count(markings, "Markierung", "Markierungen"),
             count(bookmarks, "Lesezeichen", "Lesezeichen"), count(readingPositions, "Leseposition", "Lesepositionen"));
}

} // namespace kalimor
