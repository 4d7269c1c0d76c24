/*
 * Splits a passage into plain and marked runs by searching for the markings' snippets, and
 * supplies the text and position rules of the right-click menu. The functions keep no state, so
 * they can be called in any order. `wordAround` expects the laid-out text with its icon
 * characters, while `spansFor` expects the passage without them; `selectionSubject` converts from
 * the first form to the second.
 */
#include "app/features/reading/markings/mark_spans.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace kalimor {

namespace {

constexpr QChar kObjectReplacement(0xFFFC);

} // namespace

std::vector<MarkRun> spansFor(const QString& text, const std::vector<Annotation>& markings)
{
    // With "abcab" and the snippets "ab" and "bc", "ab" wins at 0 and the search resumes at 2,
    // past the start of "bc". The runs are "ab", "c", "ab"; joined they give the text again.
    std::vector<MarkRun> runs;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype bestStart = -1;
        int best = -1;
        for (int i = 0; i < static_cast<int>(markings.size()); ++i) {
            const QString& snippet = markings[i].snippet;
            // An empty snippet would match at `at` without moving it forward, and the loop would
            // not end.
            if (snippet.isEmpty())
                continue;
            const qsizetype found = text.indexOf(snippet, at, Qt::CaseSensitive);
            // Strictly earlier only: on a tie the older marking keeps its place.
            if (found >= 0 && (bestStart < 0 || found < bestStart)) {
                bestStart = found;
                best = i;
            }
        }
        if (best < 0) {
            runs.push_back({text.mid(at), -1});
            break;
        }
        if (bestStart > at)
            runs.push_back({text.mid(at, bestStart - at), -1});
        const QString& snippet = markings[best].snippet;
        runs.push_back({snippet, best});
        at = bestStart + snippet.size();
    }
    return runs;
}

QString selectionSubject(const QString& selected)
{
    QString out;
    out.reserve(selected.size());
    for (const QChar c : selected) {
        if (c == kObjectReplacement)
            continue;
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            out.append(u'\n');
        else
            out.append(c);
    }
    return out.trimmed();
}

QString wordAround(const QString& plain, int index)
{
    if (index < 0 || index >= plain.size())
        return {};
    const QChar c = plain.at(index);
    if (c.isSpace() || c == kObjectReplacement)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, plain);
    finder.setPosition(index);
    // On a boundary the word starts at `index` itself; stepping back would take in the previous
    // word.
    qsizetype start = finder.isAtBoundary() ? index : finder.toPreviousBoundary();
    finder.setPosition(index);
    qsizetype end = finder.toNextBoundary();
    if (start < 0)
        start = 0;
    if (end < 0)
        end = plain.size();
    if (end <= start)
        return {};
    QString word = plain.mid(start, end - start);
    word.remove(kObjectReplacement);
    return word.trimmed();
}

QString firstToken(const QString& subject)
{
    const QString trimmed = subject.trimmed();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (trimmed.at(i).isSpace())
            return trimmed.left(i);
    }
    return trimmed;
}

QPointF menuOrigin(QPointF pointer, QSizeF window)
{
    // max after min: a window smaller than the box keeps the box at the margin.
    const double x = std::max(kMenuMargin, std::min(pointer.x(), window.width() - kMenuWidth - kMenuMargin));
    // In a window 600 high, a pointer at 500 opens the menu at 600 - 320 - 8 = 272.
    const double y = std::max(kMenuMargin, std::min(pointer.y(), window.height() - kMenuHeight - kMenuMargin));
    return {x, y};
}

} // namespace kalimor
