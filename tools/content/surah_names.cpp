/*
 * Turns a surah number into its German or Turkish name. Each language has a fixed table, and the
 * two public functions hand their table to one shared lookup, which checks the number and converts
 * the entry to a QString. The tables are compile-time constants, so the functions keep no state
 * and can be called in any order.
 */
#include "tools/content/surah_names.h"

#include <array>

namespace kalimor::content {

namespace {

// The position is the surah number: surah n stands at index n - 1, so "Josef" at index 11 is surah
// 12. Dropping or swapping an entry renames surahs without an error, since a list that is too
// short still compiles and leaves null pointers at the end. Only a list that is too long fails to
// compile.
constexpr std::array<const char*, 114> kGerman{{
    "Die Eröffnung", "Die Kuh", "Die Sippe Imrans", "Die Frauen", "Der Tisch", "Das Vieh", "Die Höhen",
    "Die Beute", "Die Reue", "Jonas", "Hud", "Josef", "Der Donner", "Abraham", "Al-Hidschr", "Die Bienen",
    "Die Nachtreise", "Die Höhle", "Maria", "Ta-Ha", "Die Propheten", "Die Pilgerfahrt", "Die Gläubigen",
    "Das Licht", "Die Unterscheidung", "Die Dichter", "Die Ameisen", "Die Geschichte", "Die Spinne",
    "Die Römer", "Luqman", "Die Niederwerfung", "Die Verbündeten", "Saba", "Der Erschaffer", "Ya-Sin",
    "Die sich Reihenden", "Sad", "Die Scharen", "Der Vergebende", "Ausführlich dargelegt", "Die Beratung",
    "Der Prunk", "Der Rauch", "Die Kniende", "Die Sanddünen", "Muhammad", "Der Sieg", "Die Gemächer", "Qaf",
    "Die Aufwirbelnden", "Der Berg", "Der Stern", "Der Mond", "Der Allerbarmer", "Das eintreffende Ereignis",
    "Das Eisen", "Die Streitende", "Die Versammlung", "Die Geprüfte", "Die Reihe", "Der Freitag",
    "Die Heuchler", "Die gegenseitige Übervorteilung", "Die Scheidung", "Das Verbot", "Die Herrschaft",
    "Das Schreibrohr", "Die fällig Werdende", "Die Aufstiegswege", "Noah", "Die Dschinn", "Der Eingehüllte",
    "Der Zugedeckte", "Die Auferstehung", "Der Mensch", "Die Entsandten", "Die Kunde", "Die Entreißenden",
    "Er runzelte die Stirn", "Das Einrollen", "Das Zerbrechen", "Die das Maß Kürzenden", "Das Zerreißen",
    "Die Türme", "Der Pochende", "Der Höchste", "Die Überdeckende", "Die Morgendämmerung", "Die Ortschaft",
    "Die Sonne", "Die Nacht", "Die Morgenhelle", "Das Weiten", "Die Feige", "Das Anhängsel",
    "Die Bestimmung", "Der klare Beweis", "Das Beben", "Die Rennenden", "Das Verhängnis", "Die Vermehrung",
    "Das Zeitalter", "Der Stichler", "Der Elefant", "Quraisch", "Die Hilfeleistung", "Die Fülle",
    "Die Ungläubigen", "Die Hilfe", "Die Palmfasern", "Die Aufrichtigkeit", "Das Frühlicht", "Die Menschen",
}};

// Same order as kGerman: index 35 is surah 36 in both. "Mü'minûn" (23) and "Mü'min" (40) are two
// different surahs, not a repeated entry.
constexpr std::array<const char*, 114> kTurkish{{
    "Fâtiha", "Bakara", "Âl-i İmrân", "Nisâ", "Mâide", "En'âm", "A'râf", "Enfâl", "Tevbe", "Yûnus", "Hûd",
    "Yûsuf", "Ra'd", "İbrâhîm", "Hicr", "Nahl", "İsrâ", "Kehf", "Meryem", "Tâhâ", "Enbiyâ", "Hac",
    "Mü'minûn", "Nûr", "Furkân", "Şuarâ", "Neml", "Kasas", "Ankebût", "Rûm", "Lokmân", "Secde", "Ahzâb",
    "Sebe'", "Fâtır", "Yâsîn", "Sâffât", "Sâd", "Zümer", "Mü'min", "Fussilet", "Şûrâ", "Zuhruf", "Duhân",
    "Câsiye", "Ahkâf", "Muhammed", "Fetih", "Hucurât", "Kâf", "Zâriyât", "Tûr", "Necm", "Kamer", "Rahmân",
    "Vâkıa", "Hadîd", "Mücâdele", "Haşr", "Mümtehine", "Saf", "Cuma", "Münâfikûn", "Teğâbün", "Talâk",
    "Tahrîm", "Mülk", "Kalem", "Hâkka", "Meâric", "Nûh", "Cin", "Müzzemmil", "Müddessir", "Kıyâme", "İnsân",
    "Mürselât", "Nebe'", "Nâziât", "Abese", "Tekvîr", "İnfitâr", "Mutaffifîn", "İnşikâk", "Bürûc", "Târık",
    "A'lâ", "Gâşiye", "Fecr", "Beled", "Şems", "Leyl", "Duhâ", "İnşirâh", "Tîn", "Alak", "Kadr", "Beyyine",
    "Zilzâl", "Âdiyât", "Kâria", "Tekâsür", "Asr", "Hümeze", "Fîl", "Kureyş", "Mâûn", "Kevser", "Kâfirûn",
    "Nasr", "Tebbet", "İhlâs", "Felak", "Nâs",
}};

QString lookup(const std::array<const char*, 114>& table, int surah)
{
    // Must come before the index is computed: std::array's operator[] does not check, and surah 0
    // would turn into a huge unsigned index.
    if (surah < 1 || surah > 114)
        return {};
    // The names hold letters outside ASCII, so the bytes are decoded as UTF-8.
    return QString::fromUtf8(table[static_cast<size_t>(surah - 1)]);
}

} // namespace

QString surahNameDe(int surah)
{
    return lookup(kGerman, surah);
}

QString surahNameTr(int surah)
{
    return lookup(kTurkish, surah);
}

} // namespace kalimor::content
