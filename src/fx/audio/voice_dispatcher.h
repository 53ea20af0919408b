// `VoiceDispatcher`: turns 23 events of the bus into announcer keys for `VoiceManager::Play`, under
// each event's conditions (the local player's id, the title, the own weapon). A peer's damage or
// kill counts only from the owner of the vehicle it names (or the master); a quick chat command's
// sender is the client that sent it, whatever its payload says. A scene component of the hangar
// and battle scenes; subscribed at priority 3 from its creation to its destruction, while
// `IsInitialized` reads true. Main thread only.
#pragma once

#include <optional>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"
#include "src/fx/audio/voice_event_key.h"

class EventInfo;

class VoiceDispatcher : public engine::Behaviour {
public:
    static bool IsInitialized() { return m_isInitialized; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEvent(EventId id, EventInfo* info);
    // The key an event asks for, with the volume factor of its sender; nothing when it asks none.
    static std::optional<VoiceEventKey> KeyOf(EventId id, const EventInfo* info, float& volumeFactor);

    bool m_subscribed = false;
    inline static bool m_isInitialized = false;
};
