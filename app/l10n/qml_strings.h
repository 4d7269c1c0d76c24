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

#define KALIMOR_TEXT_PROPERTY(name, text) \
    Q_PROPERTY(QString name READ name CONSTANT) \
public: \
    static QString name() { return S::name(); }
    KALIMOR_TEXTS(KALIMOR_TEXT_PROPERTY)
#undef KALIMOR_TEXT_PROPERTY

public:
    using QObject::QObject;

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
