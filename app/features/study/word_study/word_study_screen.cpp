/*
 * Builds the word page from two inputs, the word and the tab's root. A setter stores its value and
 * asks for a refresh; `refresh` reads article and sense, settles the root, fills the two list
 * models and emits `pageChanged` last. The text getters derive what they return from the state
 * stored there, so they run no queries. The two open calls lead out of the screen by writing to
 * the workspace and Quran providers.
 */
#include "app/features/study/word_study/word_study_screen.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

namespace {

// A present, non-empty text; an empty gloss is as good as none, so that the
// next one in line is shown instead of a blank.
std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

QString glossOf(const std::optional<QString>& de, const std::optional<QString>& en)
{
    return nonEmpty(de).value_or(nonEmpty(en).value_or(QString()));
}

} // namespace

QHash<int, QByteArray> FamilyChipList::roleNames() const
{
    return {{LemmaRole, "lemma"}, {GlossRole, "gloss"}, {CountLabelRole, "countLabel"}};
}

QVariant FamilyChipList::roleData(const FamilyChip& chip, int role) const
{
    switch (role) {
    case LemmaRole:
        return chip.lemma;
    case GlossRole:
        return chip.gloss;
    case CountLabelRole:
        return QString::number(chip.count) + QStringLiteral("×");
    default:
        return {};
    }
}

QString OccurrenceRow::reference() const
{
    return QStringLiteral("%1:%2").arg(word.surah).arg(word.ayah);
}

QString OccurrenceRow::gloss() const
{
    return glossOf(word.glossDe, word.glossEn);
}

QHash<int, QByteArray> OccurrenceList::roleNames() const
{
    return {{ReferenceRole, "reference"}, {SurahNameRole, "surahName"}, {GlossRole, "gloss"}, {TextArRole, "textAr"}};
}

QVariant OccurrenceList::roleData(const OccurrenceRow& row, int role) const
{
    switch (role) {
    case ReferenceRole:
        return row.reference();
    case SurahNameRole:
        return row.surahName.value_or(QString());
    case GlossRole:
        return row.gloss();
    case TextArRole:
        return row.word.textAr;
    default:
        return {};
    }
}

// The position is part of the key because one verse can hold several words of the same root: word
// 5 of 2:255 gets "2:255:5".
QString OccurrenceList::keyOf(const OccurrenceRow& row) const
{
    return QStringLiteral("%1:%2:%3").arg(row.word.surah).arg(row.word.ayah).arg(row.word.pos);
}

// Compares what the roles show beyond the key; surah and ayah, which make the reference, are in
// the key already. The gloss is compared as shown, so a changed English gloss behind a German one
// is no difference. A field that a new role shows has to be compared here too.
bool OccurrenceList::sameContent(const OccurrenceRow& a, const OccurrenceRow& b) const
{
    return a.surahName == b.surahName && a.gloss() == b.gloss() && a.word.textAr == b.word.textAr;
}

WordStudyScreenState::WordStudyScreenState(QObject* parent) : ScreenController(parent) {}

void WordStudyScreenState::setWord(const QString& word)
{
    if (word == word_)
        return;
    word_ = word;
    // Goes out at once for `word` and `noArticleText`; the rest of the page is announced by
    // `pageChanged` from the refresh.
    Q_EMIT wordChanged();
    requestRefresh();
}

void WordStudyScreenState::setRoot(const QString& root)
{
    if (root == root_)
        return;
    root_ = root;
    Q_EMIT rootChanged();
    requestRefresh();
}

QString WordStudyScreenState::rootLetters() const
{
    QStringList letters;
    // Splits by code point and not by UTF-16 unit, so that a surrogate pair would stay whole. A
    // root of three letters gives three parts with two dots between them, an empty root an empty
    // text.
    for (const char32_t c : QStringView(rootAr_).toUcs4())
        letters.append(QString::fromUcs4(&c, 1));
    return letters.join(QStringLiteral(" · "));
}

QString WordStudyScreenState::senseGloss() const
{
    return sense_ ? glossOf(sense_->glossDe, sense_->glossEn) : QString();
}

QJsonArray WordStudyScreenState::articleBlocks() const
{
    QJsonArray out;
    if (article_) {
        for (const QJsonObject& block : article_->blocks)
            out.append(block);
    }
    return out;
}

QString WordStudyScreenState::noArticleText() const
{
    return S::wordStudyNoArticle().arg(word_);
}

