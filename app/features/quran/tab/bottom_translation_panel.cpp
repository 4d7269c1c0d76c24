/*
 * Derives what the translation panel shows from the reader's settings and the workspace. Every
 * watched provider leads to the same rebuild, which reads all inputs afresh, so it does not matter
 * which of them changed or in what order. Text size is updated in all cases, badge and entries
 * only while the panel is shown, and the shown flag last. Closing merely clears the open flag in
 * the workspace; the panel then hides through the watch on that flag.
 */
#include "app/features/quran/tab/bottom_translation_panel.h"

#include <QtGlobal>

#include <algorithm>

#include "app/core/edge.h"
#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

QHash<int, QByteArray> PanelTranslationList::roleNames() const
{
    return {{KeyRole, "key"}, {NameRole, "name"}, {TextRole, "text"}, {DocKeyRole, "docKey"}};
}

QVariant PanelTranslationList::roleData(const PanelTranslation& entry, int role) const
{
    switch (role) {
    case KeyRole:
        return entry.key;
    case NameRole:
        return entry.name;
    case TextRole:
        return entry.text;
    case DocKeyRole:
        return entry.docKey;
    default:
        return {};
    }
}

BottomTranslationPanelState::BottomTranslationPanelState(QObject* parent) : ScreenController(parent), entries_(this) {}

void BottomTranslationPanelState::close()
{
    // A context is enough here: the open flag lives in the workspace, so the panel can be closed
    // even when the databases are not open.
    if (!context())
        return;
    atEdgeVoid("BottomTranslationPanelState::close",
               [&] { context()->workspace().bottomTranslationOpenProvider.set(false); });
}

void BottomTranslationPanelState::refresh()
{
    rebuild();
}

void BottomTranslationPanelState::watchContext(ScreenContext& ctx)
{
    const char* const where = "BottomTranslationPanelState::rebuild";
    const auto rebuildAll = [this] { rebuild(); };
    QuranProviders& quran = ctx.quran();
    WorkspaceProviders& workspace = ctx.workspace();
    watch(quran.mushafLayoutProvider, where, rebuildAll);
    watch(quran.selectedTranslationsProvider, where, rebuildAll);
    watch(quran.fontScaleProvider, where, rebuildAll);
    watch(workspace.contextAyahProvider, where, rebuildAll);
    watch(workspace.bottomTranslationOpenProvider, where, rebuildAll);
}

void BottomTranslationPanelState::rebuild()
{
    if (!context())
        return;
    QuranProviders& quran = context()->quran();
    WorkspaceProviders& workspace = context()->workspace();

    // Computed before visibility is decided, so a hidden panel already has the right size when it
    // opens. A font scale of 1.2 gives 15 × 1.2 = 18.
    const qreal size = kTextPixels * quran.fontScaleProvider.get();
    if (!qFuzzyCompare(size, textPixelSize_)) {
        textPixelSize_ = size;
        Q_EMIT textPixelSizeChanged();
    }

    const std::optional<VerseRef> verse = workspace.contextAyahProvider.get();
    // The verse is tested here so that the block below may dereference it.
    const bool shown = quran.mushafLayoutProvider.get() == MushafLayout::arabic && verse
                       && workspace.bottomTranslationOpenProvider.get() && hasRepo();
    if (shown) {
        Repo& repo = context()->repo();
        const int s = verse->surah;
        const int a = verse->ayah;
        // The list is indexed by the number, as everywhere a surah's record is
        // looked up for a verse.
        const std::vector<Surah> surahs = repo.surahs();
        // Surah 2 is at index 1. A number outside the list gives an empty name, and the trim below
        // then removes the leading space, leaving just "2:255".
        const QString name = s >= 1 && s <= int(surahs.size()) ? surahs[s - 1].nameDe : QString();
        const QString badge =
            (name + QLatin1Char(' ') + QString::number(s) + QLatin1Char(':') + QString::number(a)).trimmed();

        const std::vector<TranslationInfo> infos = repo.translations();
        QList<PanelTranslation> entries;
        for (const QString& key : quran.selectedTranslationsProvider.get()) {
            // Surah and verse are the same throughout the loop, so two equal document keys mean
            // the same translation key. Skipping the repeat also keeps the list's row keys, which
            // are the translation keys, distinct.
            const QString entryKey = docKey::translation(key, s, a);
            // A key chosen twice shows once.
            if (std::any_of(entries.begin(), entries.end(),
                            [&](const PanelTranslation& e) { return e.docKey == entryKey; }))
                continue;
            // A text of nothing but white space counts as missing. The trim serves this test only:
            // the entry gets the text as stored.
            const std::optional<QString> text = repo.translationText(key, s, a);
            if (!text || text->trimmed().isEmpty())
                continue;
            // A key without an entry in the list (never so in a consistent
            // quran.db) is named by its key.
            QString shownName = key;
            for (const TranslationInfo& info : infos) {
                if (info.key == key) {
                    shownName = info.name;
                    break;
                }
            }
            entries.append({key, shownName, *text, entryKey});
        }
        // Entries and badge are replaced before shownChanged is emitted, so a panel that opens
        // does so with the new verse's content. If no translation has a text, the list is empty
        // but the panel still counts as shown.
        entries_.setRecords(entries);
        if (badge != badge_) {
            badge_ = badge;
            Q_EMIT badgeChanged();
        }
    }
    // Hidden, the panel keeps its last content while it folds away.
    if (shown != shown_) {
        shown_ = shown;
        Q_EMIT shownChanged();
    }
}

} // namespace kalimor
