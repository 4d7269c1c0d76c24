/*
 * Maps search scopes to their keys, labels and sources, and prepares the user's text for full-text
 * matching. The two key functions are inverses over kSearchScopes, and scopeSearches decides which
 * searches run for a chosen scope. matchExpression hands the text on to fullTextQuery;
 * isSearchableQuery is the length gate for text that has already been trimmed.
 */
#include "app/features/library/search/search_query.h"

#include <QRegularExpression>
#include <QStringList>

#include "app/l10n/strings.h"

namespace kalimor {

QString searchScopeKey(SearchScope scope)
{
    switch (scope) {
    case SearchScope::all:
        return QStringLiteral("alle");
    case SearchScope::quran:
        return QStringLiteral("koran");
    case SearchScope::translations:
        return QStringLiteral("uebersetzungen");
    case SearchScope::hadith:
        return QStringLiteral("hadith");
    case SearchScope::books:
        return QStringLiteral("buecher");
    case SearchScope::words:
        return QStringLiteral("woerter");
    }
    return QStringLiteral("alle");
}

std::optional<SearchScope> searchScopeFromKey(const QString& key)
{
    // Reads keys back through searchScopeKey, so the two directions cannot drift apart. A scope
    // left out of kSearchScopes would not be found here.
    for (SearchScope scope : kSearchScopes) {
        if (searchScopeKey(scope) == key)
            return scope;
    }
    return std::nullopt;
}

QString searchScopeLabel(SearchScope scope)
{
    switch (scope) {
    case SearchScope::all:
        return S::scopeAll();
    case SearchScope::quran:
        return S::scopeQuran();
    case SearchScope::translations:
        return S::scopeTranslations();
    case SearchScope::hadith:
        return S::scopeHadith();
    case SearchScope::books:
        return S::scopeBooks();
    case SearchScope::words:
        return S::scopeWords();
    }
    return {};
}

bool scopeSearches(SearchScope scope, SearchSource source)
{
    if (scope == SearchScope::all)
        return true;
    switch (source) {
    case SearchSource::ayahs:
        return scope == SearchScope::quran;
    case SearchSource::translations:
        return scope == SearchScope::translations;
    case SearchSource::hadiths:
        return scope == SearchScope::hadith;
    case SearchSource::sections:
        return scope == SearchScope::books;
    case SearchSource::wordGlosses:
        return scope == SearchScope::words;
    }
    return false;
}

QString ftsQuery(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString unquoted = text;
    unquoted.remove(QLatin1Char('"'));
    // Empty parts are skipped so that leading or trailing blanks add no empty phrase. The text
    // ge"duld licht becomes "geduld" "licht", because a removed quote leaves no gap behind.
    QStringList terms = unquoted.split(blanks, Qt::SkipEmptyParts);
    for (QString& term : terms)
        term = QLatin1Char('"') + term + QLatin1Char('"');
    return terms.join(QLatin1Char(' '));
}

FullTextQuery matchExpression(const QString& trimmed, bool exact)
{
    return fullTextQuery(trimmed, exact);
}

bool isSearchableQuery(const QString& trimmed)
{
    // Counts code units, so a single character stored as a surrogate pair already passes.
    return trimmed.size() >= 2;
}

} // namespace kalimor
