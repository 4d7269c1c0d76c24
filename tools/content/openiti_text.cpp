#include "tools/content/openiti_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace kalimor::content {

namespace {

const QRegularExpression& pageMarker()
{
    static const QRegularExpression re(QStringLiteral("PageV\\d+P\\d+"));
    return re;
}

bool endsSentence(const QString& text)
{
    static const QString enders = QStringLiteral(".!?؟");
    const QString t = text.trimmed();
    return !t.isEmpty() && enders.contains(t.back());
}

} // namespace

QString cleanOpenItiText(const QString& text)
{
    static const QRegularExpression milestone(QStringLiteral("\\bms\\d+\\b"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // The editor's footnote numbers ("[4]"); the footnotes themselves are not in the text.
    static const QRegularExpression footnote(QStringLiteral("\\s*\\[\\d+\\]"));
    // An empty pair of angle brackets, written as entities, marks a gap in
    // the printed edition; it says nothing to a reader.
    static const QRegularExpression gap(QStringLiteral("&lt;\\s*&gt;"));
    QString t = text;
    t.remove(pageMarker());
    t.remove(footnote);
    t.remove(milestone);
    t.remove(tag);
    t.remove(gap);
    t.replace(QLatin1String("&lt;"), QLatin1String("<"));
    t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\""));
    t.replace(QLatin1String("&amp;"), QLatin1String("&"));
    t.replace(blanks, QStringLiteral(" "));
    return t.trimmed();
}

std::vector<MarkdownBlock> parseOpenItiMarkdown(const QString& document)
{
    static const QRegularExpression trailingPage(QStringLiteral("PageV\\d+P\\d+(\\s+ms\\d+)?\\s*$"));
    static const QString matnOpen = QStringLiteral("<span class=\"matn\">");

    QStringList lines = document.split(QLatin1Char('\n'));
    qsizetype start = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("#META#Header#End#"))) {
            start = i + 1;
            break;
        }
    }

    std::vector<MarkdownBlock> blocks;
    QString current;            // raw text of the open paragraph
    bool open = false;
    bool pageBreakSeen = false; // the open paragraph's text so far ends at a page break
    bool inMatn = false;        // inside <span class="matn"> ... </span>

    const auto close = [&] {
        if (open) {
            const QString raw = current.trimmed();
            const bool matn = raw.startsWith(matnOpen) || (inMatn && !raw.startsWith(QLatin1String("</span>")));
            const qsizetype opened = raw.lastIndexOf(matnOpen);
            const qsizetype closed = raw.lastIndexOf(QLatin1String("</span>"));
            if (opened >= 0 && opened > closed)
                inMatn = true;
            else if (closed >= 0)
                inMatn = false;
            const QString text = cleanOpenItiText(current);
            if (!text.isEmpty())
                blocks.push_back({MarkdownBlock::Kind::paragraph, 0, text, matn});
        }
        current.clear();
        open = false;
        pageBreakSeen = false;
    };

    for (qsizetype i = start; i < lines.size(); ++i) {
        QString line = lines[i];
        line.remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1String("### "))) {
            close();
            const QString rest = line.mid(4);
            int level = 0;
            while (level < rest.size() && rest[level] == QLatin1Char('|'))
                ++level;
            QString text = cleanOpenItiText(rest.mid(level));
            // Subheadings of the Sira end with a colon or point after their parenthesis.
            while (!text.isEmpty() && (text.back() == QLatin1Char(':') || text.back() == QLatin1Char('.')))
                text = text.chopped(1).trimmed();
            if (!text.isEmpty() && level > 0)
                blocks.push_back({MarkdownBlock::Kind::heading, level, text, false});
            continue;
        }
        if (line.startsWith(QLatin1String("~~"))) {
            current += QLatin1Char(' ') + line.mid(2);
            open = true;
            pageBreakSeen = trailingPage.match(line).hasMatch();
            continue;
        }
        if (line.startsWith(QLatin1Char('#')) && !line.startsWith(QLatin1String("# ")))
            continue; // other structural lines (#META#, ######OpenITI#)
        const QString body = line.startsWith(QLatin1String("# ")) ? line.mid(2) : line;
        if (cleanOpenItiText(body).isEmpty()) {
            // A page marker or milestone on a line of its own.
            if (pageMarker().match(body).hasMatch())
                pageBreakSeen = open;
            continue;
        }
        if (open && pageBreakSeen && !endsSentence(cleanOpenItiText(current))) {
            current += QLatin1Char(' ') + body; // the page break split this paragraph
        } else {
            close();
            current = body;
            open = true;
        }
        pageBreakSeen = trailingPage.match(body).hasMatch();
    }
    close();
    return blocks;
}

} // namespace kalimor::content
