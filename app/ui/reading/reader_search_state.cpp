/*
 * Stores what the field's owner supplies and signals only real changes.
 */
#include "app/ui/reading/reader_search_state.h"

namespace kalimor {

void ReaderSearchState::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    Q_EMIT textChanged();
}

void ReaderSearchState::setMatchCount(int count)
{
    if (matchCount_ == count)
        return;
    matchCount_ = count;
    // Count and position share this signal, so counterText is read again when either changes.
    Q_EMIT matchesChanged();
}

void ReaderSearchState::setMatchPosition(int position)
{
    if (matchPosition_ == position)
        return;
    matchPosition_ = position;
    Q_EMIT matchesChanged();
}

QString ReaderSearchState::counterText() const
{
    // A count of zero or less hides the position; otherwise 3 and 12 give "3/12".
    if (noMatches())
        return QStringLiteral("0");
    return QStringLiteral("%1/%2").arg(matchPosition_).arg(matchCount_);
}

} // namespace kalimor
