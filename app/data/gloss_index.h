#pragma once

// The gloss search's tables of quran.db, derived from its words: the German
// glosses and transliterations in a narrow table and a trigram index over it
// (schema/quran.sql). The content builder writes them, and the test fixtures
// with the same code, so that the fixtures search what the program ships.

#include "app/data/db.h"

namespace kalimor {

// Empties and refills `word_glosses` from `words` and rebuilds its index
// `word_gloss_fts`; run it after the last word is written.
void writeGlossIndex(Database& quran);

} // namespace kalimor
