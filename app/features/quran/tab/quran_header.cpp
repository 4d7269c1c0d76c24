/*
 * Keeps the Quran header in step with the current surah, the context verse, the recitation and the
 * reading settings, and carries out its buttons. A refresh caches the surah and tafsir lists that
 * the later updates index and search; the provider watches then update only the part concerned.
 * Actions mostly write to providers or call the audio controller, so the header changes through
 * its watches and not directly. Separately, widths measured by the view decide how many parts of
 * the row give way when space is short.
 */
#include "app/features/quran/tab/quran_header.h"

#include <QtGlobal>

#include <algorithm>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/state/audio_controller.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

namespace {

const QString kFallbackTafsirKey = QStringLiteral("sundrel_en");

// Two missing surahs are equal, and a missing one differs from any present one. Of two present
// ones, only number and names count.
bool sameSurah(const std::optional<Surah>& a, const std::optional<Surah>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->id == b->id && a->nameDe == b->nameDe && a->nameAr == b->nameAr);
}

bool sameTafsir(const std::optional<TafsirInfo>& a, const std::optional<TafsirInfo>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->key == b->key && a->title == b->title);
}

} // namespace

// Three choices in order: the first German tafsir with a text for the verse asked about, then the
// fallback key, then whatever comes first. The fallback and the last choice are taken without a
// text check, so the result may have no text for the surah; it is empty only when the list is.
std::optional<TafsirInfo> chooseHeaderTafsir(const std::vector<TafsirInfo>& tafsirs,
                                             const std::function<bool(const QString& key)>& hasFirstVerseText)
{
    for (const TafsirInfo& t : tafsirs) {
        if (t.lang == QLatin1String("de") && hasFirstVerseText(t.key))
            return t;
    }
    for (const TafsirInfo& t : tafsirs) {
        if (t.key == kFallbackTafsirKey)
            return t;
    }
    if (tafsirs.empty())
        return std::nullopt;
    return tafsirs.front();
}

// Parts give way in the fixed order of `savings` until the row fits. With 500 available, a full
// width of 640 and savings starting 100, 60, the width falls to 540, then 480, so the result is 2.
// If all the savings together are not enough, the result is the full number of steps.
int headerStepsToFit(qreal available, qreal fullWidth, const HeaderSavings& savings)
{
    // A bar without a width has not been laid out yet; nothing gives way on its account.
    if (available <= 0)
        return 0;
    // Half a pixel of rounding in the measured widths is no reason to give way.
    constexpr qreal kSlack = 0.5;
    int steps = 0;
    qreal width = fullWidth;
    while (width > available + kSlack && steps < kHeaderGiveWaySteps)
        width -= savings[steps++];
    return steps;
}

QuranHeaderState::QuranHeaderState(QObject* parent)
    : ScreenController(parent), surahs_(this), scripts_(this), layouts_(this)
{
}

void QuranHeaderState::setWindowWidth(qreal width)
{
    // qFuzzyCompare compares relative to the values' size and is of no use when one of them is 0,
    // as a width may be; adding 1 to both avoids that.
    if (qFuzzyCompare(windowWidth_ + 1, width + 1))
        return;
    windowWidth_ = width;
    Q_EMIT windowWidthChanged();
    // updateFit signals only when the number of steps changes. The emit after it covers a width
    // that alters the window's form but leaves that number alone.
    updateFit();
    Q_EMIT fitChanged();
}

void QuranHeaderState::setMeasure(qreal& field, qreal width)
{
    if (qFuzzyCompare(field + 1, width + 1))
        return;
    field = width;
    Q_EMIT measuresChanged();
    // The fit depends on the measured widths, so each real change of one recomputes it; the early
    // return above keeps repeated reports of the same width from doing so.
    updateFit();
}

