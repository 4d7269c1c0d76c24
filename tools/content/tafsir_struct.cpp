#include "tools/content/tafsir_struct.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace kalimor::content {

bool isArabicLine(const QString& line)
{
    int arabic = 0, latin = 0;
    for (const QChar ch : line) {
        const char16_t c = ch.unicode();
        if (c >= 0x0600 && c <= 0x06FF)
            ++arabic;
        else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            ++latin;
    }
    return arabic > latin;
}

namespace {

// A heading of the abridged English commentary: a short line of its own that
// starts with a capital and ends without punctuation ("The Virtue of Ayat
// Al-Kursi"), followed by more text. Sentences, the quoted verse translations
// in parentheses and the closing line of an entry are not headings.
bool looksLikeHeading(const QString& line, bool last)
{
    if (last || line.size() > 110 || line.size() < 3)
        return false;
    if (!line.front().isUpper())
        return false;
    static const QString trailing = QStringLiteral(".,:;!?)\"'”’…-");
    if (trailing.contains(line.back()))
        return false;
    return line.count(QLatin1Char(' ')) >= 1 || line.size() <= 40;
}

} // namespace

std::optional<QString> tafsirStructJson(const QString& text)
{
    QStringList lines;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    if (lines.size() < 2)
        return std::nullopt;
    QJsonArray blocks;
    bool anyHeading = false, anyArabic = false, anyOther = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        QString type;
        if (isArabicLine(line)) {
            type = QStringLiteral("ar");
            anyArabic = true;
        } else if (looksLikeHeading(line, i == lines.size() - 1)) {
            type = QStringLiteral("h");
            anyHeading = true;
        } else {
            type = QStringLiteral("p");
            anyOther = true;
        }
        blocks.append(QJsonObject{{QStringLiteral("t"), type}, {QStringLiteral("x"), line}});
    }
    if (!anyHeading && !(anyArabic && anyOther))
        return std::nullopt;
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("blocks"), blocks}}).toJson(QJsonDocument::Compact));
}

QString withoutPageMarkers(const QString& text)
{
    // A few Arabic texts keep the printed edition's page numbers inline, as
    // "< 1-597 >" (volume and page); they are not part of the commentary.
    static const QRegularExpression marker(QStringLiteral("[ \\t]*<\\s*\\d+\\s*-\\s*\\d+\\s*>[ \\t]*"));
    QString out = text;
    out.replace(marker, QStringLiteral(" "));
    return out;
}

QString withoutQuoteEscapes(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return out;
}

} // namespace kalimor::content
