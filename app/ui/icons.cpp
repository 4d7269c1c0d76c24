#include "app/ui/icons.h"

#include <algorithm>
#include <array>

namespace kalimor {

namespace {

// Taken from the package's code point list (css/_codepoints.scss of
// material-icons 1.13.14); the icon test checks each against the ligature
// that both fonts themselves map the name to.
constexpr std::array kIcons = std::to_array<IconEntry>({
    {"account_balance", 0xe84f},
    {"account_tree", 0xe97a},
    {"add", 0xe145},
    {"alternate_email", 0xe0e6},
    {"arrow_back", 0xe5c4},
    {"arrow_forward", 0xe5c8},
    {"article", 0xef42},
    {"auto_stories", 0xe666},
    {"badge", 0xea67},
    {"balance", 0xeaf6},
    {"bolt", 0xea0b},
    {"book", 0xe865},
    {"bookmark", 0xe866},
    {"bookmark_border", 0xe867},
    {"border_color", 0xe22b},
    {"brightness_auto", 0xe1ab},
    {"brush", 0xe3ae},
    {"calendar_month", 0xebcc},
    {"check", 0xe5ca},
    {"chevron_left", 0xe5cb},
    {"chevron_right", 0xe5cc},
    {"close", 0xe5cd},
    {"close_fullscreen", 0xf1cf},
    {"collections_bookmark", 0xe431},
    {"compare", 0xe3b9},
    {"content_copy", 0xe14d},
    {"contrast", 0xeb37},
    {"copy_all", 0xe2ec},
    {"dark_mode", 0xe51c},
    {"delete", 0xe872},
    {"delete_outline", 0xe92e},
    {"edit", 0xe3c9},
    {"edit_note", 0xe745},
    {"error", 0xe000},
    {"expand_less", 0xe5ce},
    {"expand_more", 0xe5cf},
    {"explore", 0xe87a},
    {"favorite", 0xe87d},
    {"filter_list", 0xe152},
    {"folder", 0xe2c7},
    {"format_clear", 0xe239},
    {"format_list_numbered", 0xe242},
    {"format_quote", 0xe244},
    {"format_size", 0xe245},
    {"format_strikethrough", 0xe246},
    {"format_underlined", 0xe249},
    {"fullscreen", 0xe5d0},
    {"fullscreen_exit", 0xe5d1},
    {"gavel", 0xe90e},
    {"gps_fixed", 0xe1b3},
    {"gps_not_fixed", 0xe1b4},
    {"grid_view", 0xe9b0},
    {"groups", 0xf233},
    {"help", 0xe887},
    {"help_outline", 0xe8fd},
    {"highlight", 0xe25f},
    {"history", 0xe889},
    {"home", 0xe88a},
    {"import_contacts", 0xe0e0},
    {"info", 0xe88e},
    {"ios_share", 0xe6b8},
    {"keyboard", 0xe312},
    {"keyboard_alt", 0xf028},
    {"keyboard_arrow_down", 0xe313},
    {"keyboard_arrow_up", 0xe316},
    {"keyboard_return", 0xe31b},
    {"language", 0xe894},
    {"layers_clear", 0xe53c},
    {"library_books", 0xe02f},
    {"light_mode", 0xe518},
    {"list", 0xe896},
    {"live_help", 0xe0c6},
    {"location_on", 0xe0c8},
    {"lock", 0xe897},
    {"logout", 0xe9ba},
    {"manage_search", 0xf02f},
    {"menu", 0xe5d2},
    {"menu_book", 0xea19},
    {"menu_open", 0xe9bd},
    {"military_tech", 0xea3f},
    {"more_horiz", 0xe5d3},
    {"more_vert", 0xe5d4},
    {"mosque", 0xeab2},
    {"my_location", 0xe55c},
    {"north_west", 0xf1e2},
    {"note_add", 0xe89c},
    {"notes", 0xe26c},
    {"open_in_new", 0xe89e},
    {"pause", 0xe034},
    {"person", 0xe7fd},
    {"person_outline", 0xe7ff},
    {"play_arrow", 0xe037},
    {"radio_button_checked", 0xe837},
    {"radio_button_unchecked", 0xe836},
    {"remove", 0xe15b},
    {"save", 0xe161},
    {"search", 0xe8b6},
    {"search_off", 0xea76},
    {"self_improvement", 0xea78},
    {"settings", 0xe8b8},
    {"share", 0xe80d},
    {"shelves", 0xf86e},
    {"spa", 0xeb4c},
    {"space_dashboard", 0xe66b},
    {"star", 0xe838},
    {"star_border", 0xe83a},
    {"sticky_note_2", 0xf1fc},
    {"stop", 0xe047},
    {"subject", 0xe8d2},
    {"swap_horiz", 0xe8d4},
    {"sync", 0xe627},
    {"tab", 0xe8d8},
    {"text_decrease", 0xeadd},
    {"text_fields", 0xe262},
    {"text_increase", 0xeae2},
    {"translate", 0xe8e2},
    {"travel_explore", 0xe2db},
    {"tune", 0xe429},
    {"verified_user", 0xe8e8},
    {"vertical_split", 0xe949},
    {"view_agenda", 0xe8e9},
    {"view_sidebar", 0xf114},
    {"volume_up", 0xe050},
    {"volunteer_activism", 0xea70},
    {"warning", 0xe002},
    {"wb_twilight", 0xe1c6},
    {"workspace_premium", 0xe7af},
    {"zoom_in", 0xe8ff},
});

// The lookup below is a binary search.
static_assert(std::ranges::is_sorted(kIcons, {}, &IconEntry::name));
static_assert(std::ranges::adjacent_find(kIcons, {}, &IconEntry::name) == kIcons.end());

} // namespace

std::span<const IconEntry> Icons::table()
{
    return kIcons;
}

QString Icons::glyphFor(QStringView name)
{
    // Characters outside Latin-1 turn into '?', which no name contains.
    const QByteArray latin = name.toLatin1();
    const std::string_view key(latin.constData(), static_cast<size_t>(latin.size()));
    const auto it = std::ranges::lower_bound(kIcons, key, {}, &IconEntry::name);
    if (it == kIcons.end() || it->name != key)
        return {};
    return QString::fromUcs4(&it->codePoint, 1);
}

} // namespace kalimor
