#pragma once

// What the search screen asks the full-text engine: the six scopes of its
// chips and the match expression made from the user's text. Every word is
// quoted, so the user's text never reaches the engine as operators: there is
// no prefix matching, and the only expression the engine can reject is an
// empty one (a text of double quotes alone). Arabic words are asked for
// as search_match.h says.

#include <QString>

#include "app/data/search_match.h"

#include <optional>

namespace kalimor {

enum class SearchScope { all, quran, translations, hadith, books, words };

// Every scope in the order of its chip.
inline constexpr SearchScope kSearchScopes[] = {SearchScope::all,    SearchScope::quran, SearchScope::translations,
                                                SearchScope::hadith, SearchScope::books, SearchScope::words};

// "alle", "koran", "uebersetzungen", "hadith", "buecher", "woerter".
QString searchScopeKey(SearchScope scope);
std::optional<SearchScope> searchScopeFromKey(const QString& key);
// The chip's German label.
QString searchScopeLabel(SearchScope scope);

// Which searches a scope runs.
enum class SearchSource { ayahs, translations, hadiths, sections, wordGlosses };
bool scopeSearches(SearchScope scope, SearchSource source);

// Each piece between runs of white space quoted, double quotes removed
// first, joined with one blank: every word must occur, in any order.
QString ftsQuery(const QString& text);

// The query for the trimmed text: with `exact` the whole text as one
// phrase, else every word on its own (see fullTextQuery).
FullTextQuery matchExpression(const QString& trimmed, bool exact);

// Whether a trimmed query is long enough to search: two UTF-16 code units.
bool isSearchableQuery(const QString& trimmed);

} // namespace kalimor
