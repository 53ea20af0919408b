// `CrashableVehicleBase`: the base of the components that show what is left of a killed vehicle.
// It listens for kills (`TankKilled`) and, for the local player's own vehicle, tells the battle that
// the death animation is over (`DeathAnimationDone`, local). A component on the vehicle's object,
// beside its `VehicleController`; main thread only.
#pragma once

#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
class VehicleController;

class CrashableVehicleBase : public engine::Behaviour {
public:
    // Subscribes to `TankKilled` and finds the vehicle.
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<VehicleController> vehicleController;

protected:
    // `TankKilled` (priority 3).
    virtual void OnTankKilled(EventId id, EventInfo* info);
    // Whether the event's first int names this vehicle's player and its sender may speak for it.
    bool NamesThisVehicle(const EventInfo* info, std::string_view what) const;
};
