#include "app/l10n/strings.h"

namespace kalimor {

// Written as UTF-8 literals: "…" is U+2026, "·" U+00B7, "—" U+2014, the
// German quotes U+201E and U+201C, the apostrophe of "Dschuzʼ" U+02BC.

QString S::loading() { return QStringLiteral("Bibliothek wird vorbereitet …"); }
QString S::dbError() { return QStringLiteral("Datenbank konnte nicht geladen werden:"); }
QString S::library() { return QStringLiteral("Bibliothek"); }
QString S::quranTitle() { return QStringLiteral("Der Edle Koran"); }
QString S::search() { return QStringLiteral("Suche"); }
QString S::searchFieldHint() { return QStringLiteral("Suchbegriff …"); }
QString S::minTwoChars() { return QStringLiteral("Mindestens zwei Zeichen eingeben."); }
QString S::invalidQuery() { return QStringLiteral("Ungültige Suchanfrage."); }
QString S::scopeAll() { return QStringLiteral("Alle"); }
QString S::scopeQuran() { return QStringLiteral("Koran"); }
QString S::scopeTranslations() { return QStringLiteral("Übersetzungen"); }
QString S::scopeBooks() { return QStringLiteral("Bücher"); }
QString S::scopeHadith() { return QStringLiteral("Hadithe"); }
QString S::kindBook() { return QStringLiteral("BUCH"); }
QString S::kindHadith() { return QStringLiteral("HADITH"); }
QString S::sampleContent() { return QStringLiteral("BEISPIELINHALT"); }
QString S::sharh() { return QStringLiteral("Scharh"); }
QString S::noCommentary() { return QStringLiteral("Kein Kommentar gefunden."); }
QString S::readingMode() { return QStringLiteral("Lesemodus (Esc zum Beenden)"); }
QString S::showPanel() { return QStringLiteral("Inspektor einblenden"); }
QString S::hidePanel() { return QStringLiteral("Inspektor ausblenden"); }
QString S::splitRight() { return QStringLiteral("Rechts öffnen (teilen)"); }
QString S::closeSplit() { return QStringLiteral("Teilung schließen"); }
QString S::chooseTranslations() { return QStringLiteral("Übersetzungen wählen"); }
QString S::rootAnalysis() { return QStringLiteral("Wurzel-Analyse"); }
QString S::rootAnalysisSub() { return QStringLiteral("Arabische Wortwurzeln"); }
QString S::page() { return QStringLiteral("Seite"); }
QString S::juz() { return QStringLiteral("Dschuzʼ"); }
QString S::stop() { return QStringLiteral("Stopp"); }
QString S::nextSurah() { return QStringLiteral("Nächste Sure"); }
QString S::prevSurah() { return QStringLiteral("Vorherige Sure"); }
QString S::copyWord() { return QStringLiteral("Wort kopieren"); }
QString S::toTafsir() { return QStringLiteral("Zum Tafsir"); }
QString S::wordAnalysis() { return QStringLiteral("Wortanalyse"); }
QString S::copyVerse() { return QStringLiteral("Vers kopieren"); }
QString S::reciteFromHere() { return QStringLiteral("Rezitation ab hier"); }
QString S::toTranslation() { return QStringLiteral("Zur Übersetzung"); }
QString S::verses() { return QStringLiteral("Verse"); }
QString S::rootShort() { return QStringLiteral("Wurzel"); }
QString S::occurrences() { return QStringLiteral("Vorkommen"); }
QString S::noRootFound() { return QStringLiteral("Keine Wurzel gefunden."); }
QString S::rootSearchSub() { return QStringLiteral("Suche nach arabischen Wortwurzeln — alle Ableitungen im gesamten Koran."); }
QString S::rootEmptyHint() { return QStringLiteral("Gib eine arabische Wurzel ein,\num alle Ableitungen zu finden."); }
QString S::close() { return QStringLiteral("Schließen"); }
QString S::recitation() { return QStringLiteral("Rezitation"); }
QString S::nextVerse() { return QStringLiteral("Nächster Vers"); }
QString S::prevVerse() { return QStringLiteral("Vorheriger Vers"); }
QString S::tafsir() { return QStringLiteral("Tafsir"); }
QString S::noTafsirForVerse() { return QStringLiteral("Für diesen Vers ist in dieser Auswahl kein Tafsir enthalten.\n(Demo-Datensatz)"); }
QString S::lexicon() { return QStringLiteral("Lexikon"); }
QString S::root() { return QStringLiteral("WURZEL"); }
QString S::meaning() { return QStringLiteral("BEDEUTUNG"); }
QString S::pronounce() { return QStringLiteral("Aussprechen"); }
QString S::surahIntro() { return QStringLiteral("SURE IM ÜBERBLICK"); }
QString S::factVerses() { return QStringLiteral("VERSE"); }
QString S::factRevelation() { return QStringLiteral("OFFENBARUNG"); }
QString S::emptyAnalysisHint() { return QStringLiteral("Tippe im Mushaf auf ein Wort, um Wurzel,\nIʿrāb und alle Vorkommen zu sehen."); }
QString S::emptyTafsirHint() { return QStringLiteral("Wähle im Mushaf einen Vers,\num den Tafsir hier zu lesen."); }

QString S::surahLine(const QString& nameDe, const QString& nameTranslit, int ayahCount, const QString& revelationDe)
{
    return nameDe + QStringLiteral(" · ") + nameTranslit + QStringLiteral(" · ") + QString::number(ayahCount) +
           QStringLiteral(" Verse · ") + revelationDe;
}

QString S::tabSurahTitle(int number, const QString& nameDe)
{
    return QStringLiteral("Sure ") + QString::number(number) + QStringLiteral(" · ") + nameDe;
}

QString S::results(int count, const QString& query)
{
    return QString::number(count) + QStringLiteral(" Treffer für „") + query + QStringLiteral("“");
}

QString S::rootOccurrences(int count)
{
    return QString::number(count) + QStringLiteral(" Vorkommen im Koran");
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

} // namespace kalimor
