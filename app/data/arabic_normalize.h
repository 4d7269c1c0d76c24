#pragma once

// Arabic text reduced to bare letter keys, shared by the application and the
// content builder: the dictionary's `word_norm` column is made by the same
// function that later looks it up, so the two can never disagree.

#include <QString>
#include <QStringList>

namespace kalimor {

// The bare letter key of an Arabic text: vowel signs, Quranic marks and
// tatweel dropped, the hamzated alef forms made plain alef, alef maqsura made
// ya, and everything outside hamza..ya dropped (Latin, digits, blanks, alef
// wasla, the extended letters of other languages). May be empty.
QString normalizeArabic(const QString& text);

// Shorter keys of a normalised form, each with one more attached particle
// (conjunction, preposition, article, future particle) stripped from the
// front: the form itself first, then each stripped remainder in turn. Empty
// for the empty form.
QStringList candidateForms(const QString& normalised);

// The folding of one code point for full-text search, as the search
// tokenizer applies it to stored text and to queries alike.
enum class SearchCharClass {
    separator, // ends a token
    dropped,   // part of a token, but leaves no trace in its key (marks, tatweel)
    kept,      // part of a token, contributes `folded` to its key
};
struct SearchFold {
    SearchCharClass cls;
    char32_t folded;
};
// Like normalizeArabic on Arabic letters, with two differences that reading
// needs: alef wasla counts as alef (the Uthmani text writes the article with
// it, readers type a plain alef), and letters and digits of other scripts stay,
// lower-cased and without accents, so translations stay searchable.
SearchFold foldForSearch(char32_t codePoint);
// The folds of the code points below kSearchFoldTableSize (the scripts of the
// content), for a caller that folds every character of a long text.
inline constexpr char32_t kSearchFoldTableSize = 0x2000;
const SearchFold* searchFoldTable();

// The key a whole text folds to under foldForSearch, tokens joined by one blank.
QString foldTextForSearch(const QString& text);

} // namespace kalimor
