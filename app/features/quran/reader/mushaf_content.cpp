/*
 * Gathers what the Quran reader shows and turns taps into shared state. The constructor subscribes
 * to the providers and the theme; a change there refreshes the style or drops a cache where
 * needed, then raises a revision and emits one signal. The builder methods compute words,
 * backgrounds and translation blocks from the current provider values and from per-surah or
 * per-verse caches filled from the repo on demand. The choosing methods at the end only write to
 * the providers, so their effect comes back through the same subscriptions.
 */
#include "app/features/quran/reader/mushaf_content.h"


#include <algorithm>

#include "app/data/repo.h"
#include "app/features/quran/reader/interlinear_row.h"
#include "app/features/quran/reader/reader_ornaments.h"
#include "app/state/workspace_providers.h"
#include "app/theme/kalimor_colors.h"
#include "app/theme/theme.h"

namespace kalimor {

namespace {

// The surah fills the high 16 bits and the ayah the low 16: 2:255 gives 2 × 65536 + 255 = 131327.
// The mask keeps an ayah outside 16 bits from spilling into the surah's half.
quint32 verseKey(int surah, int ayah)
{
    return static_cast<quint32>(surah) << 16 | static_cast<quint32>(ayah & 0xFFFF);
}

Brightness brightnessOf(bool dark)
{
    return dark ? Brightness::dark : Brightness::light;
}

} // namespace

QString arabicFamily(QuranScript script)
{
    switch (script) {
    case QuranScript::indopak:
        return QStringLiteral("IndoPak");
    case QuranScript::amiri:
        return QStringLiteral("Amiri");
    case QuranScript::uthmani:
        // Leaves the switch instead of returning, so that a value outside the three cases still
        // yields a family.
        break;
    }
    return QStringLiteral("UthmanicHafs");
}

// Only the indopak script has a text of its own, and a word whose indopak text is absent or empty
// falls back to the text the other scripts use.
QString wordText(const QuranWord& word, QuranScript script)
{
    if (script == QuranScript::indopak && word.textIndopak && !word.textIndopak->isEmpty())
        return *word.textIndopak;
    return word.textAr;
}

// "de" prefers the German gloss and any other language the English one; the other of the two
// stands in when the preferred is absent or empty. With neither the result is an empty string,
// which the interlinear row shows as its placeholder.
QString wordGloss(const QuranWord& word, const QString& glossLang)
{
    const auto have = [](const std::optional<QString>& s) { return s && !s->isEmpty(); };
    const std::optional<QString>& first = glossLang == QLatin1String("de") ? word.glossDe : word.glossEn;
    const std::optional<QString>& second = glossLang == QLatin1String("de") ? word.glossEn : word.glossDe;
    if (have(first))
        return *first;
    if (have(second))
        return *second;
    return {};
}

// The first match wins: the playing verse, then the context verse, then a highlight, so a
// highlighted verse loses its own colour while it plays. The highlight map is keyed by ayah alone
// and must therefore belong to `surah`.
std::optional<QColor> ayahBackground(Brightness brightness, int surah, int ayah,
                                     const std::optional<VerseRef>& contextAyah,
                                     const std::optional<VerseRef>& playing,
                                     const std::map<int, QString>& highlightColors)
{
    if (playing && playing->surah == surah && playing->ayah == ayah)
        return KalimorColors::selectionGlow(brightness);
    if (contextAyah && contextAyah->surah == surah && contextAyah->ayah == ayah)
        return withOpacity(KalimorColors::gold(brightness), 0.10);
    if (const auto it = highlightColors.find(ayah); it != highlightColors.end())
        return withOpacity(KalimorColors::annotation(it->second, brightness), 0.16);
    return std::nullopt;
}

// Splits the run after the verse that holds the selected word and puts a flagged part for that
// verse in between. Verses 5, 6, 7 with a word selected in 6 give {5, 6}, flagged {6}, {7}; with
// it in 7, the last part is left out. A selection outside the run leaves one unflagged part.
QList<BlockPart> arabicBlockParts(int surah, const QList<int>& ayahs, const std::optional<QuranWord>& selected)
{
    if (ayahs.isEmpty())
        return {};
    const qsizetype at = selected && selected->surah == surah ? ayahs.indexOf(selected->ayah) : -1;
    if (at < 0)
        return {{false, ayahs}};
    QList<BlockPart> parts{{false, ayahs.mid(0, at + 1)}, {true, {selected->ayah}}};
    if (at + 1 < ayahs.size())
        parts.append({false, ayahs.mid(at + 1)});
    return parts;
}

MushafContent::MushafContent(Repo& repo, QuranProviders& quran, WorkspaceProviders& workspace, Theme* theme,
                             QObject* parent)
    : QObject(parent), repo_(repo), quran_(quran), workspace_(workspace), theme_(theme)
{
    // Fills the style before any subscription exists, so that the builders have one to read from
    // the start.
    restyle();
    // The style is rebuilt before the signal goes out, since a receiver that reads it at once
    // would otherwise get the old one.
    const auto restyleOn = [this](auto&, auto&) {
        restyle();
        touch();
    };
    const auto touchOn = [this](auto&, auto&) { touch(); };
    links_.push_back(quran_.quranScriptProvider.listen(restyleOn));
    links_.push_back(quran_.fontScaleProvider.listen(restyleOn));
    links_.push_back(quran_.mushafLayoutProvider.listen(touchOn));
    links_.push_back(quran_.glossLangProvider.listen(touchOn));
    links_.push_back(quran_.playingAyahProvider.listen(touchOn));
    links_.push_back(quran_.selectedWordProvider.listen(touchOn));
    links_.push_back(workspace_.contextAyahProvider.listen(touchOn));
    // The cached blocks hold only the translations selected when they were built, so they are
    // dropped before the signal makes the views ask again.
    links_.push_back(quran_.selectedTranslationsProvider.listen([this](auto&, auto&) {
        translations_.clear();
        touch();
    }));
    links_.push_back(workspace_.highlightTickProvider.listen([this](auto&, auto&) {
        highlights_.clear();
        touch();
    }));
    if (theme_) {
        connect(theme_, &Theme::changed, this, [this] {
            restyle();
            touch();
        });
    }
}

MushafContent::~MushafContent() = default;

// Builds the whole style in a local and assigns it at the end. It does not notify: a caller that
// changes a shown style follows it with touch(). Without a theme the style is light and the role
// colours keep their defaults.
void MushafContent::restyle()
{
    ReaderStyle s;
    s.dark = theme_ && theme_->isDark();
    const Brightness b = brightnessOf(s.dark);
    s.gold = KalimorColors::gold(b);
    s.text = s.dark ? QColor(0xFFE9E4D8u) : QColor(0xFF24211Bu);
    s.page = s.dark ? QColor(0xFF221C15u) : QColor(0xFFFBF4E4u);
    s.digit = rosetteDigitColor(s.dark);
    if (theme_) {
        const ColorRoles roles = theme_->roles();
        s.divider = roles.divider;
        s.primary = roles.primary;
        s.onSurface = roles.onSurface;
        s.onSurfaceVariant = roles.onSurfaceVariant.isValid() ? roles.onSurfaceVariant : roles.onSurface;
    }
    s.script = quran_.quranScriptProvider.get();
    s.arabicFamily = arabicFamily(s.script);
    s.fontScale = quran_.fontScaleProvider.get();
    // The base size depends on the script and is then scaled: indopak at a font scale of 1.2 gives
    // 29 × 1.2 = 34.8 pixels.
    const qreal base = s.script == QuranScript::uthmani ? 26 : s.script == QuranScript::indopak ? 29 : 27;
    s.arabicPixelSize = base * s.fontScale;
    s.arabicLineHeight = s.script == QuranScript::indopak ? 1.95 : 2.05;
    s.basmalaPixelSize = (s.script == QuranScript::indopak ? 26 : 24) * s.fontScale;
    style_ = s;
}

void MushafContent::touch()
{
    ++revision_;
    Q_EMIT changed();
}

QString MushafContent::layoutName() const
{
    return mushafLayoutName(quran_.mushafLayoutProvider.get());
}

// Keeps the words of at most kWordSurahs surahs, the most recently used at the back. The reference
// points into this cache and may dangle once a later call evicts the surah; verseWords() gives a
// copy for callers that must hold on to the words.
const std::vector<QuranWord>& MushafContent::wordsOf(int surah, int ayah)
{
    // Static, so that an invalid verse can be answered by reference without touching the cache or
    // the repo.
    static const std::vector<QuranWord> kNone;
    if (!isValidSurah(surah) || ayah < 1 || ayah > kMaxAyahNumber)
        return kNone;
    auto entry = std::find_if(words_.begin(), words_.end(), [surah](const ShownWords& w) { return w.surah == surah; });
    if (entry == words_.end()) {
        if (words_.size() >= std::size_t(kWordSurahs))
            words_.erase(words_.begin());
        words_.push_back({surah, {}});
        entry = words_.end() - 1;
    } else if (entry != words_.end() - 1) {
        // Moves the surah to the back and the later ones forward: with 2, 18, 36 held, asking for
        // 2 leaves 18, 36, 2, and 18 is the next to go. `entry` then stands on the surah that slid
        // into its place, hence the new assignment.
        std::rotate(entry, entry + 1, words_.end());
        entry = words_.end() - 1;
    }
    auto verse = entry->verses.find(ayah);
    // A verse without words is stored too, so the repo is asked once per verse while its surah
    // stays cached.
    if (verse == entry->verses.end())
        verse = entry->verses.emplace(ayah, repo_.words(surah, ayah)).first;
    return verse->second;
}

std::vector<QuranWord> MushafContent::verseWords(int surah, int ayah)
{
    return wordsOf(surah, ayah);
}

// Loaded once per surah, even when it has no highlights, and kept until the highlight tick clears
// the cache.
const std::map<int, QString>& MushafContent::highlights(int surah)
{
    auto it = highlights_.find(surah);
    if (it == highlights_.end())
        it = highlights_.insert(surah, repo_.highlightColorsForSurah(surah));
    return *it;
}

std::optional<QColor> MushafContent::ayahBg(int surah, int ayah)
{
    return ayahBackground(brightnessOf(style_.dark), surah, ayah, workspace_.contextAyahProvider.get(),
                          quran_.playingAyahProvider.get(), highlights(surah));
}

const std::optional<QuranWord>& MushafContent::selectedWord() const
{
    return quran_.selectedWordProvider.get();
}

bool MushafContent::isContextAyah(int surah, int ayah) const
{
    const std::optional<VerseRef>& c = workspace_.contextAyahProvider.get();
    return c && c->surah == surah && c->ayah == ayah;
}

bool MushafContent::isPlaying(int surah, int ayah) const
{
    const std::optional<VerseRef>& p = quran_.playingAyahProvider.get();
    return p && p->surah == surah && p->ayah == ayah;
}

QList<FlowWord> MushafContent::flowWords(int surah, const QList<int>& ayahs)
{
    QList<FlowWord> out;
    const std::optional<QuranWord>& selected = selectedWord();
    for (const int ayah : ayahs) {
        const std::vector<QuranWord>& words = wordsOf(surah, ayah);
        if (words.empty())
            continue;
        const std::optional<QColor> bg = ayahBg(surah, ayah);
        for (const QuranWord& w : words) {
            FlowWord f;
            f.text = wordText(w, style_.script);
            f.ayah = ayah;
            f.pos = w.pos;
            // All three of surah, ayah and position must match, since positions repeat from verse
            // to verse.
            f.selected = selected && selected->surah == surah && selected->ayah == ayah && selected->pos == w.pos;
            if (bg)
                f.background = *bg;
            out.append(f);
        }
    }
    return out;
}

// The words come from verse 1:1 whichever surah is being shown, so a selection there marks the
// basmala wherever it appears.
QList<FlowWord> MushafContent::basmalaWords()
{
    QList<FlowWord> out;
    const std::optional<QuranWord>& selected = selectedWord();
    for (const QuranWord& w : verseWords(1, 1)) {
        FlowWord f;
        f.text = wordText(w, style_.script);
        f.ayah = 1;
        f.pos = w.pos;
        // The basmala marks its chosen word by a gold tint only.
        if (selected && selected->surah == 1 && selected->ayah == 1 && selected->pos == w.pos)
            f.background = withOpacity(style_.gold, 0.18);
        out.append(f);
    }
    return out;
}

// Blocks follow the order of the selected translations, and one with no text for the verse is
// skipped. The result is cached per verse, even when empty.
QList<TranslationBlock> MushafContent::translationBlocks(int surah, int ayah)
{
    const quint32 key = verseKey(surah, ayah);
    if (const auto it = translations_.constFind(key); it != translations_.constEnd())
        return *it;
    if (!translationInfos_)
        translationInfos_ = repo_.translations();
    QList<TranslationBlock> blocks;
    for (const QString& k : quran_.selectedTranslationsProvider.get()) {
        const std::optional<QString> text = repo_.translationText(k, surah, ayah);
        if (!text)
            continue;
        const auto info = std::find_if(translationInfos_->begin(), translationInfos_->end(),
                                       [&k](const TranslationInfo& t) { return t.key == k; });
        // A key without an entry in the translation list is shown under the key itself.
        blocks.append({info == translationInfos_->end() ? k : info->name, *text});
    }
    translations_.insert(key, blocks);
    return blocks;
}

QVariantList MushafContent::translationBlockList(int surah, int ayah)
{
    QVariantList out;
    for (const TranslationBlock& b : translationBlocks(surah, ayah))
        out.append(QVariant::fromValue(b));
    return out;
}

// The row drops an entry whose position is not positive, so only words with `pos` of 1 or more
// become cells.
QVariantList MushafContent::interlinearCells(int surah, int ayah)
{
    QVariantList out;
    const QString lang = quran_.glossLangProvider.get();
    for (const QuranWord& w : verseWords(surah, ayah)) {
        out.append(QVariant::fromValue(InterlinearWord{wordText(w, style_.script), wordGloss(w, lang), w.pos}));
    }
    return out;
}

QVariantList MushafContent::arabicParts(int surah, const QVariantList& ayahList) const
{
    QList<int> ayahs;
    for (const QVariant& a : ayahList)
        ayahs.append(a.toInt());
    QVariantList out;
    for (const BlockPart& part : arabicBlockParts(surah, ayahs, selectedWord()))
        out.append(QVariant::fromValue(part));
    return out;
}

QColor MushafContent::ayahBackgroundColor(int surah, int ayah)
{
    return ayahBg(surah, ayah).value_or(QColor(Qt::transparent));
}

// The -1 is what InterlinearRow takes as no selection.
int MushafContent::selectedPosIn(int surah, int ayah) const
{
    const std::optional<QuranWord>& w = selectedWord();
    return w && w->surah == surah && w->ayah == ayah ? w->pos : -1;
}

// Unlike selectWord(), a second tap does not deselect, and no audio is played. A position that 1:1
// does not have changes nothing.
void MushafContent::chooseBasmalaWord(int pos)
{
    for (const QuranWord& w : verseWords(1, 1)) {
        if (w.pos != pos)
            continue;
        quran_.selectedWordProvider.set(w);
        workspace_.contextAyahProvider.set(VerseRef{1, 1});
        workspace_.contextCollapsedProvider.set(false);
        return;
    }
}

} // namespace kalimor

