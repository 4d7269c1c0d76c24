/*
 * Builds the commentary section: the chips, the chosen commentary and, while the section is open,
 * its text for the context verse. Opening the section and choosing a chip only write to cells; the
 * watches on those cells and on the context verse run rebuild(), which derives the whole state
 * anew and emits one signal. openInTab uses the key and title that the last rebuild left behind.
 */
#include "app/features/shell/context_panel/verse_tafsir.h"

#include <algorithm>

#include "app/core/edge.h"
#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/features/quran/reader/verse_menus.h"
#include "app/l10n/strings.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

// QML delegates read a chip by these names; a role added here also needs its case in roleData.
QHash<int, QByteArray> TafsirChoiceList::roleNames() const
{
    return {{KeyRole, "key"}, {LabelRole, "label"}, {SelectedRole, "selected"}};
}

QVariant TafsirChoiceList::roleData(const TafsirChoice& choice, int role) const
{
    switch (role) {
    case KeyRole:
        return choice.key;
    case LabelRole:
        return choice.label;
    case SelectedRole:
        return choice.selected;
    default:
        return {};
    }
}

ContextPanelTafsirState::ContextPanelTafsirState(QObject* parent) : ScreenController(parent), sources_(this) {}

QString ContextPanelTafsirState::label()
{
    return S::tafsir().toUpper();
}

void ContextPanelTafsirState::toggleOpen()
{
    if (!context())
        return;
    atEdgeVoid("ContextPanelTafsirState::toggleOpen", [this] {
        Cell<bool>& open = context()->workspace().tafsirSectionOpenProvider;
        open.set(!open.get());
    });
}

void ContextPanelTafsirState::choose(const QString& key)
{
    if (!context())
        return;
    // The key isn't checked here: rebuild() falls back to the first commentary when the content
    // has no such key.
    atEdgeVoid("ContextPanelTafsirState::choose", [&] { context()->quran().tafsirKeyProvider.set(key); });
}

void ContextPanelTafsirState::openInTab()
{
    // available() means the last rebuild found a commentary, so currentKey_ and currentTitle_ are
    // filled below.
    if (!context() || !available() || !hasRepo())
        return;
    atEdgeVoid("ContextPanelTafsirState::openInTab", [this] {
        // This class stores no verse of its own, so the cell is read at the moment of the click.
        // Without a plausible verse no tab opens.
        const std::optional<VerseRef> verse = context()->workspace().contextAyahProvider.get();
        if (!verse || !isPlausibleVerse(verse->surah, verse->ayah))
            return;
        reads_.setRepo(&context()->repo());
        const Surah* surah = reads_.surah(verse->surah);
        // The part after the dot is the surah's German name, such as "Die Kuh", or its bare number
        // "2" when the content lacks the surah.
        const QString title =
            shortTafsirTitle(currentTitle_) + QStringLiteral(" · ") + (surah ? surah->nameDe : QString::number(verse->surah));
        context()->workspace().tabsProvider.openTafsir(currentKey_, title, verse->surah, verse->ayah);
    });
}

void ContextPanelTafsirState::refresh()
{
    rebuild();
}

void ContextPanelTafsirState::watchContext(ScreenContext& ctx)
{
    const char* const where = "ContextPanelTafsirState::rebuild";
    const auto rebuildAll = [this] { rebuild(); };
    watch(ctx.quran().tafsirKeyProvider, where, rebuildAll);
    watch(ctx.workspace().tafsirSectionOpenProvider, where, rebuildAll);
    watch(ctx.workspace().contextAyahProvider, where, rebuildAll);
}

void ContextPanelTafsirState::rebuild()
{
    QList<TafsirChoice> chips;
    // Everything is reset first, so that each path that finds no repo, commentary, verse or text
    // ends with empty fields and not those of the previous verse.
    open_ = context() && context()->workspace().tafsirSectionOpenProvider.get();
    currentKey_.clear();
    currentTitle_.clear();
    text_.clear();
    docKey_.clear();
    arabic_ = false;
    if (hasRepo()) {
        Repo& repo = context()->repo();
        // The content never changes while the program runs.
        if (readFrom_ != &repo) {
            tafsirs_ = repo.tafsirs();
            // Set only after the list was read: if tafsirs() throws, the next rebuild tries again.
            readFrom_ = &repo;
        }
        if (!tafsirs_.empty()) {
            const QString& wanted = context()->quran().tafsirKeyProvider.get();
            const auto found = std::find_if(tafsirs_.begin(), tafsirs_.end(),
                                            [&](const TafsirInfo& t) { return t.key == wanted; });
            // `current` refers into tafsirs_, so the vector must not be changed while it is in use
            // below.
            const TafsirInfo& current = found != tafsirs_.end() ? *found : tafsirs_.front();
            currentKey_ = current.key;
            currentTitle_ = current.title;
            arabic_ = current.lang == QLatin1String("ar");
            // Selection follows the commentary actually shown, not the wanted key, so after a
            // fallback the first chip is marked.
            for (const TafsirInfo& t : tafsirs_)
                chips.append({t.key, shortTafsirTitle(t.title), t.key == current.key});

            const std::optional<VerseRef> verse = context()->workspace().contextAyahProvider.get();
            // Closed, the section shows no text and reads none.
            if (open_ && verse && isPlausibleVerse(verse->surah, verse->ayah)) {
                const std::optional<QString> text = repo.tafsirText(current.key, verse->surah, verse->ayah);
                // A blank text counts as none. Otherwise the text is kept untrimmed, and its
                // document key is set with it, so neither stands without the other.
                if (text && !text->trimmed().isEmpty()) {
                    text_ = *text;
                    docKey_ = docKey::tafsir(current.key, verse->surah, verse->ayah);
                }
            }
        }
    }
    // The chips are replaced before the signal, so handlers of changed() find them matching
    // currentKey. Without a repo or commentary the list becomes empty.
    sources_.setRecords(chips);
    Q_EMIT changed();
}

} // namespace kalimor
