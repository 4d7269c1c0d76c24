/*
 * Decides which screen a workspace tab shows and with which parameters. resolveTabContent holds
 * the rule and works on a tab and a book list alone. TabContentTable supplies that list from the
 * repository, and its resolve turns plain QML values into a tab before applying the rule. Book and
 * hadith tabs depend on the list, so callers have to resolve again after changed() is emitted.
 */
#include "app/features/shell/workspace/tab_content.h"

#include <algorithm>

#include "app/data/repo.h"

namespace kalimor {

QString tabScreenName(TabScreen screen)
{
    switch (screen) {
    case TabScreen::empty: return QStringLiteral("empty");
    case TabScreen::library: return QStringLiteral("library");
    case TabScreen::quran: return QStringLiteral("quran");
    case TabScreen::bookReader: return QStringLiteral("bookReader");
    case TabScreen::encyclopedia: return QStringLiteral("encyclopedia");
    case TabScreen::hadithReader: return QStringLiteral("hadithReader");
    case TabScreen::search: return QStringLiteral("search");
    case TabScreen::roots: return QStringLiteral("roots");
    case TabScreen::notes: return QStringLiteral("notes");
    case TabScreen::tafsir: return QStringLiteral("tafsir");
    case TabScreen::rootStudy: return QStringLiteral("rootStudy");
    case TabScreen::wordStudy: return QStringLiteral("wordStudy");
    case TabScreen::handbook: return QStringLiteral("handbook");
    }
    // Reached only by a value outside the enum, as each case above returns.
    return QStringLiteral("empty");
}

TabContentSpec resolveTabContent(const WorkspaceTab& tab, const std::vector<Book>* books)
{
    TabContentSpec spec;
    spec.tabId = tab.id;
    switch (tab.kind) {
    case TabKind::library: spec.screen = TabScreen::library; break;
    case TabKind::quran:
        spec.screen = TabScreen::quran;
        // An unset field gets a default here so that the screen has something to open.
        spec.surah = tab.surah.value_or(1);
        break;
    case TabKind::search:
        spec.screen = TabScreen::search;
        spec.query = tab.query.value_or(QString());
        break;
    case TabKind::roots: spec.screen = TabScreen::roots; break;
    case TabKind::notes: spec.screen = TabScreen::notes; break;
    case TabKind::tafsir:
        spec.screen = TabScreen::tafsir;
        spec.tafsirKey = tab.tafsirKey.value_or(QStringLiteral("sundrel_en"));
        spec.surah = tab.surah.value_or(1);
        break;
    case TabKind::rootStudy:
        spec.screen = TabScreen::rootStudy;
        spec.root = tab.rootBw.value_or(QStringLiteral("ktb"));
        break;
    case TabKind::wordStudy:
        spec.screen = TabScreen::wordStudy;
        // Unlike the root study above, a missing root stays empty here rather than getting a
        // default.
        spec.query = tab.query.value_or(QString());
        spec.root = tab.rootBw.value_or(QString());
        break;
    case TabKind::handbuch: spec.screen = TabScreen::handbook; break;
    case TabKind::book:
    case TabKind::hadith: {
        // Leaving early keeps the spec's default screen and no book, with tabId already set. This
        // covers a list that is not loaded, a tab without a book and, below, an id that is not in
        // the list.
        if (!books || !tab.bookId)
            break;
        const auto it = std::find_if(books->begin(), books->end(),
                                     [&](const Book& b) { return b.id == *tab.bookId; });
        if (it == books->end())
            break;
        spec.book = *it;
        // The tab's kind is tested before the book's category, so a hadith tab opens the hadith
        // reader even for a book in the encyclopedia category.
        if (tab.kind == TabKind::hadith)
            spec.screen = TabScreen::hadithReader;
        else if (it->category == QLatin1String("encyclopedia"))
            spec.screen = TabScreen::encyclopedia;
        else
            spec.screen = TabScreen::bookReader;
        break;
    }
    }
    return spec;
}

TabContentTable::TabContentTable(QObject* parent) : ScreenController(parent) {}

void TabContentTable::refresh()
{
    if (!hasRepo()) {
        // Losing the repository is announced once; further calls without one find no list and stay
        // silent.
        if (books_) {
            books_.reset();
            ++revision_;
            Q_EMIT changed();
        }
        return;
    }
    // With a repository, each call reloads the list and signals, even if the books are the same.
    // The list and the revision are updated before the signal so that directly connected slots see
    // the new state.
    books_ = context()->repo().books();
    ++revision_;
    Q_EMIT changed();
}

TabContentSpec TabContentTable::resolve(const QString& kind, const QString& tabId, int surah, int bookId,
                                        const QString& query, const QString& tafsirKey, const QString& rootBw) const
{
    WorkspaceTab tab;
    tab.id = tabId;
    const std::optional<TabKind> parsed = tabKindFromName(kind);
    // An unknown kind gives a default spec that does not carry the tabId.
    if (!parsed)
        return {};
    tab.kind = *parsed;
    // Zero, negative numbers and empty strings stand for "not set" in the arguments. They are left
    // out of the tab so that resolveTabContent's defaults apply: a surah of 0 on a quran tab opens
    // surah 1.
    if (surah > 0)
        tab.surah = surah;
    if (bookId > 0)
        tab.bookId = bookId;
    if (!query.isEmpty())
        tab.query = query;
    if (!tafsirKey.isEmpty())
        tab.tafsirKey = tafsirKey;
    if (!rootBw.isEmpty())
        tab.rootBw = rootBw;
    // Without a loaded list a null pointer is passed; kinds that need no book still resolve.
    return resolveTabContent(tab, books_ ? &*books_ : nullptr);
}

} // namespace kalimor
