// `SoundControllerSpaceship`: the sounds of the player's own spaceship: engine pitch and volume by
// acceleration, collision sounds at the start and end of a hard contact and the friction loop in
// between; silence on a kill, a fade-out when the ship becomes unavailable. A component beside the
// ship's controller (read through `FxVehicle`); main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "src/core/event_id.h"
#include "src/fx/audio/sound_controller_base.h"

class EventInfo;
class FxVehicle;

class SoundControllerSpaceship : public SoundControllerBase {
public:
    static constexpr float MIN_COLLISION_EXIT_SOUND_GAP = 0.5f;
    static constexpr float COLLISION_SENSITIVITY = 6.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnCollisionExit(const physics::Collision& collision) override;

    FxVehicle* spaceshipController = nullptr;
    float lastCollisionEnterTime = 0.0f;
    float lastCollisionExitTime = 0.0f;
    AudioWrapperPtr frictionAudio, engineAudio;
    std::array<AudioWrapperPtr, 2> audioWrappers;

private:
    using Handler = void (SoundControllerSpaceship::*)(EventId, EventInfo*);
    static const std::pair<EventId, Handler> kHandlers[5];

    bool IsOwnMain(const EventInfo* info) const;
    bool IsMain() const;
    // `other`: the object met at a start, null at an end.
    void PlayCollisionSound(bool isEnter, const engine::GameObject* other);
    void OnTankJoinedBattle(EventId id, EventInfo* info);
    void OnTankKilled(EventId id, EventInfo* info);
    void OnTankRespawned(EventId id, EventInfo* info);
    void OnAvailabilityChanged(EventId id, EventInfo* info);
    void OnSettingsSubmitted(EventId id, EventInfo* info);
};