// Recovers the width the row would have with nothing given way, then counts the steps afresh. This
// keeps the result from depending on the current state: a row measured at 480 after giving way a
// part of 100 is treated as 580 wide. In a bar of 500 that part stays away; compared by its
// measured 480 it would return, overflow and go again, without end.
void QuranHeaderState::updateFit()
{
    const qreal pillWide = kPillLeftPadding + kPillRightPadding + pillSpacing() + pillLabelWidth_;
    const qreal pillNarrow = 2 * kPillIconPadding;
    const HeaderSavings savings{juzPageGap() + juzPageWidth_, surahNameArGap() + surahNameArWidth_,
                                reciteTextWidth_ - reciteIconWidth_, menuTextWidth_ - menuIconWidth_,
                                pillWide - pillNarrow};
    // Parts the window's form already leaves out save nothing more; the row
    // as measured lacks those and the parts given way now.
    const std::array<bool, kHeaderGiveWaySteps> formOmits{windowWidth_ < kJuzPageFrom, compact(), compact(),
                                                          compact(), compact()};
    HeaderSavings left{};
    qreal fullWidth = rowWidth_;
    for (int i = 0; i < kHeaderGiveWaySteps; ++i) {
        // A replacement wider than what it replaces would give a negative saving, which must not
        // make the row count as wider. Parts the form omits save 0, so their step is passed
        // without effect.
        left[i] = formOmits[i] ? 0 : std::max<qreal>(0, savings[i]);
        if (!formOmits[i] && i < steps_)
            fullWidth += left[i];
    }
    const int steps = headerStepsToFit(barWidth_, fullWidth, left);
    if (steps == steps_)
        return;
    steps_ = steps;
    Q_EMIT fitChanged();
}

void QuranHeaderState::setReader(MushafViewState* reader)
{
    if (reader_ == reader)
        return;
    reader_ = reader;
    Q_EMIT readerChanged();
}

void QuranHeaderState::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
}

QString QuranHeaderState::surahTitle() const
{
    return current_ ? S::tabSurahTitle(number_, current_->nameDe) : QString();
}

void QuranHeaderState::refresh()
{
    // Cleared first, so that a context without open databases leaves an empty header and not the
    // lists of the previous one.
    surahList_.clear();
    tafsirList_.clear();
    if (hasRepo()) {
        Repo& repo = context()->repo();
        surahList_ = repo.surahs();
        tafsirList_ = repo.tafsirs();
    }
    surahs_.setRecords(QList<Surah>(surahList_.begin(), surahList_.end()));
    // Must follow the loading of both lists, since rebuild takes the surah and the tafsir from
    // them.
    rebuild();
    updateScript();
    updateLayout();
}

void QuranHeaderState::watchContext(ScreenContext& ctx)
{
    // The link belongs to the audio controller of the previous context. Dropping it lets
    // toggleRecitation listen to the new one.
    failureLink_ = Subscription();
    QuranProviders& quran = ctx.quran();
    watch(quran.currentSurahProvider, "QuranHeaderState::rebuild", [this] { rebuild(); });
    watch(quran.playingAyahProvider, "QuranHeaderState::updatePlaying", [this] { updatePlaying(); });
    watch(ctx.workspace().contextAyahProvider, "QuranHeaderState::updateJuzPage", [this] { updateJuzPage(); });
    watch(quran.quranScriptProvider, "QuranHeaderState::updateScript", [this] { updateScript(); });
    watch(quran.mushafLayoutProvider, "QuranHeaderState::updateLayout", [this] { updateLayout(); });
}

void QuranHeaderState::rebuild()
{
    if (!context())
        return;
    std::optional<Surah> record;
    int number = 0;
    std::optional<TafsirInfo> tafsir;
    if (!surahList_.empty()) {
        // The list is indexed by the number: a consistent quran.db holds
        // every surah once, in order.
        number = std::clamp(context()->quran().currentSurahProvider.get(), 1, int(surahList_.size()));
        record = surahList_[number - 1];
        if (hasRepo()) {
            Repo& repo = context()->repo();
            // Verse 1 stands for the whole surah in this test. The text is fetched only for German
            // tafsirs, and only up to the first that has one.
            tafsir = chooseHeaderTafsir(tafsirList_, [&](const QString& key) {
                const std::optional<QString> text = repo.tafsirText(key, number, 1);
                return text && !text->trimmed().isEmpty();
            });
        }
    }
    // Must be worked out before the members are overwritten, as the new values are moved into
    // them.
    const bool changed = number != number_ || !sameSurah(record, current_) || !sameTafsir(tafsir, tafsir_);
    number_ = number;
    current_ = std::move(record);
    tafsir_ = std::move(tafsir);
    if (changed)
        Q_EMIT surahChanged();
    // Both depend on number_, so they run after it is set; each compares with its own last value
    // and stays silent if nothing changed.
    updatePlaying();
    updateJuzPage();
}

