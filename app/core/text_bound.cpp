#include "app/core/text_bound.h"

#include <QTextBoundaryFinder>

namespace kalimor {

QString boundedText(const QString& text, int maxChars)
{
    if (maxChars < 1)
        return QString();
    if (text.size() <= maxChars)
        return text;
    // Room for the mark; then back to the last whole character before it.
    qsizetype cut = maxChars - 1;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(cut);
    if (!graphemes.isAtBoundary())
        cut = graphemes.toPreviousBoundary();
    if (cut < 0)
        cut = 0;
    QString head = text.left(cut);
    while (!head.isEmpty() && head.back().isSpace())
        head.chop(1);
    return head + QChar(0x2026);
}

} // namespace kalimor
