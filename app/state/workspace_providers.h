#pragma once

// The workspace state: the strip of tabs and the operations that open, focus,
// change and close them; the split columns beside the main column; the layout
// cells of the shell; the selected verse; the book readers' jump request; the
// active marking tool; and the change counters that make lists reload.

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

#include "app/core/cell.h"
#include "app/core/marking.h"
#include "app/state/quran_providers.h"

namespace kalimor {

// The kinds of tab, stored by name.
enum class TabKind { library, quran, book, hadith, search, roots, notes, tafsir, rootStudy, wordStudy, handbuch };
QString tabKindName(TabKind kind);
std::optional<TabKind> tabKindFromName(const QString& name);

// One tab of the strip or of a split column. A value: changing a tab means
// replacing it.
struct WorkspaceTab {
    QString id;
    TabKind kind = TabKind::library;
    QString title;
    std::optional<int> surah;       // quran, tafsir
    std::optional<int> bookId;      // book, hadith
    std::optional<QString> query;   // search text, or the word of a word study
    std::optional<QString> tafsirKey;
    std::optional<QString> rootBw;  // root in Buckwalter transliteration
    bool pinned = false;            // a pinned tab cannot be closed

    // The same tab (same id) showing another surah, titled anew, and with another
    // tafsir when one is given.
    WorkspaceTab copyWith(int surah, QString title, std::optional<QString> tafsirKey = std::nullopt) const;

    bool operator==(const WorkspaceTab&) const = default;
};

// The whole strip. Deliberately not equality-comparable: every replacement of
// the state is reported to listeners, also one that changes nothing visible.
struct TabsState {
    QList<WorkspaceTab> tabs; // strip order, never empty
    QString activeId;

    // The first tab whose id is `activeId`, else the first tab.
    const WorkspaceTab& active() const;
    int activeIndex() const;
};

// Book and hadith readers' jump request.
struct BookScrollTarget {
    int bookId = 0;
    std::optional<int> hadithId;
    std::optional<int> sectionId;
    int seq = 0;
    bool operator==(const BookScrollTarget&) const = default;
};

// The active marking tool of the annotation toolbar.
struct MarkingTool {
    MarkingColor color = MarkingColor::gold;
    MarkingKind kind = MarkingKind::highlight;
    bool operator==(const MarkingTool&) const = default;
};

// A change counter: writers bump it right after their database write, lists
// that show that data reload when it changes.
class TickCell : public Cell<int> {
public:
    TickCell() : Cell<int>(0) {}
    void bump() { set(get() + 1); }
};

// At most this many split columns stand beside the main column.
inline constexpr int kMaxSplitColumns = 3;

// The ranges of the side panes' drag handles; a restored width is held to them.
inline constexpr double kMinLeftPaneWidth = 190.0;
inline constexpr double kMaxLeftPaneWidth = 360.0;
inline constexpr double kMinRightPaneWidth = 300.0;
inline constexpr double kMaxRightPaneWidth = 520.0;

// The tabs a start-up restores. Given once by the composition root; read only
// when the tab model is built.
struct StartTabs {
    std::optional<QList<WorkspaceTab>> initialTabs; // an empty list counts as absent
    std::optional<QString> initialActiveId;
};

// The tab model behind `tabsProvider`: owns the tab state and opens tabs by
// focus key (asking for a tab whose key exists only activates it). Several
// openers also write other cells, which it is given at construction.
class TabsNotifier {
public:
    using Clock = std::function<qint64()>;
    using Builder = std::function<WorkspaceTab(const QString& id)>;

    struct Links {
        Cell<bool>& contextCollapsed;
        JumpRequestCell<BookScrollTarget>& bookScrollTarget;
        Cell<QList<WorkspaceTab>>& splitTabs;
        Cell<QList<double>>& splitFlex;
        JumpRequestCell<QuranScrollTarget>& quranScrollTarget;
        JumpRequestCell<TafsirScrollTarget>& tafsirScrollTarget;
    };

    // `now` gives milliseconds since the epoch for new ids (the system clock
    // when empty).
    TabsNotifier(Links links, const StartTabs& start, Clock now = {});
    TabsNotifier(const TabsNotifier&) = delete;
    TabsNotifier& operator=(const TabsNotifier&) = delete;

    const TabsState& get() const { return state_.get(); }
    Cell<TabsState>& cell() { return state_; }

    // The focus key of a tab: equal keys mean "the same screen".
    static QString focusKey(const WorkspaceTab& tab);

