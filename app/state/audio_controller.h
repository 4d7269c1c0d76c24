#pragma once

// The recitation: a surah verse by verse from a chosen verse to its end, or
// the pronunciation of one word. The controller owns the application's single
// audio player and is the only writer of `playingAyahProvider`, so the reader's
// tint and the play/stop buttons always agree with what is heard.
//
// Every call acts at once on the queue and the player; the player reports
// completion and failure later through its state stream. Calls are not
// serialised: the last one to set the queue wins, and the player abandons an
// earlier source when a new one is loaded or it is stopped.

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include "app/core/cell.h"
#include "app/core/export.h"
#include "app/data/models.h"
#include "app/platform/services.h"
#include "app/state/audio_files.h"

namespace kalimor {

class Providers;
class Repo;

class KALIMOR_APP_EXPORT AudioController {
public:
    struct Parts {
        // Null while the databases are opening; then a recitation cannot start.
        const Cell<std::shared_ptr<Repo>>& repoSafe;
        Cell<std::optional<VerseRef>>& playingAyah;
        AudioPlayerFactory& players;
        AudioHosts hosts;
        // The folder that holds what ships (db/, audio/, ...).
        QString assetsDir;
    };

    // What the one controller of the state container is built from: its Repo
    // cell, `playingAyahProvider`, the registered player factory, the run's
    // audio hosts and the assets folder.
    static Parts partsOf(Providers& providers);

    explicit AudioController(Parts parts);
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;
    ~AudioController();

    // Every verse of the surah, starting at `fromAyah` (clamped into the
    // surah; the first verse when absent). A surah outside 1..114, one the
    // Repo does not know, or no Repo yet: nothing changes.
    void playSurah(int surah, std::optional<int> fromAyah = std::nullopt);
    // Stops the player and clears the recited verse; the queue is kept.
    void stop();
    // Abandons any recitation and plays one word (`position` is the word's
    // `pos` in its verse).
    void playWord(int surah, int ayah, int position);
    // Releases the player; later calls do nothing.
    void dispose();

    const QList<VerseRef>& queue() const { return queue_; }
    // Moves by one each time a recitation ends on a verse that could not be
    // loaded or played, so that the button that asked can say so.
    Cell<int>& verseFailures() { return verseFailures_; }
    int index() const { return index_; }

private:
    enum class Source { none, verse, word };

    void playCurrent();
    void next();
    void onPlayerState(AudioPlayer::State state, quint64 generation);
    // Where a verse or word plays from: its asset file when listed and
    // present, else the service address; an error text when neither serves.
    QUrl sourceFor(bool listedAsset, const QString& assetPath, const QUrl& remote, const QString& noRemote,
                   QString* error) const;
    // The file URL of an asset path ("assets/..."), or an error text when the
    // file is not there (the player would only say "invalid media" later).
    QUrl assetUrl(const QString& assetPath, QString* error) const;
    void failVerse(const VerseRef& verse, const QString& error);
    void failWord(const QString& error);

    Parts parts_;
    std::unique_ptr<AudioPlayer> player_;
    QList<VerseRef> queue_;
    int index_ = 0;
    // What the player is playing, so that an asynchronous failure takes the
    // verse or the word path, and a failure after a stop is ignored.
    Source source_ = Source::none;
    VerseRef sourceVerse_;
    // The number of the latest load; the player's reports carry it.
    quint64 generation_ = 0;
    Cell<int> verseFailures_{0};
};

// The one controller of the process, made at its first use: the player
// service is asked for then, not while the container is being built, so a
// run that never plays needs no audio output. Released with the container,
// before the cells it writes.
class KALIMOR_APP_EXPORT AudioControllerProvider {
public:
    explicit AudioControllerProvider(std::function<AudioController::Parts()> parts) : parts_(std::move(parts)) {}
    AudioControllerProvider(const AudioControllerProvider&) = delete;
    AudioControllerProvider& operator=(const AudioControllerProvider&) = delete;
    ~AudioControllerProvider() { dispose(); }

    AudioController& get()
    {
        if (!controller_)
            controller_ = std::make_unique<AudioController>(parts_());
        return *controller_;
    }
    bool made() const { return controller_ != nullptr; }
    void dispose()
    {
        if (controller_)
            controller_->dispose();
        controller_.reset();
    }

private:
    std::function<AudioController::Parts()> parts_;
    std::unique_ptr<AudioController> controller_;
};

} // namespace kalimor
