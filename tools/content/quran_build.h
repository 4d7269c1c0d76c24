#pragma once

// The parts of quran.db: the text and its words (quran_corpus.cpp) and the
// translations (translations.cpp).

#include "tools/content/build_context.h"

#include "app/data/db.h"

#include <QString>

#include <vector>

namespace kalimor::content {

struct VerseRef {
    int surah = 0;
    int ayah = 0;
};

// Writes surahs, ayahs, words, page_starts and juz_starts. Returns the verses
// written, in Quran order (empty when no source gave the text).
std::vector<VerseRef> writeQuranText(Database& db, const BuildContext& ctx);

// How a translation's source marks its footnotes inside the verse text (the
// notes themselves are not in the source, so the bare numbers are dropped).
enum class FootnoteMarks {
    none,
    // A number right after a sentence's end, before its closing quote
    // ("Zauberer.3\""), or after the verse's last word ("Sklaven10").
    digitsAfterSentence,
    // A number with a closing parenthesis that opened nowhere ("menginfakkan6)").
    digitsWithParenthesis,
    // An asterisk after a word the translator explains elsewhere ("Allah*,").
    asterisks,
};
QString withoutFootnoteMarks(const QString& text, FootnoteMarks marks);
// A verse text without the next surah's heading and opening run into its end
// ("... incrédula. 3. SURA DE LA FAMILIA DE IMRANEn el nombre de Allah, ...").
QString withoutNextSurahHeading(const QString& text);

// A word's German gloss without the punctuation of the verse it was cut from
// ("rechtschaffenes," gives "rechtschaffenes"): sentence marks and quotes at
// either end go, and so do brackets at an end that close or open nothing in
// the gloss. A pair of quotes around the whole gloss goes too; punctuation
// inside it ("Diejenigen, die", "(ist) das Buch") and hyphens and dashes stay.
QString wordGlossWithoutPunctuation(const QString& gloss);

// Writes translations and ayah_translations for the verses written before.
void writeTranslations(Database& db, const BuildContext& ctx, const std::vector<VerseRef>& verses);

} // namespace kalimor::content
