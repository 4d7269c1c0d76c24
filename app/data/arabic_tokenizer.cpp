#include "app/data/arabic_tokenizer.h"

#include "app/data/arabic_normalize.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
// - ئ and ؤ stay as written here; the exact key makes them the bare hamza,
//   which the Uthmani text writes on the line before a ya or waw where
//   today's spelling seats it (إِسْرَٰٓءِيلَ, رَءُوفٌ);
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
        letters.clear();
        withAlef.clear();
        wawAlef.clear();
        hasSuperscriptAlef = false;
        lastStored_ = 0;
        letterCount_ = 0;
        tatweel_ = false;
        hamzaOnTatweel_ = false;
        hamzaVowel_ = Vowel::none;
        hamzaBeforeAlef_ = HamzaAlef::none;
        smallLetter_ = 0;
        vocative_ = false;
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
        // The buffers keep ى and the seated hamzas as written: the exact key
        // tells علي from على, the loose key folds them (see exactKey, looseKey).
        if (stored == kAlefMaqsura)
            folded = kAlefMaqsura;
        if (folded == 0x00DF) { // ß is typed as ss
            appendAll(U's');
            folded = U's';
        }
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

constexpr char32_t kHamzaLetter = 0x0621;
constexpr char32_t kYaLetter = 0x064A;
constexpr char32_t kWawLetter = 0x0648;

// The exact key of a word: the seated hamzas as the bare hamza (so the
// Uthmani spelling on the line meets today's seat), everything else as kept.
std::u32string exactKey(const std::u32string& seated)
{
    std::u32string out = seated;
    for (char32_t& c : out) {
        if (c == 0x0626 || c == 0x0624)
            c = kHamzaLetter;
    }
    return out;
}

// The loose key: the typing variants that Arabic keyboards blur. ى and ي,
// ة and ه are one letter; a hamza is dropped and its seat stays the letter
// it looks like (شئ, شيء and شىء are شي; مؤمن and مومن are مومن); a ya or
// waw written twice is once, so the seat a typist adds (إسرائيل) meets the
// Uthmani hamza on the line (إِسْرَٰٓءِيلَ).
std::u32string looseKey(const std::u32string& seated)
{
    std::u32string out;
    out.reserve(seated.size());
    for (char32_t c : seated) {
        switch (c) {
        case 0x0649: // alef maqsura
        case 0x0626: // ya with hamza
            c = kYaLetter;
            break;
        case 0x0629: // ta marbuta
            c = 0x0647;
            break;
        case 0x0624: // waw with hamza
            c = kWawLetter;
            break;
        case kHamzaLetter:
            continue;
        default:
            break;
        }
        if ((c == kYaLetter || c == kWawLetter) && !out.empty() && out.back() == c)
            continue;
        out.push_back(c);
    }
    return out;
}

bool isArabicLetter(char32_t c)
{
    return c >= 0x0621 && c <= 0x064A;
}

// A query word with the particles that are written joined to it: و ف ب ك ل
// before it, and the article (ال, with a particle before it, لل) when it
// has none. A word that already has the article takes the particles before
// it. Only words of Arabic letters take them, and the article only words of
// three letters or more, so short words do not drown in others.
std::vector<std::u32string> withParticles(const std::u32string& word)
{
    std::vector<std::u32string> forms{word};
    if (word.size() < 2 || !isArabicLetter(word.front()))
        return forms;
    static const std::u32string article = U"\u0627\u0644";
    static const char32_t particles[] = {0x0648, 0x0641, 0x0628, 0x0643}; // و ف ب ك
    constexpr char32_t lam = 0x0644;
    if (word.size() > 3 && word.compare(0, 2, article) == 0) {
        for (const char32_t p : particles)
            forms.push_back(std::u32string(1, p) + word);
        forms.push_back(std::u32string(1, lam) + word.substr(1)); // لل
        return forms;
    }
    for (const char32_t p : particles)
        forms.push_back(std::u32string(1, p) + word);
    forms.push_back(std::u32string(1, lam) + word);
    if (word.size() >= 3) {
        forms.push_back(article + word);
        for (const char32_t p : particles)
            forms.push_back(std::u32string(1, p) + article + word);
        forms.push_back(std::u32string(2, lam) + word);
    }
    return forms;
}

// The spellings of one token: its letters, and with a superscript alef
// also the two spellings with an alef.
std::vector<std::u32string> seatedSpellings(const TokenKeys& keys)
{
    std::vector<std::u32string> out{keys.letters};
    if (keys.hasSuperscriptAlef) {
        out.push_back(keys.withAlef);
        if (keys.wawAlef != keys.withAlef)
            out.push_back(keys.wawAlef);
    }
    return out;
}

