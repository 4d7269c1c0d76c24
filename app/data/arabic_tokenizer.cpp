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
// but a waw that carries one turned into the alef (الصلاة). Over an alef
// maqsura (عَلَىٰ) it is left out in every key: today's spelling has no alef
// there either; over a ya (ٱلْقِيَٰمَةِ) it is the alef of القيامة.
//
// The other Uthmani spellings meet today's in every key:
// - a hamza on the line before an alef is the hamzated alef (ءَامَنُوا۟ is
//   آمنوا, ٱلْقُرْءَانُ is القرآن), so both fold to the plain alef; not before
//   a tanwin, where the alef is the tanwin's own (جَزَآءً ا);
// - a hamza above a tatweel takes today's seat: after a ya or with a kasra or
//   damma it is the hamza of ئ/ؤ (ٱلصَّٰبِـِٔينَ), otherwise the alef of أ
//   (يَسْـَٔلُونَكَ is يسألونك);
// - ئ and ؤ fold to the bare hamza, which the Uthmani text writes on the line
//   before a ya or waw where today's spelling seats it (إِسْرَٰٓءِيلَ, رَءُوفٌ);
// - a small ya or waw (U+06E6, U+06E5) inside a word is that letter
//   (إِبْرَٰهِۦمَ is إبراهيم); at the end of a word it only lengthens the
//   vowel (بِهِۦ is به) and is dropped.
class TokenKeys {
public:
    std::u32string letters;  // superscript alef dropped
    std::u32string withAlef; // superscript alef as alef
    std::u32string wawAlef;  // as withAlef, and waw + superscript alef as alef
    bool hasSuperscriptAlef = false;

    void clear()
    {
        // Keeps the buffers' capacity: one instance folds every token of a table.
        std::u32string a = std::move(letters), b = std::move(withAlef), c = std::move(wawAlef);
        a.clear();
        b.clear();
        c.clear();
        *this = TokenKeys{};
        letters = std::move(a);
        withAlef = std::move(b);
        wawAlef = std::move(c);
    }

    // A word that begins with ya + superscript alef is the vocative particle
    // joined to its noun (يَٰقَوْمِ, يَٰٓأَيُّهَا).
    bool startsWithVocative() const { return vocative_; }

    void add(char32_t c, const SearchFold& f)
    {
        if (f.cls == SearchCharClass::kept)
            letter(c, f.folded);
        else
            mark(c);
    }

    // Ends the word: a hamza still waiting for its seat is the bare hamza,
    // a small ya or waw at the end is dropped.
    void finish()
    {
        if (hamzaOnTatweel_)
            appendAll(kHamza);
        hamzaOnTatweel_ = false;
        smallLetter_ = 0;
    }

private:
    static constexpr char32_t kHamza = 0x0621;
    static constexpr char32_t kAlef = 0x0627;
    static constexpr char32_t kWaw = 0x0648;
    static constexpr char32_t kYa = 0x064A;
    static constexpr char32_t kAlefMaqsura = 0x0649;

    void appendAll(char32_t c)
    {
        letters.push_back(c);
        withAlef.push_back(c);
        wawAlef.push_back(c);
    }
    void replaceLastAll(char32_t c)
    {
        letters.back() = c;
        withAlef.back() = c;
        wawAlef.back() = c;
    }

    // The seat of a hamza above a tatweel, now that its vowel is known.
    void seatHamzaOnTatweel()
    {
        hamzaOnTatweel_ = false;
        const bool afterYa = lastStored_ == kYa || lastStored_ == kAlefMaqsura;
        if (afterYa || hamzaVowel_ == Vowel::i || hamzaVowel_ == Vowel::u) {
            appendAll(kHamza);
            hamzaBeforeAlef_ = HamzaAlef::none;
        } else {
            appendAll(kAlef);
            hamzaBeforeAlef_ = HamzaAlef::alefWritten;
        }
    }

    void letter(char32_t stored, char32_t folded)
    {
        if (hamzaOnTatweel_)
            seatHamzaOnTatweel();
        if (smallLetter_ != 0)
            appendAll(smallLetter_);
        smallLetter_ = 0;
        tatweel_ = false;
        if (folded == 0x0626 || folded == 0x0624) // ئ ؤ
            folded = kHamza;
        const HamzaAlef before = hamzaBeforeAlef_;
        hamzaBeforeAlef_ = HamzaAlef::none;
        if (folded == kAlef && before == HamzaAlef::lineHamza && !letters.empty()) {
            replaceLastAll(kAlef);
        } else if (folded == kAlef && before == HamzaAlef::alefWritten) {
            // the hamza's alef is already written
        } else {
            appendAll(folded);
        }
        if (stored == kHamza)
            hamzaBeforeAlef_ = HamzaAlef::lineHamza;
        lastStored_ = stored;
        ++letterCount_;
    }

