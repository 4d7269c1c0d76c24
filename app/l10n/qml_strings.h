#pragma once

// The interface texts for QML: `Strings.loading`, `Strings.results(n, query)`.
// Every member forwards to `S`, so C++ and QML show the same characters.

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include "app/l10n/strings.h"

namespace kalimor {

// Stateless, so QML creates it itself.
class Strings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString loading READ loading CONSTANT)
    Q_PROPERTY(QString dbError READ dbError CONSTANT)
    Q_PROPERTY(QString library READ library CONSTANT)
    Q_PROPERTY(QString quranTitle READ quranTitle CONSTANT)
    Q_PROPERTY(QString search READ search CONSTANT)
    Q_PROPERTY(QString searchFieldHint READ searchFieldHint CONSTANT)
    Q_PROPERTY(QString minTwoChars READ minTwoChars CONSTANT)
    Q_PROPERTY(QString invalidQuery READ invalidQuery CONSTANT)
    Q_PROPERTY(QString scopeAll READ scopeAll CONSTANT)
    Q_PROPERTY(QString scopeQuran READ scopeQuran CONSTANT)
    Q_PROPERTY(QString scopeTranslations READ scopeTranslations CONSTANT)
    Q_PROPERTY(QString scopeBooks READ scopeBooks CONSTANT)
    Q_PROPERTY(QString scopeHadith READ scopeHadith CONSTANT)
    Q_PROPERTY(QString kindBook READ kindBook CONSTANT)
    Q_PROPERTY(QString kindHadith READ kindHadith CONSTANT)
    Q_PROPERTY(QString sampleContent READ sampleContent CONSTANT)
    Q_PROPERTY(QString sharh READ sharh CONSTANT)
    Q_PROPERTY(QString noCommentary READ noCommentary CONSTANT)
    Q_PROPERTY(QString readingMode READ readingMode CONSTANT)
    Q_PROPERTY(QString showPanel READ showPanel CONSTANT)
    Q_PROPERTY(QString hidePanel READ hidePanel CONSTANT)
    Q_PROPERTY(QString splitRight READ splitRight CONSTANT)
    Q_PROPERTY(QString closeSplit READ closeSplit CONSTANT)
    Q_PROPERTY(QString chooseTranslations READ chooseTranslations CONSTANT)
    Q_PROPERTY(QString rootAnalysis READ rootAnalysis CONSTANT)
    Q_PROPERTY(QString rootAnalysisSub READ rootAnalysisSub CONSTANT)
    Q_PROPERTY(QString page READ page CONSTANT)
    Q_PROPERTY(QString juz READ juz CONSTANT)
    Q_PROPERTY(QString stop READ stop CONSTANT)
    Q_PROPERTY(QString nextSurah READ nextSurah CONSTANT)
    Q_PROPERTY(QString prevSurah READ prevSurah CONSTANT)
    Q_PROPERTY(QString copyWord READ copyWord CONSTANT)
    Q_PROPERTY(QString toTafsir READ toTafsir CONSTANT)
    Q_PROPERTY(QString wordAnalysis READ wordAnalysis CONSTANT)
    Q_PROPERTY(QString copyVerse READ copyVerse CONSTANT)
    Q_PROPERTY(QString reciteFromHere READ reciteFromHere CONSTANT)
    Q_PROPERTY(QString toTranslation READ toTranslation CONSTANT)
    Q_PROPERTY(QString verses READ verses CONSTANT)
    Q_PROPERTY(QString rootShort READ rootShort CONSTANT)
    Q_PROPERTY(QString occurrences READ occurrences CONSTANT)
    Q_PROPERTY(QString noRootFound READ noRootFound CONSTANT)
    Q_PROPERTY(QString rootSearchSub READ rootSearchSub CONSTANT)
    Q_PROPERTY(QString rootEmptyHint READ rootEmptyHint CONSTANT)
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString recitation READ recitation CONSTANT)
    Q_PROPERTY(QString nextVerse READ nextVerse CONSTANT)
    Q_PROPERTY(QString prevVerse READ prevVerse CONSTANT)
    Q_PROPERTY(QString tafsir READ tafsir CONSTANT)
    Q_PROPERTY(QString noTafsirForVerse READ noTafsirForVerse CONSTANT)
    Q_PROPERTY(QString lexicon READ lexicon CONSTANT)
    Q_PROPERTY(QString root READ root CONSTANT)
    Q_PROPERTY(QString meaning READ meaning CONSTANT)
    Q_PROPERTY(QString pronounce READ pronounce CONSTANT)
    Q_PROPERTY(QString surahIntro READ surahIntro CONSTANT)
    Q_PROPERTY(QString factVerses READ factVerses CONSTANT)
    Q_PROPERTY(QString factRevelation READ factRevelation CONSTANT)
    Q_PROPERTY(QString emptyAnalysisHint READ emptyAnalysisHint CONSTANT)
    Q_PROPERTY(QString emptyTafsirHint READ emptyTafsirHint CONSTANT)

