#include "app/data/gloss_index.h"

namespace kalimor {

void writeGlossIndex(Database& quran)
{
    // The ids follow the words' rows, so that the first hits of the search
    // are the ones a scan of words meets first. A word with neither column
    // can never match. The index takes its text from the table (external
    // content): rebuilt from it here, not kept in step by triggers.
    quran.exec(QStringLiteral("DELETE FROM word_glosses; "
                              "INSERT INTO word_glosses (id, surah, ayah, pos, gloss_de, translit) "
                              "SELECT ROW_NUMBER() OVER (ORDER BY rowid), surah, ayah, pos, gloss_de, translit "
                              "FROM words WHERE gloss_de IS NOT NULL OR translit IS NOT NULL ORDER BY rowid; "
                              "INSERT INTO word_gloss_fts (word_gloss_fts) VALUES ('rebuild');"));
}

} // namespace kalimor
