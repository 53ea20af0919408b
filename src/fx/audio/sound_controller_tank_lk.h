// `SoundControllerTankLK`: the sounds of the player's own tank in the Lokmara title: idle,
// acceleration, tracks and reverse switched by the engine and rotation states, track pitch by the
// turning rate, turret rotation and the gun's reload. Sources are made when the own tank joins the
// battle; a kill silences them until the next state change. A component beside the tank's
// controller (read through `FxVehicle`); main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "src/core/event_id.h"
#include "src/fx/audio/sound_controller_base.h"
#include "src/fx/audio/vehicle_state_dispatcher.h"

class EventInfo;
class FxVehicle;

class SoundControllerTankLK : public SoundControllerBase {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    FxVehicle* tankController = nullptr;
    bool isAudioSourcesSet = false;
    AudioWrapperPtr idleAudio, accelerationAudio, caterpillarAudio, reverseAudio, turretAudio;
    std::array<AudioWrapperPtr, 5> audioWrappers;
    EngineState currentEngineState = EngineState::None;
    VehicleRotationState currentRotationState = VehicleRotationState::None;

private:
    using Handler = void (SoundControllerTankLK::*)(EventId, EventInfo*);
    static const std::pair<EventId, Handler> kHandlers[10];

    // The event names this tank, which is the local player's own.
    bool IsOwnMain(const EventInfo* info) const;
    void OnTankJoinedBattle(EventId id, EventInfo* info);
    void OnEngineStateChanged(EventId id, EventInfo* info);
    void OnRotationStateChanged(EventId id, EventInfo* info);
    void OnWeaponReloaded(EventId id, EventInfo* info);
    void OnTurretRotation(EventId id, EventInfo* info);
    void OnTankKilled(EventId id, EventInfo* info);
    void OnVolumeChanged(EventId id, EventInfo* info);
};
