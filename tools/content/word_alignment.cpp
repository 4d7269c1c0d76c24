#include "tools/content/word_alignment.h"

#include <array>

namespace kalimor::content {

namespace {

bool isLetter(char32_t c)
{
    // The Arabic letters and the extended letters of the IndoPak script (ی, ک, ہ, ...).
    return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3)
        || (c >= 0x06EE && c <= 0x06EF) || (c >= 0x06FA && c <= 0x06FC);
}

bool hasLetter(const QString& token)
{
    for (const QChar ch : token) {
        if (isLetter(ch.unicode()))
            return true;
    }
    return false;
}

bool isPrivateUse(char16_t c)
{
    return c >= 0xE000 && c <= 0xF8FF;
}

// The IndoPak font draws some letters and marks, and two whole words
// (وَلْيَتَلَطَّفْ in 18:19, ثُلُثَىِ in 73:20), with private-use glyphs: a token of
// such glyphs alone is a word. Pause marks and the dash after them are not.
bool isWord(const QString& token)
{
    bool onlyGlyphs = !token.isEmpty();
    for (const QChar ch : token) {
        if (isLetter(ch.unicode()))
            return true;
        onlyGlyphs = onlyGlyphs && isPrivateUse(ch.unicode());
    }
    return onlyGlyphs;
}

// Every line ends with its verse-end mark after a blank: the ring U+06DF, the
// pause mark drawn over it if any, and the private-use glyph of the verse's
// number. Without the number glyph the font draws nothing of it.
bool isVerseEndMark(const QString& token)
{
    return !token.isEmpty() && isPrivateUse(token.back().unicode()) && !hasLetter(token);
}

// Where the IndoPak text divides a verse otherwise than the corpus: IndoPak
// tokens pos and pos+1 are the corpus's word pos (counted from 1).
struct IndopakJoin {
    int surah;
    int ayah;
    int pos;
};

constexpr std::array<IndopakJoin, 6> kIndopakJoins{{
    {2, 181, 3},   // بَعْدَ مَا → بَعْدَمَا
    {8, 6, 4},     // بَعْدَ مَا → بَعْدَمَا
    {13, 37, 8},   // بَعْدَ مَا → بَعْدَمَا
    {37, 130, 3},  // اِلْ یَاسِیْنَ, one word in the corpus
    {59, 2, 19},   // مَّا نِعَتُهُمْ → مَّانِعَتُهُمْ
    {72, 16, 1},   // وَّاَنْ لَّوِ → وَأَلَّوِ
}};

} // namespace

QStringList uthmaniWords(int surah, int ayah, const QString& verseText)
{
    QStringList words = verseText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (surah == 37 && ayah == 130 && words.size() == 4)
        words = {words[0], words[1], words[2] + QLatin1Char(' ') + words[3]};
    return words;
}

QStringList indopakTokens(const QString& verseText)
{
    QStringList tokens = verseText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!tokens.isEmpty() && isVerseEndMark(tokens.last()))
        tokens.removeLast();
    QStringList out;
    for (const QString& token : tokens) {
        if (!isWord(token) && !out.isEmpty())
            out.last() += QLatin1Char(' ') + token;
        else
            out << token;
    }
    return out;
}

std::optional<QStringList> alignIndopak(int surah, int ayah, const QStringList& tokens, int wordCount)
{
    QStringList words = tokens;
    // Applied from the back so that earlier positions stay valid.
    for (auto it = kIndopakJoins.rbegin(); it != kIndopakJoins.rend(); ++it) {
        if (it->surah != surah || it->ayah != ayah)
            continue;
        const int i = it->pos - 1;
        if (i < 0 || i + 1 >= words.size())
            return std::nullopt;
        words[i] += QLatin1Char(' ') + words[i + 1];
        words.removeAt(i + 1);
    }
    if (words.size() != wordCount)
        return std::nullopt;
    return words;
}

} // namespace kalimor::content
