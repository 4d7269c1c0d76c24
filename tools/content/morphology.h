#pragma once

// The Quranic Arabic Corpus's annotation of one word and the extended
// Buckwalter transliteration its lemmas and roots are written in.

#include <QString>
#include <QStringView>

#include <optional>

namespace kalimor::content {

// Extended Buckwalter (the corpus's variant, with the Quranic marks) to Arabic
// letters. Characters outside the scheme are dropped, so a disambiguating
// digit in a lemma ("EaAd2") leaves no trace.
QString buckwalterToArabic(QStringView buckwalter);

// A root of the corpus in Arabic letters. The corpus writes a hamza radical
// as "A" ("Amn", "sAl", "qrA"): a root has no long vowel, so each "A" is the
// hamza, written أ as the corpus writes its roots in Arabic (أ م ن).
QString buckwalterRootToArabic(QStringView rootBw);

struct MorphWord {
    std::optional<QString> posTag;  // of the first stem ("POS:N ..." gives "N")
    std::optional<QString> lemmaBw; // without the corpus's disambiguating digits
    std::optional<QString> rootBw;
    QString features;               // the line's tokens joined with "|"
    bool article = false;           // the word carries the article ("Al+")
};

// One line of morphology.txt, tokens separated by blanks, for example
// "w:CONJ+ POS:V IMPF (IV) LEM:>anzala ROOT:nzl 3MP".
MorphWord parseMorphologyLine(const QString& line);

// A lemma of words that carry the article, without the shadda the article
// left on its first letter. The corpus takes the article off such a lemma but
// keeps the doubling of a sun letter it assimilated ("S~a`liHa`t" of
// ٱلصَّٰلِحَٰت): the lemma is صَٰلِحَٰت. A shadda on a moon letter, or further
// in, is the word's own and stays.
QString withoutArticleShadda(const QString& lemmaBw);

} // namespace kalimor::content
