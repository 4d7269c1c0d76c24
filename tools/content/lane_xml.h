#pragma once

// Lane's Arabic-English Lexicon in its TEI XML: roots (<div2 type="root">
// with a <head>) holding entries (<entryFree key="...">), whose text becomes
// a plain-text gloss.

#include <QIODevice>
#include <QString>

#include <vector>

namespace kalimor::content {

struct LaneEntry {
    QString word;  // the headword as written (the entry's key), vowels and all
    QString root;  // the root the entry stands under; empty for the letters' own articles
    QString pos;   // the entry's form (the verb form "1", "2", ..., or "letter"), when given
    QString gloss; // the entry as readable plain text
};

// Throws std::runtime_error with the reader's message on malformed XML.
std::vector<LaneEntry> parseLaneXml(QIODevice& device, const QString& name);

} // namespace kalimor::content