void QuranHeaderState::updatePlaying()
{
    if (!context())
        return;
    const std::optional<VerseRef>& playing = context()->quran().playingAyahProvider.get();
    // Recitation of another surah does not count, so the button then offers to play this one.
    const bool here = current_ && playing && playing->surah == number_;
    if (here == playsHere_)
        return;
    playsHere_ = here;
    Q_EMIT playsHereChanged();
}

// The context verse's number if it lies in the header's surah, otherwise nothing. Callers choose
// their own substitute: the juz and page text and the tafsir use verse 1, while the recitation
// passes the absence on.
std::optional<int> QuranHeaderState::contextAyahHere() const
{
    if (!context() || !current_)
        return std::nullopt;
    const std::optional<VerseRef>& verse = context()->workspace().contextAyahProvider.get();
    if (!verse || verse->surah != number_)
        return std::nullopt;
    return verse->ayah;
}

void QuranHeaderState::updateJuzPage()
{
    QString text;
    if (current_ && hasRepo()) {
        const JuzPage at = context()->repo().locate(number_, contextAyahHere().value_or(1));
        text = S::juz() + QLatin1Char(' ') + QString::number(at.juz) + QStringLiteral(" · ") + S::page()
               + QLatin1Char(' ') + QString::number(at.page);
    }
    if (text == juzPageText_)
        return;
    juzPageText_ = text;
    Q_EMIT juzPageTextChanged();
}

void QuranHeaderState::updateScript()
{
    if (!context())
        return;
    // The rows are replaced before the signal, so a handler that reads the menu finds the new
    // mark.
    scripts_.setRecords(ReadingChoiceList::scripts(context()->quran().quranScriptProvider.get()));
    Q_EMIT scriptChanged();
}

void QuranHeaderState::updateLayout()
{
    if (!context())
        return;
    layouts_.setRecords(ReadingChoiceList::layouts(context()->quran().mushafLayoutProvider.get()));
    Q_EMIT layoutChanged();
}

QString QuranHeaderState::scriptLabel() const
{
    return context() ? scriptChoice(context()->quran().quranScriptProvider.get()).shortLabel : QString();
}

QString QuranHeaderState::scriptTooltip() const
{
    return S::scriptPrefix() + scriptLabel();
}

QString QuranHeaderState::layoutLabel() const
{
    return context() ? layoutChoice(context()->quran().mushafLayoutProvider.get()).text : QString();
}

QString QuranHeaderState::layoutTooltip() const
{
    return S::layoutPrefix() + layoutLabel();
}

bool QuranHeaderState::layoutIsArabic() const
{
    return !context() || context()->quran().mushafLayoutProvider.get() == MushafLayout::arabic;
}

void QuranHeaderState::goToSurah(int surah)
{
    if (!context() || !current_)
        return;
    // The number comes from QML, so it is checked before any provider is written.
    if (!isValidSurah(surah)) {
        qWarning("QuranHeaderState: no surah %d", surah);
        return;
    }
    atEdgeVoid("QuranHeaderState::goToSurah", [&] {
        // The reader's listener selects the jumped-to verse while the request
        // is written; clearing the context verse must come after it.
        goToAyah(context()->quran(), surah, 1);
        context()->workspace().contextAyahProvider.set(std::nullopt);
    });
}

void QuranHeaderState::goToPrevious()
{
    if (canGoPrevious())
        goToSurah(number_ - 1);
}

void QuranHeaderState::goToNext()
{
    if (canGoNext())
        goToSurah(number_ + 1);
}

