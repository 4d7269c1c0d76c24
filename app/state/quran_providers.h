#pragma once

// The shared reading state of the Quran views: which surah and verse are in
// view, what is being recited, the reading preferences, the jump requests by
// which any screen asks a reader to scroll, and the history of visited verses.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/core/cell.h"
#include "app/data/models.h"

namespace kalimor {

// The reader's layouts, stored by name.
enum class MushafLayout { arabic, translation, wordByWord, wordByWordTranslation };
QString mushafLayoutName(MushafLayout layout);
std::optional<MushafLayout> mushafLayoutFromName(const QString& name);

// The Arabic scripts, stored by name.
enum class QuranScript { uthmani, indopak, amiri };
QString quranScriptName(QuranScript script);
std::optional<QuranScript> quranScriptFromName(const QString& name);

// What the context panel concentrates on, stored by name.
enum class ContextMode { analyse, tafsir, lugat, notes };
QString contextModeName(ContextMode mode);
std::optional<ContextMode> contextModeFromName(const QString& name);

inline constexpr int kSurahCount = 114;
// The longest surah (2) has 286 verses; no verse number above it exists.
inline constexpr int kMaxAyahNumber = 286;

// `VerseRef` (app/data/models.h) is one verse. True for a surah 1..114 and a
// verse number 1..286. The exact verse count of a
// surah lives in the database; this check keeps numbers that came from outside
// (stored JSON, QML) from indexing anything absurd.
bool isPlausibleVerse(int surah, int ayah);
inline bool isValidSurah(int surah) { return surah >= 1 && surah <= kSurahCount; }

// Jump requests. `seq` makes each request distinct, so that a repeated jump to
// the same place is still acted on.
struct QuranScrollTarget {
    int ayah = 1;
    int seq = 0;
    int surah = 1;
    bool operator==(const QuranScrollTarget&) const = default;
};

struct TafsirScrollTarget {
    int ayah = 1;
    int seq = 0;
    int surah = 1;
    QString tafsirKey;
    bool operator==(const TafsirScrollTarget&) const = default;
};

struct TafsirVerseSync {
    int ayah = 1;
    int seq = 0;
    int surah = 1;
    bool operator==(const TafsirVerseSync&) const = default;
};

// A cell holding an optional jump request. Writers go through `request`, which
// numbers the request one above the one in the cell (1 when the cell is empty),
// so no two consecutive requests share a number.
template <typename T>
class JumpRequestCell : public Cell<std::optional<T>> {
public:
    JumpRequestCell() : Cell<std::optional<T>>(std::nullopt) {}

    int nextSeq() const
    {
        const std::optional<T>& current = this->get();
        return current ? current->seq + 1 : 1;
    }

    // Stores `request` with the next sequence number; its own `seq` is ignored.
    void request(T request)
    {
        request.seq = nextSeq();
        this->set(std::move(request));
    }
};

// Whether a reader listening to a jump-request cell should act on a write: the
// new value is present and its number differs from the one it replaces (an
// absent previous value counts as -1).
template <typename T>
bool isNewJumpRequest(const std::optional<T>& previous, const std::optional<T>& next)
{
    if (!next)
        return false;
    return next->seq != (previous ? previous->seq : -1);
}

// The verses visited through `goToAyah`, most recent first, each once, at most
// `kMaxEntries`. Not saved: every start begins with an empty history.
class NavHistory {
public:
    static constexpr int kMaxEntries = 30;

    const QList<VerseRef>& get() const { return state_.get(); }
    Cell<QList<VerseRef>>& cell() { return state_; }

    void push(int surah, int ayah);

private:
    Cell<QList<VerseRef>> state_;
};

// The widest range of the font scale any control offers; a restored scale is
// held to it.
inline constexpr double kMinFontScale = 0.8;
inline constexpr double kMaxFontScale = 2.0;

inline const QString kDefaultTafsirKey = QStringLiteral("sundrel_en");
inline const QStringList kDefaultTranslations = {QStringLiteral("de_morvaken"), QStringLiteral("en_sahih")};

// Start values of the saved reading preferences. The composition root fills
// them from the saved workspace before any listener exists; an absent field
// leaves the cell at its default.
struct QuranStart {
    std::optional<QuranScript> script;
    std::optional<MushafLayout> layout;
    std::optional<double> fontScale;
    std::optional<bool> wordAudioEnabled;
    std::optional<QStringList> translations;
    std::optional<QString> tafsirKey;
};

// The Quran cells. Built once by the composition root (or a test) and held by
// `Providers`; none is created anew during the process.
class QuranProviders {
public:
    explicit QuranProviders(const QuranStart& start = {});
    QuranProviders(const QuranProviders&) = delete;
    QuranProviders& operator=(const QuranProviders&) = delete;

    // The surah at the top of the reader, and the first verse of its topmost item.
    Cell<int> currentSurahProvider{1};
    Cell<std::optional<VerseRef>> currentAyahProvider{std::nullopt};
    // The word selected in a reader or a word list.
    Cell<std::optional<QuranWord>> selectedWordProvider{std::nullopt};
    // The verse being recited; written only by the recitation controller.
    Cell<std::optional<VerseRef>> playingAyahProvider{std::nullopt};

    Cell<MushafLayout> mushafLayoutProvider{MushafLayout::arabic};
    Cell<QuranScript> quranScriptProvider{QuranScript::uthmani};
    // Any value is accepted; each writer applies its own limits.
    Cell<double> fontScaleProvider{1.0};
    Cell<QStringList> selectedTranslationsProvider{kDefaultTranslations};
    Cell<QString> tafsirKeyProvider{kDefaultTafsirKey};
    Cell<bool> wordAudioEnabledProvider{true};
    // "de" shows German glosses, anything else English.
    Cell<QString> glossLangProvider{QStringLiteral("de")};

    JumpRequestCell<QuranScrollTarget> quranScrollTargetProvider;
    JumpRequestCell<TafsirScrollTarget> tafsirScrollTargetProvider;
    // The `seq` of the last tafsir scroll target a tafsir screen acted on. A
    // screen created after its opener wrote the request acts on it only
    // while no screen has done so, so that a tab opened later, without a
    // verse, does not go to an old one. Not a cell: nobody listens to it.
    int tafsirScrollHandledSeq = 0;
    JumpRequestCell<TafsirVerseSync> tafsirVerseSyncProvider;

    NavHistory navHistoryProvider;

    // The root search: the query with every blank removed, and the
    // Buckwalter root picked from its results. They outlive the screen, so
    // that a root-analysis tab closed and opened again shows the last search;
    // not saved.
    Cell<QString> rootQueryProvider;
    Cell<std::optional<QString>> selectedRootProvider{std::nullopt};
};

// Visits a verse: asks the reader to scroll there and records it in the history.
void goToAyah(QuranProviders& quran, int surah, int ayah);

} // namespace kalimor
