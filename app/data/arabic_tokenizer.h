#pragma once

// The full-text tokenizer "kalimor_arabic": splits text at everything that is
// neither a letter, a digit nor a combining mark, and folds each token as
// foldForSearch does, so that a query typed with or without vowels and with
// any alef form finds the stored text. A word written with the Uthmani
// superscript alef is also indexed in today's spelling with a full alef
// (ٱلْكِتَٰبُ under الكتب and الكتاب). Tokens report their byte offsets in the
// original text, so snippet() shows the text as stored, vowels and all.
//
// Each stored word is indexed under its exact keys, which tell ى from ي and
// ة from ه, and under a loose key that does not (behind kLooseSearchMarker,
// where it differs). A query word reads as its exact keys, unless a marker
// stands right before it: kExactSearchMarker asks for its exact keys with
// the particles written joined to it (و ف ب ك ل, the article, لل),
// kLooseSearchMarker for its loose key with them. search_match.h writes the
// markers; nothing a user types reaches the engine with one.

#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace kalimor {

inline constexpr const char* kArabicTokenizerName = "kalimor_arabic";

inline constexpr char32_t kLooseSearchMarker = 0x0001;
inline constexpr char32_t kExactSearchMarker = 0x0002;

// The loose keys of one word as the tokenizer indexes them (one per
// spelling of an Uthmani word), without the marker, so that a word lookup
// folds a typed word and the stored one alike. Empty for a text without
// letters; only the first word of a longer text counts.
QStringList looseSpellingsOfWord(const QString& word);

// Registers the tokenizer on one connection. Every connection that creates or
// reads a full-text table built with it must call this first. Throws
// std::runtime_error when the connection offers no FTS5.
void registerArabicTokenizer(sqlite3* db);

// The full-text function kColumnHitFunction(<table>, <column>): 1 when the
// row's match has a hit in that column (by its index in the table), else 0.
// It reads the hits the match already found, where snippet() would tokenize
// the column's text again, so a query can pick the one column worth a
// snippet before asking for it.
inline constexpr const char* kColumnHitFunction = "kalimor_column_hit";

// Registers kColumnHitFunction on one connection; throws as the tokenizer's
// registration does.
void registerColumnHitFunction(sqlite3* db);

} // namespace kalimor
