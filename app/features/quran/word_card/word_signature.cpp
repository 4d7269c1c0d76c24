/*
 * Looks up one word of a verse by surah, ayah and position, keeps it together with a summary ready
 * for the card, and carries out the card's two ways on. The setters for surah, ayah and position
 * ask for a refresh, and refresh() is the one place that replaces the word and its summary. The
 * two open methods ask the view to close the card first and then work from local copies.
 */
#include "app/features/quran/word_card/word_signature.h"

#include <algorithm>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

WordSignatureState::WordSignatureState(QObject* parent) : ScreenController(parent) {}

void WordSignatureState::setSurah(int surah)
{
    if (surah_ == surah)
        return;
    surah_ = surah;
    Q_EMIT surahChanged();
    requestRefresh();
}

void WordSignatureState::setAyah(int ayah)
{
    if (ayah_ == ayah)
        return;
    ayah_ = ayah;
    Q_EMIT ayahChanged();
    requestRefresh();
}

void WordSignatureState::setPos(int pos)
{
    if (pos_ == pos)
        return;
    pos_ = pos;
    Q_EMIT posChanged();
    requestRefresh();
}

// The tap only decides where the card stands, so a new one needs no fresh lookup.
void WordSignatureState::setTap(QPointF tap)
{
    if (tap_ == tap)
        return;
    tap_ = tap;
    Q_EMIT tapChanged();
}

CardPlacement WordSignatureState::placement(qreal width, qreal height) const
{
    return placeWordCard(tap_, QSizeF(width, height));
}

void WordSignatureState::refresh()
{
    std::optional<QuranWord> found;
    int count = 0;
    // A half-set card (no verse yet, databases closed) shows nothing.
    if (hasRepo() && surah_ >= 1 && surah_ <= 114 && ayah_ >= 1) {
        Repo& repo = context()->repo();
        const std::vector<QuranWord> words = repo.words(surah_, ayah_);
        // pos_ starts at 0 and has no range check here; a position that no word carries finds
        // nothing, and `opens` is then false.
        const auto it = std::find_if(words.begin(), words.end(), [this](const QuranWord& w) { return w.pos == pos_; });
        if (it != words.end() && opensWordCard(*it)) {
            found = *it;
            // A word without a root, or with a blank one, keeps the count 0 and costs no query.
            if (found->rootBw && !found->rootBw->trimmed().isEmpty())
                count = repo.rootCount(found->rootBw->trimmed());
        }
    }
    // Read before word_ is replaced below, since `opens` shares the wordChanged signal with the
    // summary.
    const bool had = word_.has_value();
    // Built before the next line moves the contents out of `found`.
    const WordSummary summary = found ? summarizeWord(*found, count) : WordSummary{};
    word_ = std::move(found);
    if (had != word_.has_value() || !(summary == summary_)) {
        summary_ = summary;
        Q_EMIT wordChanged();
    }
}

void WordSignatureState::openRootStudy()
{
    atEdgeVoid("WordSignatureState::openRootStudy", [this] {
        // Copies: closing may end this card's life in the view.
        const bool shown = word_.has_value();
        const WordSummary summary = summary_;
        ScreenContext* ctx = context();
        // From here on no member may be read, only the locals above.
        Q_EMIT closeRequested();
        if (!shown || !ctx || summary.rootBw.isEmpty())
            return;
        ctx->workspace().tabsProvider.openRootStudy(summary.rootBw, summary.rootLabel);
    });
}

void WordSignatureState::openDictionary()
{
    atEdgeVoid("WordSignatureState::openDictionary", [this] {
        // Copies: closing may end this card's life in the view.
        const std::optional<QuranWord> word = word_;
        ScreenContext* ctx = context();
        Q_EMIT closeRequested();
        // Checked after the close request, so the card closes even when there is nothing to open.
        if (!word || !ctx)
            return;
        // This order: the context panel reads the word when it opens.
        ctx->quran().selectedWordProvider.set(*word);
        WorkspaceProviders& workspace = ctx->workspace();
        workspace.contextAyahProvider.set(VerseRef{word->surah, word->ayah});
        workspace.lexiconOpenProvider.set(true);
        workspace.contextCollapsedProvider.set(false);
        workspace.rightPanelTabProvider.set(0);
    });
}

} // namespace kalimor
