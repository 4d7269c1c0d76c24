#include "tools/content/lane_xml.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <stdexcept>

namespace kalimor::content {

namespace {

// The digitised text keeps the print's sense labels ("-A2-", "-b3-") after
// each sense milestone, and marks a new meaning with "＝": the first are
// dropped, the second starts a new line.
QString readableGloss(const QString& raw)
{
    static const QRegularExpression senseLabel(QStringLiteral("-[A-Za-z]\\d+-"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString t = raw;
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

std::vector<LaneEntry> parseLaneXml(QIODevice& device, const QString& name)
{
    QXmlStreamReader xml(&device);
    std::vector<LaneEntry> entries;
    QString root;
    bool inRootDiv = false, inHead = false, inEntry = false, inItype = false;
    LaneEntry entry;
    QString text;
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
                entry = LaneEntry{xml.attributes().value(QLatin1String("key")).toString().trimmed(),
                                  inRootDiv ? root.trimmed() : QString(), {}, {}};
                text.clear();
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
            break;
        case QXmlStreamReader::EndElement: {
            const auto n = xml.name();
            if (n == QLatin1String("head")) {
                inHead = false;
            } else if (n == QLatin1String("itype")) {
                inItype = false;
            } else if (n == QLatin1String("entryFree") && inEntry) {
                inEntry = false;
                entry.gloss = readableGloss(text);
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
