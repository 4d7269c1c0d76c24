#pragma once

// The German interface texts that several screens share: fixed texts and a
// few small formatters. There is one language and no switch.
//
// C++ calls `S::loading()`; QML reads the same texts from the singleton
// `Strings` (app/l10n/qml_strings.h).

#include <QString>

namespace kalimor {

class S {
public:
    static QString loading();
    static QString dbError();
    static QString library();
    static QString quranTitle();
    static QString search();
    static QString searchFieldHint();
    static QString minTwoChars();
    static QString invalidQuery();
    static QString scopeAll();
    static QString scopeQuran();
    static QString scopeTranslations();
    static QString scopeBooks();
    static QString scopeHadith();
    static QString kindBook();
    static QString kindHadith();
    static QString sampleContent();
    static QString sharh();
    static QString noCommentary();
    static QString readingMode();
    static QString showPanel();
    static QString hidePanel();
    static QString splitRight();
    static QString closeSplit();
    static QString chooseTranslations();
    static QString rootAnalysis();
    static QString rootAnalysisSub();
    static QString page();
    static QString juz();
    static QString stop();
    static QString nextSurah();
    static QString prevSurah();
    static QString copyWord();
    static QString toTafsir();
    static QString wordAnalysis();
    static QString copyVerse();
    static QString reciteFromHere();
    static QString toTranslation();
    static QString verses();
    static QString rootShort();
    static QString occurrences();
    static QString noRootFound();
    static QString rootSearchSub();
    static QString rootEmptyHint();
    static QString close();
    static QString recitation();
    static QString nextVerse();
    static QString prevVerse();
    static QString tafsir();
    static QString noTafsirForVerse();
    static QString lexicon();
    static QString root();
    static QString meaning();
    static QString pronounce();
    static QString surahIntro();
    static QString factVerses();
    static QString factRevelation();
    static QString emptyAnalysisHint();
    static QString emptyTafsirHint();

    // Formatters; whole numbers in decimal without grouping.
    // "<German name> · <transliteration> · <n> Verse · <revelation>"
    static QString surahLine(const QString& nameDe, const QString& nameTranslit, int ayahCount,
                             const QString& revelationDe);
    // "Sure <number> · <German name>"
    static QString tabSurahTitle(int number, const QString& nameDe);
    // "<n> Treffer für „<query>“"
    static QString results(int count, const QString& query);
    static QString rootOccurrences(int count);
    static QString sharhOfHadith(int hadithNumber);
    static QString worksIn(int works);
};

} // namespace kalimor
