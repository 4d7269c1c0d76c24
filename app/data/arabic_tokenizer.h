#pragma once

// The full-text tokenizer "kalimor_arabic": splits text at everything that is
// neither a letter, a digit nor a combining mark, and folds each token as
// foldForSearch does, so that a query typed with or without vowels and with
// any alef form finds the stored text. A word written with the Uthmani
// superscript alef is also indexed in today's spelling with a full alef
// (ٱلْكِتَٰبُ under الكتب and الكتاب). Tokens report their byte offsets in the
// original text, so snippet() shows the text as stored, vowels and all.

#include <sqlite3.h>

namespace kalimor {

inline constexpr const char* kArabicTokenizerName = "kalimor_arabic";

// Registers the tokenizer on one connection. Every connection that creates or
// reads a full-text table built with it must call this first. Throws
// std::runtime_error when the connection offers no FTS5.
void registerArabicTokenizer(sqlite3* db);

} // namespace kalimor
