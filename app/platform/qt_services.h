#pragma once

// The desktop implementations of the platform services, on Qt.

#include <QSettings>

#include <memory>

#include "app/platform/services.h"

class QMediaPlayer;
class QAudioOutput;

namespace kalimor {

class NoAudioSession final : public AudioSession {
public:
    void activate() override {}
};

// Preferences in an INI file (one per user by default; a path for tests).
class SettingsPreferenceStore final : public PreferenceStore {
public:
    SettingsPreferenceStore();                          // the user's own store
    explicit SettingsPreferenceStore(const QString& iniPath); // a given file
    std::optional<QString> getString(const QString& key) const override;
    void setString(const QString& key, const QString& value) override;
    std::optional<qint64> getInt(const QString& key) const override;
    void setInt(const QString& key, qint64 value) override;
    void remove(const QString& key) override;

private:
    std::unique_ptr<QSettings> settings_;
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
