/*
 * Bridges the Quran cells to QML: cell changes become signals, and the getters read the cells
 * directly, so apart from the verse history no copy is kept here that could go stale. Setters
 * write a cell only when the value passes a check, and otherwise leave it as it was without a log
 * line. The two jump calls do log what they refuse.
 */
#include "app/state/qml/quran_state_qml.h"

#include <QDebug>

#include <cmath>

namespace kalimor {

QuranState::QuranState(QuranProviders& quran, QObject* parent) : QObject(parent), q_(quran), history_(this)
{
    // Filled once by hand so the model starts with the verses already in the history; the listener
    // below then replaces the list on each change.
    history_.setVerses(q_.navHistoryProvider.get());
    q_.navHistoryProvider.cell().onChanged(this, [this] { history_.setVerses(q_.navHistoryProvider.get()); });
    q_.currentSurahProvider.onChanged(this, [this] { Q_EMIT currentSurahChanged(); });
    q_.currentAyahProvider.onChanged(this, [this] { Q_EMIT currentAyahChanged(); });
    q_.playingAyahProvider.onChanged(this, [this] { Q_EMIT playingAyahChanged(); });
    q_.selectedWordProvider.onChanged(this, [this] { Q_EMIT selectedWordChanged(); });
    q_.mushafLayoutProvider.onChanged(this, [this] { Q_EMIT mushafLayoutChanged(); });
    q_.quranScriptProvider.onChanged(this, [this] { Q_EMIT quranScriptChanged(); });
    q_.fontScaleProvider.onChanged(this, [this] { Q_EMIT fontScaleChanged(); });
}

void QuranState::setCurrentSurah(int surah)
{
    if (isValidSurah(surah))
        q_.currentSurahProvider.set(surah);
}

int QuranState::currentAyahSurah() const
{
    // One optional cell backs both numbers and the has-flag, so a single signal covers all three;
    // 0 can stand for none because surahs and verses count from 1.
    const auto& v = q_.currentAyahProvider.get();
    return v ? v->surah : 0;
}

int QuranState::currentAyah() const
{
    const auto& v = q_.currentAyahProvider.get();
    return v ? v->ayah : 0;
}

int QuranState::playingSurah() const
{
    const auto& v = q_.playingAyahProvider.get();
    return v ? v->surah : 0;
}

int QuranState::playingAyah() const
{
    const auto& v = q_.playingAyahProvider.get();
    return v ? v->ayah : 0;
}

void QuranState::setMushafLayout(const QString& name)
{
    if (const auto layout = mushafLayoutFromName(name))
        q_.mushafLayoutProvider.set(*layout);
}

void QuranState::setQuranScript(const QString& name)
{
    if (const auto script = quranScriptFromName(name))
        q_.quranScriptProvider.set(*script);
}

void QuranState::setFontScale(qreal scale)
{
    // Each writer applies its own limits; only a scale that lays out at all is kept.
    if (std::isfinite(scale) && scale > 0)
        q_.fontScaleProvider.set(scale);
}

void QuranState::goToAyah(int surah, int ayah)
{
    if (!isPlausibleVerse(surah, ayah)) {
        qWarning().noquote() << "goToAyah ignored: no verse" << surah << ":" << ayah;
        return;
    }
    // The qualification is needed: inside the class the plain name finds the two-argument member,
    // which hides the free function.
    kalimor::goToAyah(q_, surah, ayah);
}

void QuranState::requestScroll(int surah, int ayah)
{
    if (!isPlausibleVerse(surah, ayah)) {
        qWarning().noquote() << "scroll request ignored: no verse" << surah << ":" << ayah;
        return;
    }
    // The verse goes first and the surah last, the reverse of this method's parameters; swapping
    // the two would still compile.
    q_.quranScrollTargetProvider.request({ayah, 0, surah});
}

void QuranState::clearSelectedWord()
{
    q_.selectedWordProvider.set(std::nullopt);
}

} // namespace kalimor
