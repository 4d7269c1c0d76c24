/*
 * Builds each key by turning its numbers into decimal text and joining them behind a fixed kind,
 * and takes stored keys apart again with `parts` and `number`.
 */
#include "app/data/doc_keys.h"

#include <limits>

namespace kalimor::docKey {

namespace {
// Nothing is escaped, so a text part must hold no ":", or `parts` would split it in two.
QString join(QLatin1StringView kind, const QStringList& rest)
{
    return QString(kind) + QLatin1Char(':') + rest.join(QLatin1Char(':'));
}
} // namespace

QString section(qint64 sectionId)
{
    return join(kSection, {QString::number(sectionId)});
}

QString sectionArabic(qint64 sectionId)
{
    return join(kSection, {QString::number(sectionId), QStringLiteral("ar")});
}

QString hadith(qint64 hadithId, const QString& lang)
{
    return join(kHadith, {QString::number(hadithId), lang});
}

QString sharhJami(int hadithNo, int paragraphIndex)
{
    return join(kSharh, {QStringLiteral("jami"), QString::number(hadithNo), QString::number(paragraphIndex)});
}

QString encyclopedia(qint64 bookId, qint64 sectionId, const QString& lang)
{
    return join(kEncyclopedia, {QString::number(bookId), QString::number(sectionId), lang});
}

QString tafsir(const QString& tafsirKey, int surah, int ayah)
{
    return join(kTafsir, {tafsirKey, QString::number(surah), QString::number(ayah)});
}

QString tafsirAyah(const QString& tafsirKey, int surah, int ayah)
{
    return join(kTafsirAyah, {tafsirKey, QString::number(surah), QString::number(ayah)});
}

QString translation(const QString& translationKey, int surah, int ayah)
{
    return join(kTranslation, {translationKey, QString::number(surah), QString::number(ayah)});
}

QString book(qint64 bookId)
{
    return join(kBook, {QString::number(bookId)});
}

QStringList parts(const QString& key)
{
    // Empty parts are kept, so positions stay fixed: "section:" gives "section" and "".
    return key.split(QLatin1Char(':'));
}

std::optional<qint64> number(const QString& part)
{
    // An empty part would skip the loop and come out as 0.
    if (part.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar ch : part) {
        // Compared by range, as `QChar::isDigit` also accepts other scripts' digits, for which
        // subtracting '0' gives no digit value.
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        const int digit = ch.unicode() - '0';
        // Tested before multiplying, since signed overflow is undefined: after 922337203685477580
        // a 7 still fits, an 8 does not.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace kalimor::docKey
