#pragma once

// Lane's Arabic-English Lexicon in its TEI XML: roots (<div2 type="root">
// with a <head>) holding entries (<entryFree key="...">), whose text becomes
// a plain-text gloss.

#include <QIODevice>
#include <QString>

#include <vector>

namespace kalimor::content {

struct LaneEntry {
    QString word;  // the headword as written (see laneHeadword), vowels and all
    QString root;  // the root the entry stands under; empty for the letters' own articles
    QString pos;   // the entry's form (the verb form "1", "2", ..., or "letter"), when given
    QString gloss; // the entry as readable plain text
};

// Every entry with a headword and a text, in the order of the file. Throws
// std::runtime_error with the reader's message on malformed XML.
std::vector<LaneEntry> parseLaneXml(QIODevice& device, const QString& name);

// The headword of an entry: its `key`, or, where the key names no Arabic word
// (3,094 entries have none, some hold only the verb form's number), the text
// of its first Arabic <orth>. Some of those spell a verb form on its root's
// pattern, with the digits 1 to 3 for the radicals and "^" for the last one
// ("تَشَبَّ3َ" under شب, whose third radical repeats the second): they are filled
// from the root. Other stray digits, Latin letters and ASCII marks, and the
// "ڤ" that stands where a vowel varies, are dropped. Empty when nothing Arabic
// is left.
QString laneHeadword(const QString& key, const QString& orth, const QString& root);

// An entry that only points to another ("كُتَّابٌ, see مَكْتَبٌ").
bool isLaneCrossReference(const LaneEntry& entry);

} // namespace kalimor::content
