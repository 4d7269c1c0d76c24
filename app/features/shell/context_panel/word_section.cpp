/*
 * Holds the selected word's details and, for a word with a root, the root's occurrences and lemma
 * family. The selected-word cell drives readWord(), which resets and refills the per-word members,
 * emits wordChanged and ends in readLists(); the two open-state cells drive readLists() alone. The
 * invokable methods write cells, open tabs or play audio and leave the members as they are, so the
 * section changes only through those two reads.
 */
#include "app/features/shell/context_panel/word_section.h"

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/features/quran/word_card/word_card.h"
#include "app/data/irab.h"
#include "app/l10n/strings.h"
#include "app/state/audio_controller.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

namespace {

// A present text that is not blank; a blank gloss is as good as none, so
// that the next one in line shows instead of an empty tile.
QString present(const std::optional<QString>& text)
{
    return text ? text->trimmed() : QString();
}

QString wordKey(const QuranWord& word)
{
    return QStringLiteral("%1:%2:%3").arg(word.surah).arg(word.ayah).arg(word.pos);
}

// Compares the position alone, which identifies a word in the text; spelling and glosses play no
// part.
bool sameWord(const QuranWord& a, const QuranWord& b)
{
    return a.surah == b.surah && a.ayah == b.ayah && a.pos == b.pos;
}

} // namespace

QHash<int, QByteArray> WordOccurrenceList::roleNames() const
{
    return {{ReferenceRole, "reference"}, {SurahNameRole, "surahName"}, {TextArRole, "textAr"},
            {SelectedRole, "selected"}};
}

QVariant WordOccurrenceList::roleData(const WordOccurrence& row, int role) const
{
    switch (role) {
    case ReferenceRole:
        // The word's position in the verse is left out, so two occurrences in one verse show the
        // same reference, such as "2:255". Only keyOf(), which adds the position, tells them
        // apart.
        return QString::number(row.word.surah) + QLatin1Char(':') + QString::number(row.word.ayah);
    case SurahNameRole:
        return row.surahName;
    case TextArRole:
        return row.word.textAr;
    case SelectedRole:
        return row.selected;
    default:
        return {};
    }
}

QString WordOccurrenceList::keyOf(const WordOccurrence& row) const
{
    return wordKey(row.word);
}

bool WordOccurrenceList::sameContent(const WordOccurrence& a, const WordOccurrence& b) const
{
    // Surah, ayah and position are not compared because they make up the key. What remains are the
    // shown values that can differ under one key, above all the selected mark, which moves when
    // another word of the same root is chosen.
    return a.surahName == b.surahName && a.word.textAr == b.word.textAr && a.selected == b.selected;
}

ContextPanelWordState::ContextPanelWordState(QObject* parent)
    : ScreenController(parent), occurrences_(this), family_(this)
{
}

QString ContextPanelWordState::rootBw() const
{
    return word_ ? present(word_->rootBw) : QString();
}

QString ContextPanelWordState::translit() const
{
    return word_ ? present(word_->translit) : QString();
}

QString ContextPanelWordState::meaning() const
{
    if (!word_)
        return {};
    const QString de = present(word_->glossDe);
    return de.isEmpty() ? present(word_->glossEn) : de;
}

QString ContextPanelWordState::rootLetters() const
{
    return word_ ? spacedRoot(present(word_->rootAr)) : QString();
}

QString ContextPanelWordState::lemma() const
{
    return word_ ? present(word_->lemmaAr) : QString();
}

QString ContextPanelWordState::studyTitle() const
{
    return hasArticle_ ? S::panelDetailedWordAnalysis() : S::panelWordAnalysis();
}

QString ContextPanelWordState::studySubtitle() const
{
    return hasArticle_ ? S::panelDetailedWordAnalysisSub() : S::panelWordAnalysisSub();
}

QString ContextPanelWordState::occurrencesLabel() const
{
    return QString::number(rootCount_) + QLatin1Char(' ') + S::occurrences().toUpper();
}