    void mark(char32_t c)
    {
        switch (c) {
        case 0x0640: // tatweel
            tatweel_ = true;
            return;
        case 0x0654: // hamza above
            if (tatweel_) {
                hamzaOnTatweel_ = true;
                hamzaVowel_ = Vowel::none;
            }
            return;
        case 0x0650: // kasra, kasratan
        case 0x064D:
            if (hamzaOnTatweel_)
                hamzaVowel_ = Vowel::i;
            return;
        case 0x064F: // damma, dammatan
        case 0x064C:
            if (hamzaOnTatweel_)
                hamzaVowel_ = Vowel::u;
            return;
        case 0x064B: // tanwin fath: a following alef is its own
            if (hamzaBeforeAlef_ == HamzaAlef::lineHamza)
                hamzaBeforeAlef_ = HamzaAlef::none;
            return;
        case 0x06E5: // small waw
        case 0x06E6: // small ya
            if (!letters.empty())
                smallLetter_ = c == 0x06E5 ? kWaw : kYa;
            return;
        case 0x0670:
            superscriptAlef();
            return;
        default:
            return;
        }
    }

    void superscriptAlef()
    {
        if (letters.empty() || lastStored_ == kAlefMaqsura)
            return;
        if (hamzaOnTatweel_) {
            // hamza, fatha and superscript alef read as one madda alef
            hamzaVowel_ = Vowel::a;
            seatHamzaOnTatweel();
            return;
        }
        if (letterCount_ == 1 && lastStored_ == kYa)
            vocative_ = true;
        hasSuperscriptAlef = true;
        withAlef.push_back(kAlef);
        if (!wawAlef.empty() && wawAlef.back() == kWaw)
            wawAlef.back() = kAlef;
        else
            wawAlef.push_back(kAlef);
    }

    enum class Vowel { none, a, i, u };
    enum class HamzaAlef {
        none,
        lineHamza,   // the last letter is a hamza on the line
        alefWritten, // the last letter is a seated hamza already written as alef
    };
    char32_t lastStored_ = 0; // the last letter as stored, before folding
    int letterCount_ = 0;
    bool tatweel_ = false;        // a tatweel since the last letter
    bool hamzaOnTatweel_ = false; // a hamza above that tatweel, seat not yet known
    Vowel hamzaVowel_ = Vowel::none;
    HamzaAlef hamzaBeforeAlef_ = HamzaAlef::none;
    char32_t smallLetter_ = 0; // a small ya or waw waiting for a following letter
    bool vocative_ = false;
};

std::string toUtf8(const std::u32string& s)
{
    std::string out;
    out.reserve(s.size() * 2);
    for (const char32_t c : s)
        appendUtf8(out, c);
    return out;
}

// The tokenizer keeps no state between calls; one instance serves a table.
struct ArabicTokenizer {
    TokenKeys word; // the whole token
    TokenKeys rest; // after a joined vocative particle, the word that follows it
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
    TokenKeys& word = self->word;
    TokenKeys& rest = self->rest;
    const auto* begin = reinterpret_cast<const unsigned char*>(text);
    const auto* end = begin + (length < 0 ? 0 : length);
    const auto* p = begin;
    int tokenStart = -1; // byte offset of the token's first code point, -1 outside a token
    int tokenEnd = 0;
    int restStart = -1; // byte offset of the first letter after a joined vocative
    auto report = [&](int flags, const std::u32string& key, int from, int to) {
        const std::string utf8 = toUtf8(key);
        return xToken(ctx, flags, utf8.data(), static_cast<int>(utf8.size()), from, to);
    };
    auto reportKeys = [&](const TokenKeys& keys, int flags, int from, int to) {
        int rc = report(flags, keys.letters, from, to);
        if (rc == SQLITE_OK && keys.hasSuperscriptAlef) {
            rc = report(FTS5_TOKEN_COLOCATED, keys.withAlef, from, to);
            if (rc == SQLITE_OK && keys.wawAlef != keys.withAlef)
                rc = report(FTS5_TOKEN_COLOCATED, keys.wawAlef, from, to);
        }
        return rc;
    };
    auto flush = [&]() -> int {
        int rc = SQLITE_OK;
        word.finish();
        rest.finish();
        if (tokenStart >= 0 && !word.letters.empty()) {
            if (restStart >= 0 && rest.letters.size() >= 2) {
                // يَٰقَوْمِ is found as يا قوم and as the one word it is stored as.
                static const std::u32string ya = U"\u064A\u0627";
                rc = report(0, ya, tokenStart, restStart);
                if (rc == SQLITE_OK)
                    rc = reportKeys(word, FTS5_TOKEN_COLOCATED, tokenStart, restStart);
                if (rc == SQLITE_OK)
                    rc = reportKeys(rest, 0, restStart, tokenEnd);
            } else {
                rc = reportKeys(word, 0, tokenStart, tokenEnd);
            }
        }
        tokenStart = -1;
        restStart = -1;
        word.clear();
        rest.clear();
        return rc;
    };
    try {
        word.clear();
        rest.clear();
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
                if (word.startsWithVocative()) {
                    if (restStart < 0 && f.cls == SearchCharClass::kept)
                        restStart = offset;
                    if (restStart >= 0)
                        rest.add(c, f);
                }
                word.add(c, f);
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
