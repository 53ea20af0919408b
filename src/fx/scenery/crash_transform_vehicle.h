// `CrashTransformVehicle`: a part of a vehicle's wreck that goes when its player leaves the battle
// (`TankLeftTheGame` naming the player). The wreck calls `Init` when it is made. A component;
// main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
class FxVehicle;

class CrashTransformVehicle : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    // Remembers the vehicle's player.
    void Init(const FxVehicle& vehicle);

    engine::Ref<engine::Transform> turret;
    std::int32_t playerId = 0;

private:
    void OnTankLeftTheGame(EventId id, EventInfo* info);
};
