#include "app/data/arabic_tokenizer.h"

#include "app/data/arabic_normalize.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace kalimor {

namespace {

// Decodes one UTF-8 sequence at `p` (before `end`); a malformed or truncated
// sequence yields U+FFFD over one byte, which folds to a separator, so broken
// input never stops the indexing.
char32_t decodeUtf8(const unsigned char* p, const unsigned char* end, int& length)
{
    const unsigned char b0 = p[0];
    if (b0 < 0x80) {
        length = 1;
        return b0;
    }
    int n = 0;
    char32_t c = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        length = 1;
        return 0xFFFD;
    }
    if (end - p < n) {
        length = 1;
        return 0xFFFD;
    }
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        c = (c << 6) | (p[i] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        length = 1;
        return 0xFFFD;
    }
    length = n;
    return c;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The Uthmani text writes a long a as a superscript alef (U+0670) where
// today's spelling has a full alef: ٱلْكِتَٰبُ is الكتاب, ٱلسَّمَٰوَٰتِ is
// السماوات, and above a waw it stands for the alef of الصلاة (ٱلصَّلَوٰةَ).
// A reader may type either spelling, so a token with a superscript alef is
// indexed under up to three keys at the same position: the letters alone
// (الكتب), with each superscript alef as an alef (الكتاب), and with the same
// but a waw that carries one turned into the alef (الصلاة). Over a ya (alef
// maqsura, as in عَلَىٰ) it is left out in every key: today's spelling has no
// alef there either.
struct TokenKeys {
    std::string letters;  // superscript alef dropped
    std::string withAlef; // superscript alef as alef
    std::string wawAlef;  // as withAlef, and waw + superscript alef as alef
    bool hasSuperscriptAlef = false;

    void clear()
    {
        letters.clear();
        withAlef.clear();
        wawAlef.clear();
        hasSuperscriptAlef = false;
    }
    void append(char32_t c)
    {
        appendUtf8(letters, c);
        appendUtf8(withAlef, c);
        appendUtf8(wawAlef, c);
    }
    void superscriptAlef()
    {
        static const std::string ya = "\xD9\x8A";   // U+064A
        static const std::string waw = "\xD9\x88";  // U+0648
        static const std::string alef = "\xD8\xA7"; // U+0627
        if (endsWith(letters, ya))
            return;
        hasSuperscriptAlef = true;
        withAlef += alef;
        if (endsWith(wawAlef, waw))
            wawAlef.replace(wawAlef.size() - waw.size(), waw.size(), alef);
        else
            wawAlef += alef;
    }
    static bool endsWith(const std::string& s, const std::string& tail)
    {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
};

// The tokenizer keeps no state between calls; one instance serves a table.
struct ArabicTokenizer {
    TokenKeys keys; // reused buffers for the folded token
};

int tokenizerCreate(void*, const char**, int nArg, Fts5Tokenizer** out)
{
    if (nArg != 0) // it has no options; a typo in the schema should not pass silently
        return SQLITE_ERROR;
    try {
        *out = reinterpret_cast<Fts5Tokenizer*>(new ArabicTokenizer);
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
    return SQLITE_OK;
}

void tokenizerDelete(Fts5Tokenizer* t)
{
    delete reinterpret_cast<ArabicTokenizer*>(t);
}

int tokenizerTokenize(Fts5Tokenizer* t, void* ctx, int /*flags*/, const char* text, int length,
                      int (*xToken)(void*, int, const char*, int, int, int))
{
    auto* self = reinterpret_cast<ArabicTokenizer*>(t);
    TokenKeys& keys = self->keys;
    const auto* begin = reinterpret_cast<const unsigned char*>(text);
    const auto* end = begin + (length < 0 ? 0 : length);
    const auto* p = begin;
    int tokenStart = -1; // byte offset of the token's first code point, -1 outside a token
    int tokenEnd = 0;
    auto report = [&](int flags, const std::string& key) {
        return xToken(ctx, flags, key.data(), static_cast<int>(key.size()), tokenStart, tokenEnd);
    };
    auto flush = [&]() -> int {
        int rc = SQLITE_OK;
        if (tokenStart >= 0 && !keys.letters.empty()) {
            rc = report(0, keys.letters);
            if (rc == SQLITE_OK && keys.hasSuperscriptAlef) {
                rc = report(FTS5_TOKEN_COLOCATED, keys.withAlef);
                if (rc == SQLITE_OK && keys.wawAlef != keys.withAlef)
                    rc = report(FTS5_TOKEN_COLOCATED, keys.wawAlef);
            }
        }
        tokenStart = -1;
        keys.clear();
        return rc;
    };
    try {
        keys.clear();
        while (p < end) {
            int n = 1;
            const char32_t c = decodeUtf8(p, end, n);
            const int offset = static_cast<int>(p - begin);
            const SearchFold f = foldForSearch(c);
            if (f.cls == SearchCharClass::separator) {
                if (const int rc = flush(); rc != SQLITE_OK)
                    return rc == SQLITE_DONE ? SQLITE_OK : rc;
            } else {
                if (tokenStart < 0)
                    tokenStart = offset;
                // Marks after the last letter belong to the token, so that a
                // marked hit never splits a letter from its vowel.
                tokenEnd = offset + n;
                if (f.cls == SearchCharClass::kept)
                    keys.append(f.folded);
                else if (c == 0x0670 && !keys.letters.empty())
                    keys.superscriptAlef();
            }
            p += n;
        }
        const int rc = flush();
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
}

fts5_api* fts5ApiOf(sqlite3* db)
{
    fts5_api* api = nullptr;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("full-text search unavailable: ") + sqlite3_errmsg(db));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    sqlite3_bind_pointer(raw, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
    sqlite3_step(raw);
    if (api == nullptr)
        throw std::runtime_error("full-text search unavailable: no fts5_api");
    return api;
}

} // namespace

void registerArabicTokenizer(sqlite3* db)
{
    fts5_api* api = fts5ApiOf(db);
    fts5_tokenizer tokenizer{tokenizerCreate, tokenizerDelete, tokenizerTokenize};
    const int rc = api->xCreateTokenizer(api, kArabicTokenizerName, nullptr, &tokenizer, nullptr);
    if (rc != SQLITE_OK)
        throw std::runtime_error(std::string("cannot register the search tokenizer: ") + sqlite3_errstr(rc));
}

} // namespace kalimor