namespace kalimor {

void MushafContent::selectAyah(int surah, int ayah)
{
    // Copied before the set below replaces the value, as the comparison needs the old verse.
    // Choosing the same verse again keeps its selected word; moving to another clears it.
    const std::optional<VerseRef> previous = workspace_.contextAyahProvider.get();
    workspace_.contextAyahProvider.set(VerseRef{surah, ayah});
    if (!previous || previous->surah != surah || previous->ayah != ayah)
        quran_.selectedWordProvider.set(std::nullopt);
    workspace_.contextCollapsedProvider.set(false);
    if (quran_.mushafLayoutProvider.get() == MushafLayout::arabic)
        workspace_.bottomTranslationOpenProvider.set(true);
}

// Toggles: tapping the selected word clears it and leaves the context verse as it is. A position
// the verse does not have changes nothing.
void MushafContent::selectWord(int surah, int ayah, int pos)
{
    const std::optional<QuranWord>& selected = quran_.selectedWordProvider.get();
    if (selected && selected->surah == surah && selected->ayah == ayah && selected->pos == pos) {
        quran_.selectedWordProvider.set(std::nullopt);
        return;
    }
    // A copy, so that `word` stays valid through the sets below, whatever their listeners ask of
    // the word cache.
    const std::vector<QuranWord> words = verseWords(surah, ayah);
    const auto word = std::find_if(words.begin(), words.end(), [pos](const QuranWord& w) { return w.pos == pos; });
    if (word == words.end())
        return;
    quran_.selectedWordProvider.set(*word);
    workspace_.contextAyahProvider.set(VerseRef{surah, ayah});
    workspace_.contextCollapsedProvider.set(false);
    workspace_.rightPanelTabProvider.set(0);
    // The callback may be unset, so it is tested along with the setting.
    if (quran_.wordAudioEnabledProvider.get() && playWord_)
        playWord_(surah, ayah, pos);
}

} // namespace kalimor
