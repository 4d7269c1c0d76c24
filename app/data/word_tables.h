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

// Quran word or lemma key -> what one of its words says about it: the first
// word of a key wins, unless it lacks the German gloss a later one has.
using WordIndex = QHash<QString, WordSense>;

// The word index under two kinds of key, each a key space of its own: the
// normalizeArabic key (the dictionary's word_norm is made the same way) and
// the search tokenizer's loose keys (looseSpellingsOfWord), which read the
// Uthmani spellings in today's spelling and fold ى/ي, ة/ه and the hamza seats.
struct WordIndexes {
    WordIndex forms;
    WordIndex looseForms;
};
WordIndexes readWordIndexes(Database& quran);

// Empties and refills `root_counts`, `word_forms` and `word_loose_forms` from
// `words`; run it after the last word is written.
void writeWordTables(Database& quran);

} // namespace kalimor
