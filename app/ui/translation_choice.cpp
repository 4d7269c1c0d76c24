/*
 * Filters the translations a menu offers and works out the selection that follows a tick, as a new
 * list in the menu's order.
 */
#include "app/ui/translation_choice.h"

#include <algorithm>
#include <iterator>

namespace kalimor {

std::vector<TranslationInfo> listedTranslations(const std::vector<TranslationInfo>& all)
{
    std::vector<TranslationInfo> listed;
    std::copy_if(all.begin(), all.end(), std::back_inserter(listed),
                 [](const TranslationInfo& t) { return t.lang != QLatin1String("tr"); });
    return listed;
}

QStringList toggledTranslations(const QStringList& selected, const QString& key, bool ticked,
                                const std::vector<TranslationInfo>& order)
{
    QStringList next = selected;
    // A key stored twice would otherwise let the last selection be cleared.
    next.removeDuplicates();
    if (ticked) {
        if (!next.contains(key))
            next.append(key);
    } else if (next.size() > 1) {
        next.removeAll(key);
    }
    // A key missing from `order` gets -1 and so sorts before position 0; the stable sort keeps
    // several such keys as they stood. With `order` a, b, c and the selection c, x, ticking a
    // gives c, x, a, sorted to x, a, c.
    const auto position = [&](const QString& k) {
        const auto it = std::find_if(order.begin(), order.end(), [&](const TranslationInfo& t) { return t.key == k; });
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    std::stable_sort(next.begin(), next.end(),
                     [&](const QString& a, const QString& b) { return position(a) < position(b); });
    return next;
}

} // namespace kalimor
