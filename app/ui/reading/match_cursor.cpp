/*
 * Keeps count and index consistent by storing both in set() before a single changed() goes out.
 */
#include "app/ui/reading/match_cursor.h"

#include <algorithm>

namespace kalimor {

void MatchCursor::reset(int count)
{
    count = std::max(count, 0);
    set(count, count > 0 ? 0 : -1);
}

void MatchCursor::next()
{
    if (count_ > 0)
        set(count_, (current_ + 1) % count_);
}

void MatchCursor::previous()
{
    if (count_ > 0)
        set(count_, (current_ - 1 + count_) % count_);
}

void MatchCursor::set(int count, int current)
{
    if (count == count_ && current == current_)
        return;
    count_ = count;
    current_ = current;
    Q_EMIT changed();
}

} // namespace kalimor
