/*
 * Turns the selected word into the summary and key that the view reads, on refresh and when the
 * watched selection cell reports a change. Clearing writes that cell and leaves the fields alone,
 * so they empty through the same rebuild.
 */
#include "app/features/quran/word_card/inline_word_strip.h"

#include "app/core/edge.h"
#include "app/state/quran_providers.h"

namespace kalimor {

InlineWordStripState::InlineWordStripState(QObject* parent) : ScreenController(parent) {}

void InlineWordStripState::refresh()
{
    rebuild();
}

void InlineWordStripState::watchContext(ScreenContext& ctx)
{
    watch(ctx.quran().selectedWordProvider, "InlineWordStripState::rebuild", [this] { rebuild(); });
}

void InlineWordStripState::rebuild()
{
    const std::optional<QuranWord>& word = context()->quran().selectedWordProvider.get();
    // The strip shows no occurrence count, so none is read.
    const WordSummary summary = word ? summarizeWord(*word, 0) : WordSummary{};
    const QString key = word ? QStringLiteral("%1:%2:%3").arg(word->surah).arg(word->ayah).arg(word->pos) : QString();
    // The key alone would miss a changed gloss or root at the same position; an equal pair emits
    // nothing.
    if (key == key_ && summary == summary_)
        return;
    key_ = key;
    summary_ = summary;
    Q_EMIT wordChanged();
}

void InlineWordStripState::clear()
{
    atEdgeVoid("InlineWordStripState::clear", [this] {
        if (context())
            context()->quran().selectedWordProvider.set(std::nullopt);
    });
}

} // namespace kalimor