QString ContextPanelWordState::lexiconLabel()
{
    return S::wordStudyFamily() + QStringLiteral(" (") + S::lexicon().toUpper() + QLatin1Char(')');
}

void ContextPanelWordState::openRootStudy()
{
    // hasRootStudy() also vouches for word_: without a word rootBw() is empty, so the dereference
    // below is reached only with a word present.
    if (!context() || !hasRootStudy())
        return;
    atEdgeVoid("ContextPanelWordState::openRootStudy", [this] {
        const QString rootAr = present(word_->rootAr);
        // The second argument falls back to the Buckwalter root when the word has no Arabic one,
        // so it is never empty.
        context()->workspace().tabsProvider.openRootStudy(rootBw(), rootAr.isEmpty() ? rootBw() : rootAr);
    });
}

void ContextPanelWordState::pronounce()
{
    if (!context() || !word_)
        return;
    atEdgeVoid("ContextPanelWordState::pronounce",
               [this] { context()->audio().playWord(word_->surah, word_->ayah, word_->pos); });
}

void ContextPanelWordState::close()
{
    if (!context())
        return;
    atEdgeVoid("ContextPanelWordState::close", [this] { context()->quran().selectedWordProvider.set(std::nullopt); });
}

void ContextPanelWordState::openWordStudy()
{
    if (!context() || !word_)
        return;
    atEdgeVoid("ContextPanelWordState::openWordStudy", [this] {
        const QString lemmaAr = lemma();
        const QString root = rootBw();
        // The word's own text stands in for a missing lemma. A missing root is passed as no value
        // rather than as an empty string.
        context()->workspace().tabsProvider.openWordStudy(lemmaAr.isEmpty() ? word_->textAr : lemmaAr,
                                                          root.isEmpty() ? std::nullopt : std::optional(root));
    });
}

void ContextPanelWordState::toggleOccurrences()
{
    if (!context())
        return;
    atEdgeVoid("ContextPanelWordState::toggleOccurrences", [this] {
        // Only the shared cell is flipped. occurrencesOpen_ and the openChanged signal follow in
        // readLists(), which the watch on this cell runs.
        Cell<bool>& open = context()->workspace().occurrencesOpenProvider;
        open.set(!open.get());
    });
}

void ContextPanelWordState::toggleLexicon()
{
    if (!context())
        return;
    atEdgeVoid("ContextPanelWordState::toggleLexicon", [this] {
        Cell<bool>& open = context()->workspace().lexiconOpenProvider;
        open.set(!open.get());
    });
}

void ContextPanelWordState::openOccurrence(int row)
{
    if (!context() || row < 0 || row >= occurrences_.count())
        return;
    atEdgeVoid("ContextPanelWordState::openOccurrence", [this, row] {
        // A copy: the writes below rebuild the list.
        const WordOccurrence occurrence = occurrences_.records()[row];
        const QuranWord& word = occurrence.word;
        // Checked before the first write, so an implausible reference leaves tab, verse and word
        // all unchanged.
        if (!isPlausibleVerse(word.surah, word.ayah))
            return;
        WorkspaceProviders& workspace = context()->workspace();
        // A surah the content lacks has no name to give the tab: the tab
        // stays as it is, the verse and the word still move.
        if (!occurrence.surahName.isEmpty())
            workspace.tabsProvider.setSurahOnActive(word.surah, occurrence.surahName);
        workspace.contextAyahProvider.set(VerseRef{word.surah, word.ayah});
        context()->quran().selectedWordProvider.set(word);
    });
}

void ContextPanelWordState::refresh()
{
    readWord();
}

void ContextPanelWordState::watchContext(ScreenContext& ctx)
{
    // A new word needs everything read again, while opening or closing a list needs only the
    // lists. The second watch therefore spares the root count, the article lookup and a
    // wordChanged signal.
    watch(ctx.quran().selectedWordProvider, "ContextPanelWordState::readWord", [this] { readWord(); });
    const auto lists = [this] { readLists(); };
    watch(ctx.workspace().occurrencesOpenProvider, "ContextPanelWordState::readLists", lists);
    watch(ctx.workspace().lexiconOpenProvider, "ContextPanelWordState::readLists", lists);
}

