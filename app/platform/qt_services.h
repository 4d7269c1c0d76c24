#pragma once

// The desktop implementations of the platform services, on Qt.

#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>

#include "app/platform/services.h"

class QMediaPlayer;
class QAudioOutput;
class QTimer;

namespace kalimor {

class NoAudioSession final : public AudioSession {
public:
    void activate() override {}
};

// Preferences in an INI file (one per user by default; a path for tests).
//
// The file is checked before anything writes it. QSettings reads a damaged
// file without a word (a line it cannot read is skipped, a value cut short is
// taken as it is) and its next write would make the loss final; so a file
// with lines that QSettings could not have written, or that QSettings
// reports as unreadable, is first copied aside (same folder, 0600, never over
// an earlier copy) and then replaced by the lines that read well. Without the
// copy the file is left as it is.
//
// A write that fails is tried again from the event loop after each of
// kRetryDelaysMs; while it fails, every value stays in memory, so reads give
// what was written and each later write carries all of it. A write that still
// fails after its retries is told to the write-failure listener, once per run.
class SettingsPreferenceStore final : public PreferenceStore {
public:
    static constexpr std::array<int, 2> kRetryDelaysMs{250, 1000};

    SettingsPreferenceStore();                          // the user's own store
    explicit SettingsPreferenceStore(const QString& iniPath); // a given file
    ~SettingsPreferenceStore() override;
    std::optional<QString> getString(const QString& key) const override;
    void setString(const QString& key, const QString& value) override;
    std::optional<qint64> getInt(const QString& key) const override;
    void setInt(const QString& key, qint64 value) override;
    void remove(const QString& key) override;

    void noteDamaged(const QString& key) override;
    bool takeDamaged(const QString& key) override;
    QString damagedCopyPath() const override { return copyPath_; }
    void setWriteFailureListener(std::function<bool(int osError)> listener) override;

private:
    void mendIfDamaged();
    void keepCopy(const QByteArray& damaged);
    void write();
    bool attempt();
    void retry();
    void tellFailure(int error);

    const QString path_;
    std::unique_ptr<QSettings> settings_;
    // Every value the file should hold, kept from the first failed write to
    // the next good one. QSettings keeps a failure in its status for good, so
    // each new attempt is made by a new QSettings given these values; they
    // are not read back from the file, which a failed write may have cut.
    std::optional<QMap<QString, QVariant>> unsaved_;
    std::size_t retriesMade_ = 0;
    std::unique_ptr<QTimer> retryTimer_;
    std::function<bool(int)> failureListener_;
    std::optional<int> untoldFailure_;
    bool failureTold_ = false;
    QStringList damagedKeys_;
    QString copyPath_;
    bool copyTried_ = false;
};

// The desktop's own save dialog.
class FileSaveDialog final : public SaveDialog {
public:
    void chooseSavePath(const QString& suggestedName, const QStringList& nameFilters,
                        std::function<void(std::optional<QString>)> done) override;
};

class MediaAudioPlayer final : public AudioPlayer {
    Q_OBJECT
public:
    explicit MediaAudioPlayer(QObject* parent = nullptr);
    ~MediaAudioPlayer() override;
    void load(const QUrl& source, quint64 generation) override;
    void play() override;
    void stop() override;
    State state() const override { return state_; }

private:
    void setState(State s);
    QMediaPlayer* player_;
    QAudioOutput* output_;
    State state_ = State::idle;
    quint64 generation_ = 0;
};

class MediaAudioPlayerFactory final : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> create() override { return std::make_unique<MediaAudioPlayer>(); }
};

} // namespace kalimor
