/*
 * Maps a category slug to its German heading and its icon from one constant table. Both lookups go
 * through `find` and differ in what they do on a miss: the name comes back empty or as the
 * caller's text, the icon as a folder.
 */
#include "app/theme/category_names.h"

#include <array>

namespace kalimor {

namespace {

struct Entry {
    const char* slug;
    const char* name; // UTF-8
    const char* icon;
    bool filled;
};

constexpr std::array<Entry, 11> kCategories{{
    {"quran", "Der Edle Koran", "menu_book", true},
    {"tafsir", "Tafsir (Koranexegese)", "auto_stories", true},
    {"hadith", "Hadith", "format_quote", true},
    {"sharh", "Scharh (Kommentare)", "notes", true},
    {"encyclopedia", "Enzyklopädie", "account_balance", true},
    {"sirah", "Sira (Das Leben des Propheten ﷺ)", "mosque", true},
    {"fatwa", "Fatwas & Fragen und Antworten", "live_help", false},
    {"refutations", "Widerlegungen abweichender Strömungen", "gavel", true},
    {"islamic-misc", "Weitere islamische Quellen", "collections_bookmark", true},
    {"fiqh", "Fiqh (Islamisches Recht)", "balance", true},
    {"misc", "Weitere Quellen und Werke", "folder", true},
}};

// The pointer leads into the static table, so it stays valid and is not to be freed; null means an
// unknown slug.
const Entry* find(const QString& slug)
{
    for (const Entry& entry : kCategories) {
        if (slug == QLatin1String(entry.slug))
            return &entry;
    }
    return nullptr;
}

} // namespace

std::optional<QString> categoryName(const QString& slug)
{
    // Names hold umlauts and an Arabic ligature, so they must be decoded as UTF-8; Latin-1 would
    // garble them.
    if (const Entry* entry = find(slug))
        return QString::fromUtf8(entry->name);
    return std::nullopt;
}

QString categoryTitle(const QString& slug, const QString& nameDe)
{
    return categoryName(slug).value_or(nameDe);
}

CategoryIcon categoryIcon(const QString& slug)
{
    if (const Entry* entry = find(slug))
        return {QString::fromLatin1(entry->icon), entry->filled};
    // Equals the icon of the "misc" row; change both together to keep them alike.
    return {QStringLiteral("folder"), true};
}

} // namespace kalimor
