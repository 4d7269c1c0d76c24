#pragma once

// Fakes for what a test machine lacks: a person at the save dialog, a speaker.

#include <QList>
#include <QUrl>

#include <deque>

#include "app/platform/services.h"

namespace kalimor::test {

// Answers each save dialog with the next scripted answer (nullopt = cancel).
class FakeSaveDialog final : public SaveDialog {
public:
    void chooseSavePath(const QString& suggestedName, const QStringList& nameFilters,
                        std::function<void(std::optional<QString>)> done) override
    {
        lastSuggestedName = suggestedName;
        lastFilters = nameFilters;
        ++calls;
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        done(answer);
    }
    std::deque<std::optional<QString>> answers;
    QString lastSuggestedName;
    QStringList lastFilters;
    int calls = 0;
};

// A player that records what it was asked and changes state only when told.
class FakeAudioPlayer final : public AudioPlayer {
    Q_OBJECT
public:
    using AudioPlayer::AudioPlayer;
    void load(const QUrl& source, quint64 generation) override
    {
        loaded.append(source);
        generation_ = generation;
        setState(State::loading);
    }
    void play() override { ++plays; setState(State::playing); }
    void stop() override { ++stops; setState(State::idle); }
    State state() const override { return state_; }
    void setState(State s)
    {
        if (s == state_)
            return;
        state_ = s;
        Q_EMIT stateChanged(s, generation_);
    }
    // A report that arrives late, for the load named `generation`.
    void reportFor(State s, quint64 generation) { Q_EMIT stateChanged(s, generation); }
    quint64 generation() const { return generation_; }
    QList<QUrl> loaded;
    int plays = 0;
    int stops = 0;

private:
    State state_ = State::idle;
    quint64 generation_ = 0;
};

class FakeAudioPlayerFactory final : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> create() override
    {
        auto p = std::make_unique<FakeAudioPlayer>();
        created.append(p.get());
        return p;
    }
    QList<FakeAudioPlayer*> created;
};

class RecordingUpdateService final : public UpdateService {
public:
    void setFeedUrl(const QUrl& feed) override { this->feed = feed; }
    void setScheduledCheckInterval(int seconds) override { interval = seconds; }
    void checkForUpdatesInBackground() override { ++checks; }
    QUrl feed;
    int interval = 0;
    int checks = 0;
};

class NullAudioSession final : public AudioSession {
public:
    void activate() override { ++activations; }
    int activations = 0;
};

} // namespace kalimor::test
