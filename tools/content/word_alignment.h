#pragma once

// How the words of a verse are cut out of its text, in the Uthmani text that
// the corpus annotates and in the IndoPak text, and how the IndoPak words are
// matched to the corpus's words.

#include <QString>
#include <QStringList>

#include <optional>

namespace kalimor::content {

// The corpus's words of one verse: the Uthmani text split at blanks, except
// that in 37:130 the two tokens of "إِلْ يَاسِينَ" are one word, as the corpus
// annotates them.
QStringList uthmaniWords(int surah, int ayah, const QString& verseText);

// The IndoPak text of one verse split at blanks, with every token that holds
// no letter (pause marks, the dash after them) joined to the word before it and
// the private-use verse-number glyphs removed.
QStringList indopakTokens(const QString& verseText);

// The IndoPak word for each of the corpus's `wordCount` words of the verse, or
// nothing when the two texts cannot be matched. Where the two scripts divide a
// verse differently (بعد ما against بعدما, a word that one text lacks), a
// hand-made map for that verse joins tokens or leaves a word without IndoPak
// text (an empty string in the result).
std::optional<QStringList> alignIndopak(int surah, int ayah, const QStringList& tokens, int wordCount);

} // namespace kalimor::content
