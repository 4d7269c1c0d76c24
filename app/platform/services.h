#pragma once

// The platform services the host program registers at start, and that the App
// library reads. Each is an interface so that tests can put a fake in place of
// what the machine lacks (a speaker, a person to answer a save dialog).

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace kalimor {

// The platform audio session (on desktop Linux there is nothing to negotiate).
class AudioSession {
public:
    virtual ~AudioSession() = default;
    virtual void activate() = 0;
};

// Automatic updates driven by an appcast feed.
class UpdateService {
public:
    virtual ~UpdateService() = default;
    virtual void setFeedUrl(const QUrl& feed) = 0;
    virtual void setScheduledCheckInterval(int seconds) = 0;
    // Starts a check in the background; never blocks the caller.
    virtual void checkForUpdatesInBackground() = 0;
};

// A save dialog: calls `done` once with the chosen path, or nullopt on cancel.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    virtual void chooseSavePath(const QString& suggestedName, const QStringList& nameFilters,
                                std::function<void(std::optional<QString>)> done) = 0;
};

// One audio player: load a remote URL or an asset file, play, stop.
class AudioPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { idle, loading, playing, completed, failed };
    Q_ENUM(State)
    using QObject::QObject;
    // `generation` names this load: every state reported while it is the
    // player's source carries it, so a caller can tell a late report of an
    // earlier source from one of the current.
    virtual void load(const QUrl& source, quint64 generation) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
Q_SIGNALS:
    void stateChanged(kalimor::AudioPlayer::State state, quint64 generation);
};

class AudioPlayerFactory {
public:
    virtual ~AudioPlayerFactory() = default;
    virtual std::unique_ptr<AudioPlayer> create() = 0;
};

// Key-value store for texts and whole numbers, persisted per user.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual std::optional<qint64> getInt(const QString& key) const = 0;
    virtual void setInt(const QString& key, qint64 value) = 0;
    virtual void remove(const QString& key) = 0;

    // What went wrong with the store's file, for the user to hear. A store
    // without a file of its own has nothing to say: these do nothing.

    // A reader found the record under `key` unusable (or gone with a damaged
    // part of the file): the file is copied aside, once per run, before any
    // write replaces what it held, and the key is kept for `takeDamaged`.
    virtual void noteDamaged(const QString& key) { (void)key; }
    // Whether `key` was noted damaged since the last call that answered yes.
    virtual bool takeDamaged(const QString& key) { (void)key; return false; }
    // Where the damaged file was copied this run; empty when none was.
    virtual QString damagedCopyPath() const { return {}; }
    // `listener` hears, once per run, of a write that still failed after its
    // retries, with the errno of the cause, and answers whether it could tell
    // the user. A failure no listener could tell yet goes to the next one set.
    virtual void setWriteFailureListener(std::function<bool(int osError)> listener) { (void)listener; }
};

} // namespace kalimor
