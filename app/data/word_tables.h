#pragma once

// The lookup tables of quran.db that are derived from its words: the distinct
// roots with their word counts (the root search) and the word index (the word
// lookup). The content builder writes them, and the test fixtures with the same
// code, so that a read through the tables answers as a read of the words does.

#include <QHash>
#include <QString>

#include "app/data/db.h"
#include "app/data/models.h"

namespace kalimor {

// Normalised Quran word or lemma -> what one of its words says about it: the
// first word of a form wins, unless it lacks the German gloss a later one has.
using WordIndex = QHash<QString, WordSense>;
WordIndex readWordIndex(Database& quran);

// Empties and refills `root_counts` and `word_forms` from `words`; run it after
// the last word is written.
void writeWordTables(Database& quran);

} // namespace kalimor
