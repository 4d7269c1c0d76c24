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

// Writes translations and ayah_translations for the verses written before.
void writeTranslations(Database& db, const BuildContext& ctx, const std::vector<VerseRef>& verses);

} // namespace kalimor::content
