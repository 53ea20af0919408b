// `SoundControllerTankUG`: the sounds of this title's tanks: the pitch of the tank's layered engine
// sound from speed and throttle, turret rotation, the gun's reload and the super weapon's reload.
// Its join, turret, kill and respawn answers serve every tank, not only the own one. A component
// beside the tank's controller (read through `FxVehicle`) and its engine sound (through
// `EngineSoundControl`); main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "platform/engine/animation_curve.h"
#include "src/core/event_id.h"
#include "src/fx/audio/sound_controller_base.h"

class EngineSoundControl;
class EventInfo;
class FxVehicle;

class SoundControllerTankUG : public SoundControllerBase {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    FxVehicle* tankController = nullptr;
    AudioWrapperPtr turretAudio;
    std::array<AudioWrapperPtr, 1> audioWrappers;
    EngineSoundControl* engine = nullptr;

    engine::AnimationCurve enginePitch;
    float idlePitch = 0.7f;
    float fullAccelPitch = 1.4f;
    float fullReversePitch = 1.2f;
    float rateOfPitchChange = 0.12f;

    float tempEngineAudioPitch = 0.0f;
    float verticalInput = 0.0f;
    float carSpeedQ = 0.0f;

private:
    using Handler = void (SoundControllerTankUG::*)(EventId, EventInfo*);
    static const std::pair<EventId, Handler> kHandlers[9];

    bool IsThisVehicle(const EventInfo* info) const;
    void SteerEnginePitch();
    void PlaySuperWeaponReload();
    void OnTankJoinedBattle(EventId id, EventInfo* info);
    void OnWeaponReloaded(EventId id, EventInfo* info);
    void OnTurretRotation(EventId id, EventInfo* info);
    void OnTankKilled(EventId id, EventInfo* info);
    void OnTankRespawned(EventId id, EventInfo* info);
    void OnVolumeChanged(EventId id, EventInfo* info);
};
