#pragma once

// The four databases, each built by its own part of the builder.

#include "tools/content/build_context.h"
#include "tools/content/content_db.h"

namespace kalimor::content {

void buildQuranDb(ContentDb& out, const BuildContext& ctx);   // quran_corpus.cpp, translations.cpp
void buildTafsirDb(ContentDb& out, const BuildContext& ctx);  // tafsir.cpp
void buildLibraryDb(ContentDb& out, const BuildContext& ctx); // library.cpp, hadith.cpp, openiti.cpp
void buildDictDb(ContentDb& out, const BuildContext& ctx);    // lane.cpp

} // namespace kalimor::content