public:
    using QObject::QObject;

    static QString loading() { return S::loading(); }
    static QString dbError() { return S::dbError(); }
    static QString library() { return S::library(); }
    static QString quranTitle() { return S::quranTitle(); }
    static QString search() { return S::search(); }
    static QString searchFieldHint() { return S::searchFieldHint(); }
    static QString minTwoChars() { return S::minTwoChars(); }
    static QString invalidQuery() { return S::invalidQuery(); }
    static QString scopeAll() { return S::scopeAll(); }
    static QString scopeQuran() { return S::scopeQuran(); }
    static QString scopeTranslations() { return S::scopeTranslations(); }
    static QString scopeBooks() { return S::scopeBooks(); }
    static QString scopeHadith() { return S::scopeHadith(); }
    static QString kindBook() { return S::kindBook(); }
    static QString kindHadith() { return S::kindHadith(); }
    static QString sampleContent() { return S::sampleContent(); }
    static QString sharh() { return S::sharh(); }
    static QString noCommentary() { return S::noCommentary(); }
    static QString readingMode() { return S::readingMode(); }
    static QString showPanel() { return S::showPanel(); }
    static QString hidePanel() { return S::hidePanel(); }
    static QString splitRight() { return S::splitRight(); }
    static QString closeSplit() { return S::closeSplit(); }
    static QString chooseTranslations() { return S::chooseTranslations(); }
    static QString rootAnalysis() { return S::rootAnalysis(); }
    static QString rootAnalysisSub() { return S::rootAnalysisSub(); }
    static QString page() { return S::page(); }
    static QString juz() { return S::juz(); }
    static QString stop() { return S::stop(); }
    static QString nextSurah() { return S::nextSurah(); }
    static QString prevSurah() { return S::prevSurah(); }
    static QString copyWord() { return S::copyWord(); }
    static QString toTafsir() { return S::toTafsir(); }
    static QString wordAnalysis() { return S::wordAnalysis(); }
    static QString copyVerse() { return S::copyVerse(); }
    static QString reciteFromHere() { return S::reciteFromHere(); }
    static QString toTranslation() { return S::toTranslation(); }
    static QString verses() { return S::verses(); }
    static QString rootShort() { return S::rootShort(); }
    static QString occurrences() { return S::occurrences(); }
    static QString noRootFound() { return S::noRootFound(); }
    static QString rootSearchSub() { return S::rootSearchSub(); }
    static QString rootEmptyHint() { return S::rootEmptyHint(); }
    static QString close() { return S::close(); }
    static QString recitation() { return S::recitation(); }
    static QString nextVerse() { return S::nextVerse(); }
    static QString prevVerse() { return S::prevVerse(); }
    static QString tafsir() { return S::tafsir(); }
    static QString noTafsirForVerse() { return S::noTafsirForVerse(); }
    static QString lexicon() { return S::lexicon(); }
    static QString root() { return S::root(); }
    static QString meaning() { return S::meaning(); }
    static QString pronounce() { return S::pronounce(); }
    static QString surahIntro() { return S::surahIntro(); }
    static QString factVerses() { return S::factVerses(); }
    static QString factRevelation() { return S::factRevelation(); }
    static QString emptyAnalysisHint() { return S::emptyAnalysisHint(); }
    static QString emptyTafsirHint() { return S::emptyTafsirHint(); }

    Q_INVOKABLE QString surahLine(const QString& nameDe, const QString& nameTranslit, int ayahCount,
                                  const QString& revelationDe) const
    {
        return S::surahLine(nameDe, nameTranslit, ayahCount, revelationDe);
    }
    Q_INVOKABLE QString tabSurahTitle(int number, const QString& nameDe) const
    {
        return S::tabSurahTitle(number, nameDe);
    }
    Q_INVOKABLE QString results(int count, const QString& query) const { return S::results(count, query); }
    Q_INVOKABLE QString rootOccurrences(int count) const { return S::rootOccurrences(count); }
    Q_INVOKABLE QString sharhOfHadith(int hadithNumber) const { return S::sharhOfHadith(hadithNumber); }
    Q_INVOKABLE QString worksIn(int works) const { return S::worksIn(works); }
};

} // namespace kalimor
