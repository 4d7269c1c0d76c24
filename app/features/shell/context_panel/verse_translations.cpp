/*
 * Fills two list models, the context verse's text in the selected translations and the menu that
 * ticks translations, from the selection cell, the context verse cell and the repo. A change of
 * either cell runs rebuild(), which computes both lists afresh and hands them over whole.
 * setTicked() writes only the selection cell, so a tick reaches the lists by the same watch as a
 * selection changed elsewhere.
 */
#include "app/features/shell/context_panel/verse_translations.h"

#include <algorithm>

#include "app/core/edge.h"
#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"
#include "app/ui/translation_choice.h"

namespace kalimor {

QHash<int, QByteArray> TranslationChoiceList::roleNames() const
{
    return {{KeyRole, "key"}, {NameRole, "name"}, {TickedRole, "ticked"}};
}

QVariant TranslationChoiceList::roleData(const TranslationChoice& choice, int role) const
{
    switch (role) {
    case KeyRole:
        return choice.key;
    case NameRole:
        return choice.name;
    case TickedRole:
        return choice.ticked;
    default:
        return {};
    }
}

ContextPanelTranslationsState::ContextPanelTranslationsState(QObject* parent)
    : ScreenController(parent), entries_(this), choices_(this)
{
}

const std::vector<TranslationInfo>& ContextPanelTranslationsState::translations()
{
    Repo* repo = &context()->repo();
    // The pointer tells whose list is held: it is read on first use and again only when the
    // context carries another repo. The context is used unchecked here, so callers ask hasRepo()
    // first.
    if (readFrom_ != repo) {
        translations_ = repo->translations();
        readFrom_ = repo;
    }
    return translations_;
}

void ContextPanelTranslationsState::setTicked(const QString& key, bool ticked)
{
    if (!hasRepo())
        return;
    atEdgeVoid("ContextPanelTranslationsState::setTicked", [&] {
        Cell<QStringList>& selected = context()->quran().selectedTranslationsProvider;
        // The whole list as the order, so that a selected Turkish key keeps
        // its place; the menu itself lists only the others.
        selected.set(toggledTranslations(selected.get(), key, ticked, translations()));
    });
}

void ContextPanelTranslationsState::refresh()
{
    rebuild();
}

void ContextPanelTranslationsState::watchContext(ScreenContext& ctx)
{
    const char* const where = "ContextPanelTranslationsState::rebuild";
    const auto rebuildAll = [this] { rebuild(); };
    watch(ctx.quran().selectedTranslationsProvider, where, rebuildAll);
    watch(ctx.workspace().contextAyahProvider, where, rebuildAll);
}

void ContextPanelTranslationsState::rebuild()
{
    // Both lists start empty and are handed over at the end in every case, so that without a repo
    // the old rows disappear.
    QList<PanelTranslation> entries;
    QList<TranslationChoice> choices;
    if (hasRepo()) {
        Repo& repo = context()->repo();
        const std::vector<TranslationInfo>& all = translations();
        const QStringList& selected = context()->quran().selectedTranslationsProvider.get();
        // The menu does not depend on the verse and is filled before the verse is checked, so it
        // stays usable while no verse is chosen.
        for (const TranslationInfo& info : listedTranslations(all))
            choices.append({info.key, info.name, selected.contains(info.key)});

        const std::optional<VerseRef> verse = context()->workspace().contextAyahProvider.get();
        if (verse && isPlausibleVerse(verse->surah, verse->ayah)) {
            const int s = verse->surah;
            const int a = verse->ayah;
            for (const QString& key : selected) {
                // In front of "::" only namespaces and types are looked up, so the variable of the
                // same name does not hide the namespace.
                const QString docKey = docKey::translation(key, s, a);
                // A key chosen twice shows once.
                if (std::any_of(entries.begin(), entries.end(),
                                [&](const PanelTranslation& e) { return e.docKey == docKey; }))
                    continue;
                // A translation without text for this verse, or with a blank one, gets no entry
                // but stays ticked in the menu.
                const std::optional<QString> text = repo.translationText(key, s, a);
                if (!text || text->trimmed().isEmpty())
                    continue;
                // A key the list of translations lacks is named by itself.
                const auto info = std::find_if(all.begin(), all.end(),
                                               [&](const TranslationInfo& t) { return t.key == key; });
                entries.append({key, info != all.end() ? info->name : key, *text, docKey});
            }
        }
    }
    entries_.setRecords(entries);
    choices_.setRecords(choices);
}

} // namespace kalimor