QString WordStudyScreenState::occurrencesHeader() const
{
    return QString::number(occurrenceCount_) + QLatin1Char(' ') + S::occurrences().toUpper();
}

QString WordStudyScreenState::openAllLabel() const
{
    return S::wordStudyOpenAll().arg(occurrenceCount_);
}

// The page without a repo: the word stays as the title and everything read from the databases is
// emptied. Emitting `pageChanged` is left to the caller.
void WordStudyScreenState::clear()
{
    title_ = word_;
    rootBw_.clear();
    rootAr_.clear();
    sense_.reset();
    article_.reset();
    occurrenceCount_ = 0;
    family_.setRecords({});
    occurrences_.setRecords({});
}

void WordStudyScreenState::refresh()
{
    if (!hasRepo()) {
        clear();
        Q_EMIT pageChanged();
        return;
    }
    // Has to come before the reads below, since another repo drops the caches they answer from.
    reads_.setRepo(&context()->repo());

    // A word of blanks alone skips both lookups, yet a root given by the tab still fills the
    // family and the occurrences.
    const bool hasWord = !word_.trimmed().isEmpty();
    article_ = hasWord ? reads_.wordArticleByText(word_) : std::nullopt;
    sense_ = hasWord ? reads_.lookupWord(word_) : std::nullopt;
    // The tab's root was chosen by whoever opened it and wins over the
    // lookup, which may have matched another reading of the form.
    rootBw_ = !root_.isEmpty() ? root_ : (sense_ ? nonEmpty(sense_->rootBw).value_or(QString()) : QString());

    QList<FamilyChip> chips;
    QList<OccurrenceRow> rows;
    // Leads into the cache of `reads_`. It stays valid to the end of this method because the repo
    // is set above and the root is not read again with a higher limit.
    std::span<const QuranWord> all;
    if (!rootBw_.isEmpty()) {
        for (const Repo::LexiconLine& line : reads_.lexiconForRoot(rootBw_)) {
            const QString gloss = glossOf(line.glossDe, line.glossEn);
            chips.append({line.lemma, gloss.isEmpty() ? QStringLiteral("—") : gloss, line.count});
        }
        all = reads_.wordsByRoot(rootBw_, kWordStudyOccurrenceLimit);
        // With 75 occurrences 60 become rows while the count stays 75; with 12 all become rows, as
        // `first` may not ask for more than the span holds.
        const std::size_t shown = std::min<std::size_t>(all.size(), kWordStudyShownOccurrences);
        for (const QuranWord& w : all.first(shown)) {
            // A surah missing from the table leaves the row in place without a name, and
            // `openOccurrence` then opens no tab for it.
            const Surah* surah = reads_.surah(w.surah);
            rows.append({w, surah ? std::optional<QString>(surah->nameDe) : std::nullopt});
        }
    }
    occurrenceCount_ = static_cast<int>(all.size());

    if (sense_ && nonEmpty(sense_->rootAr))
        rootAr_ = *sense_->rootAr;
    else if (!all.empty())
        rootAr_ = all.front().rootAr.value_or(QString());
    else
        rootAr_.clear();

    title_ = article_ ? nonEmpty(article_->title).value_or(word_) : word_;
    family_.setRecords(chips);
    occurrences_.setRecords(rows);
    Q_EMIT pageChanged();
}

// Opens the root that the last refresh settled on, which may come from the sense and not from the
// tab; without a root nothing happens.
void WordStudyScreenState::openRootStudy()
{
    atEdgeVoid("WordStudyScreenState::openRootStudy", [this] {
        if (!context() || rootBw_.isEmpty())
            return;
        context()->workspace().tabsProvider.openRootStudy(rootBw_, rootAr_);
    });
}

void WordStudyScreenState::openOccurrence(int row)
{
    atEdgeVoid("WordStudyScreenState::openOccurrence", [this, row] {
        // Valid rows run from 0 to the count of rows shown less one, not to `occurrenceCount_`,
        // which also counts occurrences without a row.
        if (!context() || row < 0 || row >= occurrences_.count())
            return;
        // A copy: the writes below may make listeners refresh this screen.
        const OccurrenceRow occurrence = occurrences_.records()[row];
        WorkspaceProviders& workspace = context()->workspace();
        if (occurrence.surahName)
            workspace.tabsProvider.openQuran(occurrence.word.surah, *occurrence.surahName);
        workspace.contextAyahProvider.set(VerseRef{occurrence.word.surah, occurrence.word.ayah});
        context()->quran().selectedWordProvider.set(occurrence.word);
    });
}

} // namespace kalimor
