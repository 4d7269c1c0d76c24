#include "app/data/arabic_normalize.h"

#include <QChar>
#include <QStringView>

#include <array>

namespace kalimor {

namespace {

// Vowels, tanwin, shadda, sukun, superscript alef, tatweel, the small
// honorific signs and the Quranic annotation signs.
bool isArabicMark(char32_t c)
{
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x0640 || (c >= 0x0610 && c <= 0x061A)
        || (c >= 0x06D6 && c <= 0x06ED);
}

char32_t plainArabicLetter(char32_t c)
{
    switch (c) {
    case 0x0622: // alef with madda
    case 0x0623: // alef with hamza above
    case 0x0625: // alef with hamza below
        return 0x0627;
    case 0x0649: // alef maqsura
        return 0x064A;
    default:
        return c;
    }
}

template <typename Fn>
void forEachCodePoint(const QString& text, Fn&& fn)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        fn(c);
    }
}

void appendCodePoint(QString& out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out.append(QChar(QChar::highSurrogate(c)));
        out.append(QChar(QChar::lowSurrogate(c)));
    } else {
        out.append(QChar(static_cast<char16_t>(c)));
    }
}

struct Prefix {
    std::array<char16_t, 3> units;
    int length;
};

// Tried in this order: the article with a particle before the article alone,
// longer particles before the single letters.
constexpr std::array<Prefix, 12> kPrefixes{{
    {{0x0648, 0x0627, 0x0644}, 3}, // wa-l
    {{0x0641, 0x0627, 0x0644}, 3}, // fa-l
    {{0x0628, 0x0627, 0x0644}, 3}, // bi-l
    {{0x0643, 0x0627, 0x0644}, 3}, // ka-l
    {{0x0644, 0x0644, 0}, 2},      // li-l
    {{0x0627, 0x0644, 0}, 2},      // al
    {{0x0648, 0, 0}, 1},           // wa
    {{0x0641, 0, 0}, 1},           // fa
    {{0x0628, 0, 0}, 1},           // bi
    {{0x0643, 0, 0}, 1},           // ka
    {{0x0644, 0, 0}, 1},           // li
    {{0x0633, 0, 0}, 1},           // sa
}};

bool startsWith(const QString& form, const Prefix& p)
{
    for (int i = 0; i < p.length; ++i)
        if (form.at(i).unicode() != p.units[static_cast<size_t>(i)])
            return false;
    return true;
}

SearchFold computeFold(char32_t c)
{
    if (isArabicMark(c))
        return {SearchCharClass::dropped, 0};
    if (c == 0x0671) // alef wasla
        return {SearchCharClass::kept, 0x0627};
    if (c >= 0x0600 && c <= 0x06FF) {
        const char32_t plain = plainArabicLetter(c);
        const auto cat = QChar::category(plain);
        if (cat >= QChar::Mark_NonSpacing && cat <= QChar::Mark_Enclosing)
            return {SearchCharClass::dropped, 0};
        if ((cat >= QChar::Letter_Uppercase && cat <= QChar::Letter_Other)
            || (cat >= QChar::Number_DecimalDigit && cat <= QChar::Number_Other))
            return {SearchCharClass::kept, plain};
        return {SearchCharClass::separator, 0};
    }
    const auto cat = QChar::category(c);
    if (cat >= QChar::Mark_NonSpacing && cat <= QChar::Mark_Enclosing)
        return {SearchCharClass::dropped, 0};
    const bool letter = cat >= QChar::Letter_Uppercase && cat <= QChar::Letter_Other;
    const bool number = cat >= QChar::Number_DecimalDigit && cat <= QChar::Number_Other;
    if (!letter && !number)
        return {SearchCharClass::separator, 0};
    char32_t folded = QChar::toLower(c);
    // Accents off the European scripts, as the stock tokenizer does: the base
    // letter of a canonical decomposition (é -> e, ü -> u). Only there: the
    // Arabic letters with hamza decompose too, and must stay what they are.
    if (folded < 0x0600 || (folded >= 0x1E00 && folded <= 0x1FFF)) {
        while (QChar::decompositionTag(folded) == QChar::Canonical) {
            const QString d = QChar::decomposition(folded);
            if (d.isEmpty())
                break;
            const char32_t base = d.at(0).isHighSurrogate() && d.size() > 1
                ? QChar::surrogateToUcs4(d.at(0), d.at(1))
                : d.at(0).unicode();
            if (base == folded)
                break;
            folded = base;
        }
    }
    return {SearchCharClass::kept, folded};
}

// The tokenizer folds every code point of every text it indexes; the scripts
// of the content (ASCII, Latin, Arabic) are answered from a table.
constexpr char32_t kTableSize = kSearchFoldTableSize;
const std::array<SearchFold, kTableSize>& foldTable()
{
    static const auto table = [] {
        std::array<SearchFold, kTableSize> t{};
        for (char32_t c = 0; c < kTableSize; ++c)
            t[c] = computeFold(c);
        return t;
    }();
    return table;
}

} // namespace

QString normalizeArabic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    forEachCodePoint(text, [&](char32_t c) {
        if (isArabicMark(c))
            return;
        c = plainArabicLetter(c);
        if (c >= 0x0621 && c <= 0x064A)
            appendCodePoint(out, c);
    });
    return out;
}

QStringList candidateForms(const QString& normalised)
{
    QStringList forms;
    if (normalised.isEmpty())
        return forms;
    QString current = normalised;
    forms.append(current);
    while (current.size() >= 3) {
        bool stripped = false;
        for (const Prefix& p : kPrefixes) {
            if (current.size() < p.length + 2)
                continue;
            if (startsWith(current, p)) {
                current = current.mid(p.length);
                forms.append(current);
                stripped = true;
                break;
            }
        }
        if (!stripped)
            break;
    }
    return forms;
}

const SearchFold* searchFoldTable()
{
    return foldTable().data();
}

SearchFold foldForSearch(char32_t codePoint)
{
    if (codePoint < kTableSize)
        return foldTable()[codePoint];
    if (codePoint > 0x10FFFF)
        return {SearchCharClass::separator, 0};
    return computeFold(codePoint);
}

QString foldTextForSearch(const QString& text)
{
    QStringList tokens;
    QString token;
    forEachCodePoint(text, [&](char32_t c) {
        const SearchFold f = foldForSearch(c);
        if (f.cls == SearchCharClass::kept) {
            appendCodePoint(token, f.folded);
        } else if (f.cls == SearchCharClass::separator && !token.isEmpty()) {
            tokens.append(token);
            token.clear();
        }
    });
    if (!token.isEmpty())
        tokens.append(token);
    return tokens.join(QLatin1Char(' '));
}

} // namespace kalimor