bool ContextPanelWordState::articleFor(const QuranWord& word)
{
    const QString key = wordKey(word);
    // The answer "no article" is stored as well, so a word without one is not looked up again at
    // each selection. The repo is used unchecked, which is why readWord() calls this only when it
    // is ready.
    auto it = articles_.constFind(key);
    if (it == articles_.constEnd())
        it = articles_.insert(key, context()->repo().wordArticle(word).has_value());
    return *it;
}

void ContextPanelWordState::readWord()
{
    const bool ready = hasRepo();
    // The stored article answers came from the previous repo, so they are dropped together with
    // it.
    if (ready && reads_.repo() != &context()->repo()) {
        reads_.setRepo(&context()->repo());
        articles_.clear();
    }
    word_ = context() ? context()->quran().selectedWordProvider.get() : std::nullopt;
    // Reset before anything is read, so that no word, or a word without a repo, does not keep the
    // labels, article flag or count of the word before.
    irabLabels_.clear();
    hasArticle_ = false;
    rootCount_ = 0;
    if (word_) {
        // The labels come from the word's own tag and features, so they are there even when no
        // repo is ready.
        irabLabels_ = parseIrab(word_->posTag, word_->features).labels;
        if (ready) {
            hasArticle_ = articleFor(*word_);
            // Not asked for a word without a root.
            rootCount_ = hasRootStudy() ? reads_.rootCount(rootBw()) : 0;
        }
    }
    // Emitted after all per-word members are set, since the getters bound to this signal read them
    // directly.
    Q_EMIT wordChanged();
    readLists();
}

void ContextPanelWordState::readLists()
{
    const bool occurrencesOpen = context() && context()->workspace().occurrencesOpenProvider.get();
    const bool lexiconOpen = context() && context()->workspace().lexiconOpenProvider.get();
    QList<WordOccurrence> rows;
    QList<FamilyChip> chips;
    const QString root = rootBw();
    // A root that is not empty also means that word_ is set, which the comparison with *word_
    // below relies on.
    if (hasRepo() && !root.isEmpty()) {
        reads_.setRepo(&context()->repo());
        if (occurrencesOpen) {
            for (const QuranWord& w : reads_.wordsByRoot(root, kPanelOccurrenceLimit)) {
                const Surah* surah = reads_.surah(w.surah);
                // The lookup may give no surah; the row then stays in the list with an empty name.
                // With 2:255:3 selected, another word of that root at 2:255:9 gets its own row but
                // not the selected mark.
                rows.append({w, surah ? surah->nameDe : QString(), sameWord(w, *word_)});
            }
        }
        if (lexiconOpen) {
            for (const Repo::LexiconLine& line : reads_.lexiconForRoot(root)) {
                QString gloss = present(line.glossDe);
                if (gloss.isEmpty())
                    gloss = present(line.glossEn);
                // A lemma with neither a German nor an English gloss is still listed, with a dash
                // in the gloss's place.
                chips.append({line.lemma, gloss.isEmpty() ? QStringLiteral("—") : gloss, line.count});
            }
        }
    }
    // Rows of another root share no key with the old ones: emptied first,
    // the list is rebuilt in one pass instead of being matched row by row.
    if (root != listedRoot_) {
        occurrences_.setRecords({});
        family_.setRecords({});
        listedRoot_ = root;
    }
    // A closed section left its list empty above, so this call also clears the rows when a section
    // is closed.
    occurrences_.setRecords(rows);
    family_.setRecords(chips);
    // The members change only after the lists are filled, so a view that reacts to openChanged
    // finds the rows in place. The comparison keeps the signal quiet when only the word has
    // changed.
    if (occurrencesOpen != occurrencesOpen_ || lexiconOpen != lexiconOpen_) {
        occurrencesOpen_ = occurrencesOpen;
        lexiconOpen_ = lexiconOpen;
        Q_EMIT openChanged();
    }
}

} // namespace kalimor