void QuranHeaderState::chooseScript(const QString& name)
{
    // An unknown name gives no value and changes nothing.
    const std::optional<QuranScript> script = quranScriptFromName(name);
    if (!context() || !script)
        return;
    atEdgeVoid("QuranHeaderState::chooseScript", [&] { context()->quran().quranScriptProvider.set(*script); });
}

void QuranHeaderState::chooseLayout(const QString& name)
{
    const std::optional<MushafLayout> layout = mushafLayoutFromName(name);
    if (!context() || !layout)
        return;
    atEdgeVoid("QuranHeaderState::chooseLayout", [&] { context()->quran().mushafLayoutProvider.set(*layout); });
}

void QuranHeaderState::openTafsir()
{
    if (!context() || !current_ || !tafsir_)
        return;
    atEdgeVoid("QuranHeaderState::openTafsir", [&] {
        // Normally the tafsir opens at the context verse of this surah or at verse 1. If the
        // context verse lies in another surah but the reader is showing it, that verse is the
        // target instead. The range check there also covers the index into surahList_ used for the
        // title below.
        VerseRef target{number_, contextAyahHere().value_or(1)};
        const std::optional<VerseRef>& selected = context()->workspace().contextAyahProvider.get();
        if (selected && selected->surah != number_ && reader_ && selected->surah >= 1
            && selected->surah <= int(surahList_.size()) && reader_->showsVerse(selected->surah, selected->ayah))
            target = *selected;
        std::optional<TafsirInfo> tafsir = tafsir_;
        // tafsir_ was chosen by its text for the header's surah. Another surah may lack a German
        // text there, so the choice is made again for the target.
        if (target.surah != number_ && hasRepo()) {
            Repo& repo = context()->repo();
            tafsir = chooseHeaderTafsir(tafsirList_, [&](const QString& key) {
                const std::optional<QString> text = repo.tafsirText(key, target.surah, 1);
                return text && !text->trimmed().isEmpty();
            });
        }
        if (!tafsir)
            return;
        const QString title = shortTafsirTitle(tafsir->title) + QStringLiteral(" · ") + surahList_[target.surah - 1].nameDe;
        TabsNotifier& tabs = context()->workspace().tabsProvider;
        const QList<WorkspaceTab>& open = tabs.get().tabs;
        // Tabs are matched by tafsir key alone, whatever surah they show.
        const auto existing = std::find_if(open.begin(), open.end(), [&](const WorkspaceTab& t) {
            return t.kind == TabKind::tafsir && t.tafsirKey == tafsir->key;
        });
        // With no such tab, or one already on the target's surah, a single call carries title,
        // surah and verse.
        if (existing == open.end() || existing->surah == target.surah) {
            tabs.openTafsir(tafsir->key, title, target.surah, target.ayah);
            return;
        }
        // Activate the open tab under its own surah; the request addressed to
        // its commentary then moves it to the target's surah and verse.
        const WorkspaceTab shownTab = *existing;
        tabs.openTafsir(tafsir->key, shownTab.title, shownTab.surah.value_or(target.surah), std::nullopt);
        context()->quran().tafsirScrollTargetProvider.request({target.ayah, 0, target.surah, tafsir->key});
    });
}

void QuranHeaderState::toggleRecitation()
{
    if (!context() || !canRecite())
        return;
    atEdgeVoid("QuranHeaderState::toggleRecitation", [&] {
        AudioController& audio = context()->audio();
        // Connected at the first use and kept, so later presses add no second listener. It is in
        // place before playSurah, so a failure reported during the start is caught too. The toast
        // is looked up when a failure arrives, so one set or removed later is respected.
        if (!failureLink_.active())
            failureLink_ = audio.verseFailures().listen([this](int, int) {
                if (toast_)
                    toast_->show(S::noRecitation());
            });
        // Playback in another surah leaves playsHere_ false, so the button then starts this surah
        // instead of stopping.
        if (playsHere_)
            audio.stop();
        else
            audio.playSurah(number_, contextAyahHere());
    });
}

} // namespace kalimor
