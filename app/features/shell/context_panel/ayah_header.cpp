/*
 * Mirrors the context verse and its playing, highlight and bookmark states into properties, and
 * turns the header's buttons into writes. The actions don't set these fields themselves: they
 * write to a cell, the audio controller or UserData, and the watched cells lead back to the read
 * methods. readVerse runs first and stores the verse, since the three flag readers compare against
 * surah_ and ayah_. Each reader emits its signal only when its value differs from the stored one.
 */
#include "app/features/shell/context_panel/ayah_header.h"

#include <set>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/audio_controller.h"
#include "app/state/quran_providers.h"
#include "app/state/user_data.h"
#include "app/state/workspace_providers.h"
#include "app/ui/screen/user_write.h"

namespace kalimor {

ContextPanelAyahHeaderState::ContextPanelAyahHeaderState(QObject* parent) : ScreenController(parent) {}

void ContextPanelAyahHeaderState::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
}

QString ContextPanelAyahHeaderState::bookmarkTooltip() const
{
    return bookmarked_ ? S::removeBookmark() : S::setBookmark();
}

void ContextPanelAyahHeaderState::refresh()
{
    readVerse();
}

void ContextPanelAyahHeaderState::watchContext(ScreenContext& ctx)
{
    // A new context verse re-reads everything, while the other three cells concern one flag each
    // and re-read just that one.
    const char* const where = "ContextPanelAyahHeaderState::read";
    WorkspaceProviders& workspace = ctx.workspace();
    watch(workspace.contextAyahProvider, where, [this] { readVerse(); });
    watch(ctx.quran().playingAyahProvider, where, [this] { readPlaying(); });
    watch(workspace.highlightTickProvider, where, [this] { readHighlighted(); });
    watch(workspace.bookmarkTickProvider, where, [this] { readBookmarked(); });
}

void ContextPanelAyahHeaderState::readVerse()
{
    int surah = 0;
    int ayah = 0;
    int count = 0;
    QString title;
    QString position;
    const std::optional<VerseRef> verse = context() ? context()->workspace().contextAyahProvider.get() : std::nullopt;
    // The cell may hold no verse or an implausible one. The locals then keep their zeros and empty
    // strings, which makes hasVerse() false and clears the header.
    if (verse && isPlausibleVerse(verse->surah, verse->ayah) && hasRepo()) {
        Repo& repo = context()->repo();
        reads_.setRepo(&repo);
        // A surah the content lacks counts as no verse, so surah_ is above 0 only when a name and
        // verse count were found.
        if (const Surah* s = reads_.surah(verse->surah)) {
            surah = verse->surah;
            ayah = verse->ayah;
            count = s->ayahCount;
            title = s->nameDe + QLatin1Char(' ') + QString::number(surah) + QLatin1Char(':') + QString::number(ayah);
            const JuzPage at = repo.locate(surah, ayah);
            position = S::juz() + QLatin1Char(' ') + QString::number(at.juz) + QStringLiteral(" · ") + S::page()
                       + QLatin1Char(' ') + QString::number(at.page);
        }
    }
    // The five values share one signal, so they are compared together and all stored before it
    // goes out. A handler thus never sees a new title beside an old position.
    if (surah != surah_ || ayah != ayah_ || count != ayahCount_ || title != title_ || position != position_) {
        surah_ = surah;
        ayah_ = ayah;
        ayahCount_ = count;
        title_ = title;
        position_ = position;
        Q_EMIT verseChanged();
    }
    // These run even when the verse is unchanged, because a refresh may find other flags for the
    // same verse. They must follow the assignments above, or they would answer for the previous
    // verse.
    readPlaying();
    readHighlighted();
    readBookmarked();
}

void ContextPanelAyahHeaderState::readPlaying()
{
    const std::optional<VerseRef> playing = context() ? context()->quran().playingAyahProvider.get() : std::nullopt;
    // Surah and ayah must both match: with 2:255 playing, a header on 2:254 shows no playback.
    // Without a context verse the flag falls back to false.
    const bool now = hasVerse() && playing && *playing == VerseRef{surah_, ayah_};
    if (now == playing_)
        return;
    playing_ = now;
    Q_EMIT playingChanged();
}

void ContextPanelAyahHeaderState::readHighlighted()
{
    // hasVerse() comes first so that the repo isn't asked about surah 0; losing the verse also
    // clears the flag.
    const bool now = hasVerse() && hasRepo() && context()->repo().highlightsForSurah(surah_).contains(ayah_);
    if (now == highlighted_)
        return;
    highlighted_ = now;
    Q_EMIT highlightedChanged();
}

void ContextPanelAyahHeaderState::readBookmarked()
{
    const bool now = hasVerse() && hasRepo() && context()->repo().isAyahBookmarked(surah_, ayah_);
    if (now == bookmarked_)
        return;
    // bookmarkTooltip() is computed from this flag, so it must be stored before the signal that
    // both properties share.
    bookmarked_ = now;
    Q_EMIT bookmarkedChanged();
}

void ContextPanelAyahHeaderState::step(int delta)
{
    // The range is checked here as well as in canGoPrevious and canGoNext, since QML can call the
    // steps directly. In a surah of 286 verses, next at 286 gives 287 and previous at 1 gives 0,
    // and both return without a write.
    const int target = ayah_ + delta;
    if (!context() || !hasVerse() || target < 1 || target > ayahCount_)
        return;
    // Only the cell is written; the watch on it runs readVerse, which updates ayah_ and the title.
    atEdgeVoid("ContextPanelAyahHeaderState::step",
               [&] { context()->workspace().contextAyahProvider.set(VerseRef{surah_, target}); });
}

void ContextPanelAyahHeaderState::previous()
{
    step(-1);
}

void ContextPanelAyahHeaderState::next()
{
    step(1);
}

void ContextPanelAyahHeaderState::toggleRecitation()
{
    if (!context() || !canRecite())
        return;
    atEdgeVoid("ContextPanelAyahHeaderState::toggleRecitation", [this] {
        AudioController& audio = context()->audio();
        // `playing_` is about this verse alone. While another verse is being recited it is false,
        // so the button starts the recitation here and does not stop the other one.
        if (playing_)
            audio.stop();
        else
            audio.playSurah(surah_, ayah_);
    });
}

void ContextPanelAyahHeaderState::toggleHighlight()
{
    if (!context() || !hasVerse())
        return;
    // The counter moves and the listener reads the new state; a refused write
    // moves none, so the button keeps showing what is stored.
    writeOrReport("ContextPanelAyahHeaderState::toggleHighlight", toast_, S::highlightNotSaved(),
                  [this] { context()->userData().toggleHighlight(surah_, ayah_); });
}

void ContextPanelAyahHeaderState::toggleBookmark()
{
    if (!context() || !hasVerse())
        return;
    // Filled by the write with the state after the toggle, which picks the notice's text and icon.
    // A refused write returns before the notice, so a failure is not followed by a success
    // message.
    bool set = false;
    if (!writeOrReport("ContextPanelAyahHeaderState::toggleBookmark", toast_, S::bookmarkNotSaved(),
                       [&] { set = context()->userData().toggleAyahBookmark(surah_, ayah_, title_); }))
        return;
    if (!toast_)
        return;
    toast_->hide();
    toast_->show(set ? S::bookmarkAdded() : S::bookmarkRemoved(), kBookmarkToastWidth, kBookmarkToastMs,
                 set ? QStringLiteral("bookmark") : QStringLiteral("bookmark_border"));
}

} // namespace kalimor
