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

// The IndoPak text of one verse split at blanks, less its verse-end mark (the
// ring with its pause mark and the verse-number glyph), with every token that
// is no word (pause marks, the dash after them) joined to the word before it.
// The private-use glyphs inside words are kept: the IndoPak font draws
// letters and marks with them.
QStringList indopakTokens(const QString& verseText);

// The IndoPak word for each of the corpus's `wordCount` words of the verse, or
// nothing when the two texts cannot be matched. Where the IndoPak text writes
// one of the corpus's words as two (بعد ما against بعدما), a hand-made map for
// that verse joins the two tokens.
std::optional<QStringList> alignIndopak(int surah, int ayah, const QStringList& tokens, int wordCount);

} // namespace kalimor::content
