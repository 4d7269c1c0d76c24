/*
 * Turns typed text into full-text expressions. The text is cleaned and split at blanks, then built
 * twice, with the loose marker and with the exact one, before each word of Arabic letters. The
 * loose form finds the rows, the exact form picks those to show first.
 */
#include "app/data/search_match.h"

#include <QChar>
#include <QRegularExpression>
#include <QStringList>

#include "app/data/arabic_tokenizer.h"

namespace kalimor {

namespace {

// Vowel marks alone do not count: they start at U+064B, just past the range.
bool hasArabicLetter(const QString& word)
{
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if ((u >= 0x0621 && u <= 0x064A) || u == 0x0671)
            return true;
    }
    return false;
}

// The user's text without what would change the expression: quotes end a
// term, and the two markers are the tokenizer's own.
QString cleaned(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            continue;
        // Tabs and line breaks are control characters too, but must stay to separate words.
        if (c.category() == QChar::Other_Control && !c.isSpace())
            continue;
        out.append(c);
    }
    return out;
}

QString marked(const QString& word, char32_t marker)
{
    if (!hasArabicLetter(word))
        return word;
    return QChar(static_cast<char16_t>(marker)) + word;
}

QString quoted(const QString& term, bool prefix)
{
    return QLatin1Char('"') + term + (prefix ? QStringLiteral("\"*") : QStringLiteral("\""));
}

QString expression(const QStringList& words, bool phrase, bool prefix, char32_t marker)
{
    QStringList terms;
    for (const QString& w : words)
        terms.append(marked(w, marker));
    if (phrase)
        return quoted(terms.join(QLatin1Char(' ')), prefix);
    // Only the last word may be unfinished: a and b with prefix give "a" "b"*.
    for (qsizetype i = 0; i < terms.size(); ++i)
        terms[i] = quoted(terms[i], prefix && i + 1 == terms.size());
    return terms.join(QLatin1Char(' '));
}

} // namespace

FullTextQuery fullTextQuery(const QString& text, bool phrase, bool prefix)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = cleaned(text).split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return phrase ? FullTextQuery(QStringLiteral("\"\"")) : FullTextQuery();
    FullTextQuery q(
        expression(words, phrase, prefix, kLooseSearchMarker), expression(words, phrase, prefix, kExactSearchMarker));
    // Without Arabic letters no marker is added and both expressions are equal, so the second is
    // dropped.
    if (q.preferred == q.match)
        q.preferred.clear();
    return q;
}

} // namespace kalimor