    // Opens the tab that `builder` makes. With `focusExisting`, an open tab
    // with the same focus key is focused instead.
    void open(const Builder& builder, bool focusExisting);
    void openQuran(int surah, const QString& title, int ayah = 1);
    void openBook(int bookId, const QString& title, bool isHadithCollection,
                  std::optional<int> hadithId = std::nullopt, std::optional<int> sectionId = std::nullopt);
    void openTafsir(const QString& tafsirKey, const QString& title, int surah, std::optional<int> ayah = std::nullopt);
    void openSearch(const QString& query);
    void openWordStudy(const QString& query, std::optional<QString> rootBw = std::nullopt);
    void openRootStudy(const QString& rootBw, const QString& label);
    void openRoots();
    void openLibrary();
    void openNotes();
    void openHandbuch();

    void updateTafsirTab(const QString& id, int surah, const QString& tafsirKey, const QString& title);
    void setSurahOnActive(int surah, const QString& title);
    void close(const QString& id);
    void activate(const QString& id);

    // A tafsir in a new split column of its own (a normal tab when three
    // columns stand), then a tafsir jump request to the verse.
    void openTafsirSplit(const QString& tafsirKey, const QString& title, int surah, int ayah);

private:
    QString newId();
    void openInSplit(const Builder& builder, const std::function<void()>& fallback);

    Links links_;
    Clock now_;
    int counter_ = 0;
    Cell<TabsState> state_;
};

// Start values of the saved workspace cells and tabs. The composition root
// fills them before any listener exists; absent fields keep the defaults.
struct WorkspaceStart {
    StartTabs tabs;
    std::optional<double> leftPaneWidth;
    std::optional<double> rightPaneWidth;
    std::optional<ContextMode> contextMode;
    std::optional<VerseRef> contextAyah;
};

// The workspace cells, built once with their start values and held by
// `Providers`. The tab model writes into the Quran jump requests, so it is
// given the Quran cells.
class WorkspaceProviders {
public:
    explicit WorkspaceProviders(QuranProviders& quran, const WorkspaceStart& start = {},
                                TabsNotifier::Clock now = {});
    WorkspaceProviders(const WorkspaceProviders&) = delete;
    WorkspaceProviders& operator=(const WorkspaceProviders&) = delete;

    Cell<double> leftPaneWidthProvider{248.0};
    Cell<double> rightPaneWidthProvider{360.0};
    Cell<ContextMode> contextModeProvider{ContextMode::analyse};
    // The selected verse that the context panel and the readers follow.
    Cell<std::optional<VerseRef>> contextAyahProvider{std::nullopt};
    Cell<bool> contextCollapsedProvider{false};
    Cell<bool> bottomTranslationOpenProvider{false};
    // The context panel's tab, 0 to 3.
    Cell<int> rightPanelTabProvider{0};
    Cell<bool> lexiconOpenProvider{false};
    Cell<bool> tafsirSectionOpenProvider{false};
    Cell<bool> occurrencesOpenProvider{false};
    Cell<bool> leftPaneCollapsedProvider{false};
    Cell<bool> leftDrawerOpenProvider{false};
    Cell<bool> rightDrawerOpenProvider{false};
    Cell<bool> zenModeProvider{false};
    Cell<std::optional<MarkingTool>> annotationToolProvider{std::nullopt};
    JumpRequestCell<BookScrollTarget> bookScrollTargetProvider;

    TickCell notesTickProvider;
    TickCell bookmarkTickProvider;
    TickCell highlightTickProvider;
    TickCell marksTickProvider;

    // The split columns, left to right, and the relative widths: the main
    // column's first, then one per split column.
    Cell<QList<WorkspaceTab>> splitTabsProvider;
    Cell<QList<double>> splitFlexProvider{QList<double>{1.0}};

    TabsNotifier tabsProvider;

    // The library tree's filter as typed and the slugs of its open category
    // blocks; they outlive the tree while the program runs, and are not saved.
    Cell<QString> treeFilterProvider;
    Cell<QSet<QString>> expandedProvider{QSet<QString>{QStringLiteral("hadith")}};

    // The handbook's language ("de", "tr" or "ar") and the index of its
    // chapter shown, as stored (readers clamp it): one handbook for the whole
    // program, found as it was left when its tab opens again, not saved.
    Cell<QString> helpLangProvider{QStringLiteral("de")};
    Cell<int> helpChapterProvider{0};
};

// Sends a tab to a new split column (nothing when three stand already).
void addSplitColumn(WorkspaceProviders& workspace, const WorkspaceTab& tab);
// Removes split column `index` (0 = the first beside the main column); an index
// out of range does nothing.
void removeSplitColumn(WorkspaceProviders& workspace, int index);
// Removes every split column.
void closeSplitColumns(WorkspaceProviders& workspace);

} // namespace kalimor
