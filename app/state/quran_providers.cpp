/*
 * Translates the reading settings between enum values and names, checks verse numbers, and keeps
 * the history of visited verses. The names work in both directions from one source: the reverse
 * lookups try the enum-to-name functions on a fixed list of values. Start values enter through the
 * QuranProviders constructor, and goToAyah() ties a jump to its history entry.
 */
#include "app/state/quran_providers.h"

#include <array>
#include <utility>

namespace kalimor {

namespace {

// Calls `name` on each value until the text matches, so the two directions cannot drift apart. The
// match is exact: "tafsir" finds ContextMode::tafsir, "Tafsir" finds nothing.
template <typename E, std::size_t N>
std::optional<E> fromName(const std::array<E, N>& all, QString (*name)(E), const QString& text)
{
    for (E e : all) {
        if (name(e) == text)
            return e;
    }
    return std::nullopt;
}

// A new enum value must be added to its array here as well as to the switch below; without the
// array entry its name is written but never read back.
constexpr std::array kLayouts = {MushafLayout::arabic, MushafLayout::translation, MushafLayout::wordByWord,
                                 MushafLayout::wordByWordTranslation};
constexpr std::array kScripts = {QuranScript::uthmani, QuranScript::indopak, QuranScript::amiri};
constexpr std::array kContextModes = {ContextMode::analyse, ContextMode::tafsir, ContextMode::lugat,
                                      ContextMode::notes};

} // namespace

QString mushafLayoutName(MushafLayout layout)
{
    switch (layout) {
    case MushafLayout::arabic: return QStringLiteral("arabic");
    case MushafLayout::translation: return QStringLiteral("translation");
    case MushafLayout::wordByWord: return QStringLiteral("wordByWord");
    case MushafLayout::wordByWordTranslation: return QStringLiteral("wordByWordTranslation");
    }
    // Reached only by a value outside the listed cases, such as a bad cast.
    return QStringLiteral("arabic");
}

std::optional<MushafLayout> mushafLayoutFromName(const QString& name)
{
    return fromName(kLayouts, &mushafLayoutName, name);
}

QString quranScriptName(QuranScript script)
{
    switch (script) {
    case QuranScript::uthmani: return QStringLiteral("uthmani");
    case QuranScript::indopak: return QStringLiteral("indopak");
    case QuranScript::amiri: return QStringLiteral("amiri");
    }
    return QStringLiteral("uthmani");
}

std::optional<QuranScript> quranScriptFromName(const QString& name)
{
    return fromName(kScripts, &quranScriptName, name);
}

QString contextModeName(ContextMode mode)
{
    switch (mode) {
    case ContextMode::analyse: return QStringLiteral("analyse");
    case ContextMode::tafsir: return QStringLiteral("tafsir");
    case ContextMode::lugat: return QStringLiteral("lugat");
    case ContextMode::notes: return QStringLiteral("notes");
    }
    return QStringLiteral("analyse");
}

std::optional<ContextMode> contextModeFromName(const QString& name)
{
    return fromName(kContextModes, &contextModeName, name);
}

// Checks the verse against one limit for all surahs, so true does not prove that the surah has
// that verse.
bool isPlausibleVerse(int surah, int ayah)
{
    return isValidSurah(surah) && ayah >= 1 && ayah <= kMaxAyahNumber;
}

// Builds a new list with the newest verse first and no repeats of it: pushing 1:1 onto [2:255,
// 1:1, 18:10] gives [1:1, 2:255, 18:10]. Once kMaxEntries is reached, the oldest entries fall off.
void NavHistory::push(int surah, int ayah)
{
    const VerseRef visited{surah, ayah};
    QList<VerseRef> next;
    next.reserve(kMaxEntries);
    next.append(visited);
    for (const VerseRef& v : state_.get()) {
        if (next.size() == kMaxEntries)
            break;
        if (v != visited)
            next.append(v);
    }
    state_.set(std::move(next));
}

// A field that is not set leaves its provider at its default.
QuranProviders::QuranProviders(const QuranStart& start)
{
    // Start values are stored before anyone can listen, so no listener hears them.
    if (start.script)
        quranScriptProvider.set(*start.script);
    if (start.layout)
        mushafLayoutProvider.set(*start.layout);
    if (start.fontScale)
        fontScaleProvider.set(*start.fontScale);
    if (start.wordAudioEnabled)
        wordAudioEnabledProvider.set(*start.wordAudioEnabled);
    if (start.translations)
        selectedTranslationsProvider.set(*start.translations);
    if (start.tafsirKey)
        tafsirKeyProvider.set(*start.tafsirKey);
}

// Requests the scroll and records the visit. The numbers are used as given, so range checks belong
// before the call.
void goToAyah(QuranProviders& quran, int surah, int ayah)
{
    quran.quranScrollTargetProvider.request({ayah, 0, surah});
    quran.navHistoryProvider.push(surah, ayah);
}

} // namespace kalimor
