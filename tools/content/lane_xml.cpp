#include "tools/content/lane_xml.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace kalimor::content {

namespace {

bool isArabicLetter(QChar c)
{
    return c.unicode() >= 0x0621 && c.unicode() <= 0x064A;
}

bool isRadicalPlaceholder(QChar c)
{
    return (c >= QLatin1Char('1') && c <= QLatin1Char('3')) || c == QLatin1Char('^');
}

// The placeholder's radical; nothing where the root has no such radical.
std::optional<QChar> radicalFor(QChar placeholder, const QString& radicals)
{
    if (placeholder == QLatin1Char('^'))
        return radicals.isEmpty() ? std::nullopt : std::optional<QChar>(radicals.back());
    const int i = placeholder.unicode() - '1';
    return i < radicals.size() ? std::optional<QChar>(radicals[i]) : std::nullopt;
}

bool isArabicBlock(QChar c)
{
    return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF;
}

// Each word of Arabic script that holds placeholders, with its placeholders
// made the root's radicals and its "ڤ" dropped (see laneHeadword). A word must
// hold Arabic to count: the numbers of the text ("see 1.") stay, and so does a
// placeholder the root has no radical for.
QString withRadicalsFilled(const QString& text, const QString& radicals)
{
    if (radicals.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (!isArabicBlock(text[i]) && !isRadicalPlaceholder(text[i])) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        bool arabic = false, placeholders = false;
        for (; end < text.size() && (isArabicBlock(text[end]) || isRadicalPlaceholder(text[end])); ++end) {
            arabic = arabic || isArabicBlock(text[end]);
            placeholders = placeholders || isRadicalPlaceholder(text[end]);
        }
        const QStringView word = QStringView(text).mid(i, end - i);
        if (!arabic || !placeholders) {
            out += word;
        } else {
            for (const QChar c : word) {
                if (const auto radical = isRadicalPlaceholder(c) ? radicalFor(c, radicals) : std::nullopt)
                    out += *radical;
                else if (c.unicode() != 0x06A4)
                    out += c;
            }
        }
        i = end;
    }
    return out;
}

bool hasArabicLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isArabicLetter);
}

// The radicals of the root an entry stands under: the letters of the head's
// first Arabic word ("غطو and غطى" gives غطو), a two-letter head being a root
// whose third radical repeats its second.
QString radicalsOf(const QString& root)
{
    for (const QString& word : root.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        QString letters;
        for (const QChar c : word) {
            if (isArabicLetter(c))
                letters += c;
        }
        if (letters.size() == 2)
            letters += letters.back();
        if (letters.size() >= 3)
            return letters;
        if (!letters.isEmpty())
            return {};
    }
    return {};
}

// The digitised text keeps the print's sense labels ("-A2-", "-b3-") after
// each sense milestone, and marks a new meaning with "＝": the first are
// dropped, the second starts a new line. Verb forms spelt on the root's
// pattern ("حَثَّ3َ") are filled from the radicals, as in the headword.
QString readableGloss(const QString& raw, const QString& radicals)
{
    static const QRegularExpression senseLabel(QStringLiteral("-[A-Za-z]\\d+-"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString t = withRadicalsFilled(raw, radicals);
    t.remove(senseLabel);
    t.replace(blanks, QStringLiteral(" "));
    QStringList lines;
    for (QString line : t.split(QChar(0xFF1D))) {
        line = line.trimmed();
        while (line.endsWith(QChar(0x2015))) // a trailing "―" before the line break
            line = line.chopped(1).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString laneHeadword(const QString& key, const QString& orth, const QString& root)
{
    if (hasArabicLetter(key))
        return key;
    const QString radicals = radicalsOf(root);
    QString word;
    for (const QChar c : orth) {
        const char16_t u = c.unicode();
        if (const auto radical = isRadicalPlaceholder(c) ? radicalFor(c, radicals) : std::nullopt)
            word += *radical;
        else if (c.isSpace())
            word += QLatin1Char(' ');
        else if (u >= 0x80 && u != 0x06A4) // not ASCII (stray digits, Latin letters, marks), nor ڤ
            word += c;
    }
    word = word.simplified();
    return hasArabicLetter(word) ? word : QString();
}

bool isLaneCrossReference(const LaneEntry& e)
{
    static const QRegularExpression pointer(QStringLiteral("^\\S+\\s*[,:;]?\\s*(?:and\\s+\\S+\\s*[,:;]?\\s*)?see\\s+[^\\s]+(?:\\s+(?:and|or)\\s+\\S+)?\\s*[.,;:]?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return e.gloss.size() < 120 && pointer.match(e.gloss).hasMatch();
}

std::vector<LaneEntry> parseLaneXml(QIODevice& device, const QString& name)
{
    QXmlStreamReader xml(&device);
    std::vector<LaneEntry> entries;
    QString root;
    bool inRootDiv = false, inHead = false, inEntry = false, inItype = false;
    // The first Arabic <orth> of the entry: read while inside it, done after it.
    enum class Orth { before, inside, done } orthState = Orth::before;
    LaneEntry entry;
    QString key, orth, text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const auto n = xml.name();
            if (n == QLatin1String("div2")) {
                inRootDiv = xml.attributes().value(QLatin1String("type")) == QLatin1String("root");
                root.clear();
            } else if (n == QLatin1String("head") && !inEntry) {
                inHead = true;
            } else if (n == QLatin1String("entryFree")) {
                inEntry = true;
                entry = LaneEntry{{}, inRootDiv ? root.trimmed() : QString(), {}, {}};
                key = xml.attributes().value(QLatin1String("key")).toString().trimmed();
                orth.clear();
                orthState = Orth::before;
                text.clear();
            } else if (inEntry && n == QLatin1String("orth") && orthState == Orth::before
                       && xml.attributes().value(QLatin1String("lang")) == QLatin1String("ar")) {
                orthState = Orth::inside;
            } else if (inEntry && n == QLatin1String("itype")) {
                inItype = true;
            } else if (inEntry && (n == QLatin1String("pb") || n == QLatin1String("milestone"))) {
                text += QLatin1Char(' ');
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (inHead)
                root += xml.text();
            else if (inItype)
                entry.pos += xml.text().trimmed();
            else if (inEntry)
                text += xml.text();
            if (orthState == Orth::inside)
                orth += xml.text();
            break;
        case QXmlStreamReader::EndElement: {
            const auto n = xml.name();
            if (n == QLatin1String("head")) {
                inHead = false;
            } else if (n == QLatin1String("itype")) {
                inItype = false;
            } else if (n == QLatin1String("orth") && orthState == Orth::inside) {
                orthState = Orth::done;
            } else if (n == QLatin1String("entryFree") && inEntry) {
                inEntry = false;
                entry.word = laneHeadword(key, orth, entry.root);
                entry.gloss = readableGloss(text, radicalsOf(entry.root));
                if (!entry.word.isEmpty() && !entry.gloss.isEmpty())
                    entries.push_back(std::move(entry));
            } else if (n == QLatin1String("div2")) {
                inRootDiv = false;
            }
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError())
        throw std::runtime_error("bad XML in " + name.toStdString() + ": " + xml.errorString().toStdString());
    return entries;
}

} // namespace kalimor::content
