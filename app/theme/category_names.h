#pragma once

// The German name and the icon of each library category, by its slug: the
// shelves' and the library tree's headings and the tree's icons. A slug
// outside the table keeps the category's own name from the database and, in
// the tree, the folder icon.

#include <QString>

#include <optional>

namespace kalimor {

// The German name of a known slug; nothing for any other text.
std::optional<QString> categoryName(const QString& slug);

// The name from the table, else `nameDe` as the database gives it.
QString categoryTitle(const QString& slug, const QString& nameDe);

// An icon of the icon font: its name and whether it is drawn filled (the
// font's filled style stands in for the rounded one) or outlined.
struct CategoryIcon {
    QString name;
    bool filled = true;
    bool operator==(const CategoryIcon&) const = default;
};

// The icon of a known slug, the filled folder for any other.
CategoryIcon categoryIcon(const QString& slug);

} // namespace kalimor
