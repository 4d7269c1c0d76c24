/*
 * Finds a category's colour by scanning a small constant table for its slug.
 */
#include "app/theme/category_colors.h"

#include <QRgb>

#include <array>
#include <utility>

namespace kalimor {

namespace {

constexpr std::array<std::pair<const char*, QRgb>, 11> kCategoryColors{{
    {"quran", 0xFF1F6F60},
    {"tafsir", 0xFF55799B},
    {"hadith", 0xFFA0784A},
    {"sharh", 0xFF8A6FA0},
    {"encyclopedia", 0xFF5E8E62},
    {"sirah", 0xFFB07A50},
    {"fatwa", 0xFF5594A0},
    {"refutations", 0xFFA56456},
    {"islamic-misc", 0xFF8B8F56},
    {"fiqh", 0xFF5C7BA8},
    {"misc", 0xFF8C8270},
}};

} // namespace

std::optional<QColor> categoryColor(const QString& slug)
{
    for (const auto& [name, rgba] : kCategoryColors) {
        // The comparison is exact and case-sensitive, so "Quran" finds nothing.
        if (slug == QLatin1String(name))
            return QColor::fromRgba(rgba);
    }
    return std::nullopt;
}

QColor fallbackCategoryColor()
{
    // Dereferences without a check, so the table must keep its "misc" row; removing or renaming it
    // makes this undefined behaviour.
    return *categoryColor(QStringLiteral("misc"));
}

} // namespace kalimor
