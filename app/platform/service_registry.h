/*
 * Owns one instance of each platform service and lends it out by reference. Registration goes
 * through put(), which fills a slot and notes its name; the getters go through need(), which
 * throws while the slot is empty. A service must therefore be registered before its first use.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

#include "app/platform/services.h"

namespace kalimor {

// Holds the five platform services. The host fills it in a fixed order before
// it starts the App library; tests fill it with their own instances.
class ServiceRegistry {
public:
    void registerAudioSession(std::unique_ptr<AudioSession> s) { put(audioSession_, std::move(s), "audio-session"); }
    void registerUpdateService(std::unique_ptr<UpdateService> s) { put(updates_, std::move(s), "automatic-update"); }
    void registerSaveDialog(std::unique_ptr<SaveDialog> s) { put(saveDialog_, std::move(s), "file-selection"); }
    void registerAudioPlayers(std::unique_ptr<AudioPlayerFactory> s) { put(audioPlayers_, std::move(s), "audio-player"); }
    void registerPreferences(std::unique_ptr<PreferenceStore> s) { put(preferences_, std::move(s), "preference-store"); }

    AudioSession& audioSession() const { return need(audioSession_, "audio-session"); }
    UpdateService& updates() const { return need(updates_, "automatic-update"); }
    SaveDialog& saveDialog() const { return need(saveDialog_, "file-selection"); }
    AudioPlayerFactory& audioPlayers() const { return need(audioPlayers_, "audio-player"); }
    PreferenceStore& preferences() const { return need(preferences_, "preference-store"); }

    // Lets a caller check first, since updates() throws when nothing is registered.
    bool hasUpdates() const { return updates_ != nullptr; }

    // Names in the order they were registered.
    const QStringList& registrationOrder() const { return order_; }

private:
    template <typename T>
    void put(std::unique_ptr<T>& slot, std::unique_ptr<T> value, const char* name)
    {
        // Replacing a service destroys the previous one, so references obtained earlier dangle. A
        // null pointer empties the slot, yet its name is still recorded below.
        slot = std::move(value);
        // Keeps each name once, at its latest position: registering A, B, then A again leaves B,
        // A.
        order_.removeAll(QString::fromLatin1(name));
        order_.append(QString::fromLatin1(name));
    }
    template <typename T>
    static T& need(const std::unique_ptr<T>& slot, const char* name)
    {
        if (!slot)
            throw std::logic_error(std::string("platform service not registered: ") + name);
        return *slot;
    }

    // Destroyed in reverse of this declaration order, preferences first and audio session last,
    // whatever order they were registered in.
    std::unique_ptr<AudioSession> audioSession_;
    std::unique_ptr<UpdateService> updates_;
    std::unique_ptr<SaveDialog> saveDialog_;
    std::unique_ptr<AudioPlayerFactory> audioPlayers_;
    std::unique_ptr<PreferenceStore> preferences_;
    QStringList order_;
};

} // namespace kalimor
