#pragma once

// The identity colour of each library category, by its slug. Shelves, tree
// entries and tab badges use the same table so a category looks the same
// everywhere.

#include <QColor>
#include <QString>

#include <optional>

namespace kalimor {

// The colour of a known slug; nothing for any other text.
std::optional<QColor> categoryColor(const QString& slug);

// The colour of "misc", for views that must draw something for a slug they
// do not know.
QColor fallbackCategoryColor();

} // namespace kalimor
