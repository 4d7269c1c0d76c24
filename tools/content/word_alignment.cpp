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

// Where the IndoPak text divides a verse otherwise than the corpus. Positions
// count the corpus's words from 1.
struct IndopakFix {
    int surah;
    int ayah;
    enum Kind { joinTwo, noText } kind;
    int pos; // joinTwo: IndoPak tokens pos and pos+1 are corpus word pos; noText: corpus word pos has none
};

constexpr std::array<IndopakFix, 8> kIndopakFixes{{
    {2, 181, IndopakFix::joinTwo, 3},   // بَعْدَ مَا → بَعْدَمَا
    {8, 6, IndopakFix::joinTwo, 4},     // بَعْدَ مَا → بَعْدَمَا
    {13, 37, IndopakFix::joinTwo, 8},   // بَعْدَ مَا → بَعْدَمَا
    {18, 19, IndopakFix::noText, 34},   // وَلْيَتَلَطَّفْ is missing from the IndoPak line
    {37, 130, IndopakFix::joinTwo, 3},  // اِلْ یَاسِیْنَ, one word in the corpus
    {59, 2, IndopakFix::joinTwo, 19},   // مَّا نِعَتُهُمْ → مَّانِعَتُهُمْ
    {72, 16, IndopakFix::joinTwo, 1},   // وَّاَنْ لَّوِ → وَأَلَّوِ
    {73, 20, IndopakFix::noText, 8},    // ثُلُثَىِ is missing from the IndoPak line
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
    QString text;
    text.reserve(verseText.size());
    for (const QChar ch : verseText) {
        const char16_t c = ch.unicode();
        if (c < 0xE000 || c > 0xF8FF)
            text.append(ch);
    }
    QStringList out;
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!hasLetter(token) && !out.isEmpty())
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
    for (auto it = kIndopakFixes.rbegin(); it != kIndopakFixes.rend(); ++it) {
        if (it->surah != surah || it->ayah != ayah)
            continue;
        const int i = it->pos - 1;
        if (it->kind == IndopakFix::joinTwo) {
            if (i < 0 || i + 1 >= words.size())
                return std::nullopt;
            words[i] += QLatin1Char(' ') + words[i + 1];
            words.removeAt(i + 1);
        } else {
            if (i < 0 || i > words.size())
                return std::nullopt;
            words.insert(i, QString());
        }
    }
    if (words.size() != wordCount)
        return std::nullopt;
    return words;
}

} // namespace kalimor::content