// What a query word asks for, chosen by the marker the match expression
// puts before it (search_match.h): by default the word's exact keys, as a
// stored word is indexed.
enum class QueryWord { plain, exactWithParticles, looseWithParticles };

// The keys reported for one token, the first as a new position and the rest
// at the same position. A stored token is indexed under its exact keys and,
// where it differs, its loose key behind the loose marker. A loose query word
// asks for its loose key both as an exact key (stored words without variant
// letters) and behind the marker (stored words with them).
std::vector<std::string> keysOf(const TokenKeys& token, bool document, QueryWord mode)
{
    std::vector<std::string> keys;
    const auto add = [&](std::string key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(std::move(key));
    };
    const std::vector<std::u32string> spellings = seatedSpellings(token);
    if (document) {
        for (const std::u32string& s : spellings)
            add(toUtf8(exactKey(s)));
        for (const std::u32string& s : spellings) {
            const std::u32string loose = looseKey(s);
            if (loose != exactKey(s) && !loose.empty())
                add(toUtf8(std::u32string(1, kLooseSearchMarker) + loose));
        }
        return keys;
    }
    switch (mode) {
    case QueryWord::plain:
        for (const std::u32string& s : spellings)
            add(toUtf8(exactKey(s)));
        break;
    case QueryWord::exactWithParticles:
        for (const std::u32string& s : spellings) {
            for (const std::u32string& f : withParticles(s))
                add(toUtf8(exactKey(f)));
        }
        break;
    case QueryWord::looseWithParticles:
        for (const std::u32string& s : spellings) {
            for (const std::u32string& f : withParticles(s)) {
                const std::u32string loose = looseKey(f);
                if (loose.empty())
                    continue;
                add(toUtf8(loose));
                add(toUtf8(std::u32string(1, kLooseSearchMarker) + loose));
            }
        }
        break;
    }
    return keys;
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

int tokenizerTokenize(Fts5Tokenizer* t, void* ctx, int flags, const char* text, int length,
                      int (*xToken)(void*, int, const char*, int, int, int))
{
    auto* self = reinterpret_cast<ArabicTokenizer*>(t);
    TokenKeys& word = self->word;
    TokenKeys& rest = self->rest;
    // Only a query reads the markers; in a stored text they are separators
    // like any other control character.
    const bool document = (flags & FTS5_TOKENIZE_QUERY) == 0;
    // snippet() and highlight() tokenize a stored text only to learn where
    // each position lies; they read neither the keys nor the tokens at the
    // same position. One placeholder per position spares them the folding.
    const bool positionsOnly = (flags & FTS5_TOKENIZE_AUX) != 0;
    QueryWord mode = QueryWord::plain;
    const auto* begin = reinterpret_cast<const unsigned char*>(text);
    const auto* end = begin + (length < 0 ? 0 : length);
    const auto* p = begin;
    int tokenStart = -1; // byte offset of the token's first code point, -1 outside a token
    int tokenEnd = 0;
    int restStart = -1; // byte offset of the first letter after a joined vocative
    int auxLetters = 0; // positionsOnly: letters of the token so far
    bool auxFirstIsYa = false;
    bool auxVocative = false;
    auto report = [&](int tokenFlags, const std::string& key, int from, int to) {
        return xToken(ctx, tokenFlags, key.data(), static_cast<int>(key.size()), from, to);
    };
    auto reportKeys = [&](const TokenKeys& keys, int firstFlags, int from, int to) {
        if (positionsOnly) {
            if (firstFlags & FTS5_TOKEN_COLOCATED)
                return SQLITE_OK;
            static const std::string placeholder(1, 'x');
            return report(firstFlags, placeholder, from, to);
        }
        int rc = SQLITE_OK;
        int tokenFlags = firstFlags;
        for (const std::string& key : keysOf(keys, document, mode)) {
            rc = report(tokenFlags, key, from, to);
            if (rc != SQLITE_OK)
                break;
            tokenFlags = FTS5_TOKEN_COLOCATED;
        }
        return rc;
    };
    auto flush = [&]() -> int {
        int rc = SQLITE_OK;
        word.finish();
        rest.finish();
        if (tokenStart >= 0 && (positionsOnly ? auxLetters > 0 : !word.letters.empty())) {
            if (restStart >= 0 && rest.letters.size() >= 2) {
                // يَٰقَوْمِ is found as يا قوم and as the one word it is stored as.
                static const std::string ya = toUtf8(U"\u064A\u0627");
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
        mode = QueryWord::plain;
        auxLetters = 0;
        auxFirstIsYa = false;
        auxVocative = false;
        return rc;
    };
    try {
        word.clear();
        rest.clear();
        // The table spares a call per character of every text indexed or
        // shown in a snippet.
        static const SearchFold* const table = searchFoldTable();
        while (p < end) {
            int n = 1;
            const char32_t c = decodeUtf8(p, end, n);
            const int offset = static_cast<int>(p - begin);
            const SearchFold f = c < kSearchFoldTableSize ? table[c] : foldForSearch(c);
            if (f.cls == SearchCharClass::separator) {
                if (const int rc = flush(); rc != SQLITE_OK)
                    return rc == SQLITE_DONE ? SQLITE_OK : rc;
                if (!document && c == kLooseSearchMarker)
                    mode = QueryWord::looseWithParticles;
                else if (!document && c == kExactSearchMarker)
                    mode = QueryWord::exactWithParticles;
            } else {
                if (tokenStart < 0)
                    tokenStart = offset;
                // Marks after the last letter belong to the token, so that a
                // marked hit never splits a letter from its vowel.
                tokenEnd = offset + n;
                if (word.startsWithVocative() || auxVocative) {
                    if (restStart < 0 && f.cls == SearchCharClass::kept)
                        restStart = offset;
                    if (restStart >= 0)
                        rest.add(c, f);
                }
                if (!positionsOnly) {
                word.add(c, f);
                } else if (f.cls == SearchCharClass::kept) {
                    // Only what decides the positions: whether the word has a
                    // letter, and the joined vocative (ya, then superscript alef).
                    if (auxLetters++ == 0)
                        auxFirstIsYa = c == 0x064A;
                } else if (c == 0x0670 && auxLetters == 1 && auxFirstIsYa && restStart < 0) {
                    auxVocative = true;
                }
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

void columnHit(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1) {
        sqlite3_result_error(ctx, "kalimor_column_hit: one column expected", -1);
        return;
    }
    const int column = sqlite3_value_int(argv[0]);
    int count = 0;
    int rc = api->xInstCount(fts, &count);
    for (int i = 0; rc == SQLITE_OK && i < count; ++i) {
        int phrase = 0, hitColumn = 0, offset = 0;
        rc = api->xInst(fts, i, &phrase, &hitColumn, &offset);
        if (rc == SQLITE_OK && hitColumn == column) {
            sqlite3_result_int(ctx, 1);
            return;
        }
    }
    if (rc != SQLITE_OK)
        sqlite3_result_error_code(ctx, rc);
    else
        sqlite3_result_int(ctx, 0);
}

} // namespace

QStringList looseSpellingsOfWord(const QString& word)
{
    TokenKeys keys;
    bool started = false;
    const QList<uint> codePoints = word.toUcs4();
    for (const uint cp : codePoints) {
        const char32_t c = cp;
        const SearchFold f = foldForSearch(c);
        if (f.cls == SearchCharClass::separator) {
            if (started)
                break;
            continue;
        }
        started = true;
        keys.add(c, f);
    }
    keys.finish();
    QStringList out;
    if (keys.letters.empty())
        return out;
    for (const std::u32string& s : seatedSpellings(keys)) {
        const std::u32string loose = looseKey(s);
        const QString text = QString::fromStdU32String(loose);
        if (!text.isEmpty() && !out.contains(text))
            out.append(text);
    }
    return out;
}

void registerArabicTokenizer(sqlite3* db)
{
    fts5_api* api = fts5ApiOf(db);
    fts5_tokenizer tokenizer{tokenizerCreate, tokenizerDelete, tokenizerTokenize};
    const int rc = api->xCreateTokenizer(api, kArabicTokenizerName, nullptr, &tokenizer, nullptr);
    if (rc != SQLITE_OK)
        throw std::runtime_error(std::string("cannot register the search tokenizer: ") + sqlite3_errstr(rc));
}

void registerColumnHitFunction(sqlite3* db)
{
    fts5_api* api = fts5ApiOf(db);
    const int rc = api->xCreateFunction(api, kColumnHitFunction, nullptr, columnHit, nullptr);
    if (rc != SQLITE_OK)
        throw std::runtime_error(std::string("cannot register the column hit function: ") + sqlite3_errstr(rc));
}

} // namespace kalimor
