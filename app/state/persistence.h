#pragma once

// The saved workspace: one JSON record under "workspace.v1" in the preference
// store, written whole shortly after one of thirteen cells changes while the
// shell is shown (and when the shell is built, for changes made before it),
// and read once at start to give the cells their start values.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "app/theme/app_theme.h"
#include "app/core/cell.h"
#include "app/state/quran_providers.h"
#include "app/state/workspace_providers.h"
#include "app/platform/services.h"

class QTimer;

namespace kalimor {

class Providers;

// Everything the record holds, typed. The JSON text keeps the fields in this
// order, and each tab object its nine keys in the order of `WorkspaceTab`.
struct WorkspaceRecord {
    AppTheme theme = AppTheme::dark;
    QuranScript script = QuranScript::uthmani;
    MushafLayout layout = MushafLayout::arabic;
    double fontScale = 1.0;
    bool wordAudio = true;
    QStringList translations;
    QString tafsirKey;
    double leftW = 248.0;
    double rightW = 360.0;
    ContextMode ctxMode = ContextMode::analyse;
    std::optional<VerseRef> ctxAyah;
    QString activeId;
    QList<WorkspaceTab> tabs;
    // Only kind, title, surah and book id of a split column are written, and
    // nothing reads them back: split columns do not survive a restart.
    QList<WorkspaceTab> splits;

    bool operator==(const WorkspaceRecord&) const = default;
};

// Compact JSON text of the record, keys in their fixed order.
QString workspaceRecordJson(const WorkspaceRecord& record);

// Reads and writes the record in the preference store. A small value: copies
// share the store, which outlives them (the composition root owns it).
class Persistence {
public:
    static inline const QString kKey = QStringLiteral("workspace.v1");

    explicit Persistence(PreferenceStore& store) : store_(&store) {}

    // The stored record, or nothing when none is stored, the text is not JSON,
    // or the JSON is not an object. A record that is stored but unusable, or
    // that is missing from a file found damaged at start, is noted damaged in
    // the store (which copies the file aside before the next write replaces
    // it), for `takeWorkspaceResetNotice`.
    std::optional<QJsonObject> load() const;
    // Writes the record's text at once. The store retries a failed write and
    // tells its listener when it keeps failing.
    void save(const WorkspaceRecord& record) const;

    bool operator==(const Persistence&) const = default;

private:
    PreferenceStore* store_;
};

// What the user is told, once per run, when `Persistence::load` found the
// saved workspace damaged and the defaults took its place: the sentence,
// naming the damaged file's copy when there is one; nothing otherwise.
std::optional<QString> takeWorkspaceResetNotice(PreferenceStore& store);

// Values read back from a loaded record (or from nothing). Fields of the wrong
// JSON type count as absent; numbers that index something are range-checked,
// and the font scale and the pane widths are held to the controls' ranges.
QList<WorkspaceTab> restoredTabs(const std::optional<QJsonObject>& record);
MushafLayout restoredLayout(const std::optional<QJsonObject>& record);
QuranScript restoredScript(const std::optional<QJsonObject>& record);
AppTheme restoredTheme(const std::optional<QJsonObject>& record);
// The start values of the saved reading preferences, and of the workspace cells
// with the tabs to restore and the saved active id.
QuranStart restoredQuranStart(const std::optional<QJsonObject>& record);
WorkspaceStart restoredWorkspaceStart(const std::optional<QJsonObject>& record);

// Start values of the two cells below.
struct PersistenceStart {
    std::optional<Persistence> persistence;
    std::optional<QJsonObject> restoredState;
};

// What start-up read, and the listener set that keeps the record current.
//
// A change does not write at once: it restarts a short quiet time, and the
// record is written once when the saved cells have been still that long. A
// pane drag or a run of verse steps is one write (and one sync of the desktop
// store), not one per step. A pending write is made at once when the set
// ends, when the application is about to quit, on `flushPersistence`, and
// when this object is destroyed, so a normal quit loses nothing.
class PersistenceProviders {
public:
    // How long the saved cells must be still before the record is written.
    static constexpr int kQuietMs = 300;

    explicit PersistenceProviders(const PersistenceStart& start = {});
    ~PersistenceProviders();
    PersistenceProviders(const PersistenceProviders&) = delete;
    PersistenceProviders& operator=(const PersistenceProviders&) = delete;

    // Absent: nothing is ever written (tests, or a store that failed to open).
    Cell<std::optional<Persistence>> persistenceProvider;
    // The record as loaded at start, for whoever needs the raw saved workspace.
    Cell<std::optional<QJsonObject>> restoredStateProvider;

private:
    friend quint64 setupPersistence(Providers& providers);
    friend void endPersistence(Providers& providers, quint64 generation);
    friend std::size_t persistenceListenerCount(const Providers& providers);
    friend void flushPersistence(Providers& providers);
    friend void persist(Providers& providers);
    friend void notePersistenceStart(Providers& providers);

    void changed();
    void flush();
    void dropPending();

    std::vector<Subscription> listeners_;
    quint64 generation_ = 0;
    // The saved cells' latest values, kept by the listeners (one implicitly
    // shared value copied per change), so that a pending write can still be
    // made while the container is taken apart and its other cells are gone.
    WorkspaceRecord latest_;
    // What the store is taken to hold: the start values, then each record
    // written. A shell build compares the cells with it to find changes that
    // no listener heard (the first-run flow's choices, made before any shell).
    WorkspaceRecord saved_;
    bool pending_ = false;
    // Made by the first `setupPersistence`, when the event loop exists.
    std::unique_ptr<QTimer> quiet_;
};

// Takes the cells' values once the container has its start values, as what
// the store holds. For the container's constructor.
void notePersistenceStart(Providers& providers);
// Registers the thirteen listeners that rewrite the record after a change,
// replacing the set of any earlier call, so at most one set is active. When a
// saved cell changed while no set listened (the first-run flow runs before
// the shell), the record is written at once, before the shell shows; else
// nothing is written at registration. Returns the set's generation for
// `endPersistence`.
quint64 setupPersistence(Providers& providers);
// Ends the set of `generation` (the shell was taken down), writing a pending
// change first. A set that a later call has already replaced is left alone,
// so a new build's listeners survive the old build's teardown in either order.
void endPersistence(Providers& providers, quint64 generation);
// Writes a change still waiting for its quiet time now; nothing when none
// waits. For the composition root, before it takes the container down.
void flushPersistence(Providers& providers);
// How many persistence listeners are registered (0 or 13).
std::size_t persistenceListenerCount(const Providers& providers);

// The values of the thirteen cells as one record.
WorkspaceRecord currentWorkspaceRecord(const Providers& providers);
// Writes the whole record now, which settles any pending write; nothing when
// there is no `Persistence`.
void persist(Providers& providers);

} // namespace kalimor
